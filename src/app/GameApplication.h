#pragma once

#include <cstdint>
#include <functional>

// The whole game: the platform services, the window, the scenes and the frame loop.
class GameApplication {
public:
    struct Options {
        // Frames to run before ending on its own; 0 runs until the player closes the game.
        std::int64_t maxFrames = 0;
        bool hiddenWindow = false;
        // Called before each frame once the first scene is loading: a test plays the game
        // from here by pushing SDL events, as a player's mouse would.
        std::function<void()> beforeFrame = {};
    };

    // Returns the process exit code: 0 after a clean end, 1 when the game could not start.
    static int Run(const Options& options);
};
