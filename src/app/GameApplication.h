#pragma once

#include <cstdint>
#include <functional>

#include "engine/services/RgbaImage.h"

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
        // The window's size in pixels.
        int width = 1280;
        int height = 720;
        // Asked before each frame is drawn: when it answers true, the frame is drawn anew
        // and its pixels (rows top first) go to `onScreenshot`, as a test keeps a picture of
        // what the player saw.
        std::function<bool()> wantsScreenshot = {};
        std::function<void(const engine::RgbaImage&)> onScreenshot = {};
    };

    // Returns the process exit code: 0 after a clean end, 1 when the game could not start.
    static int Run(const Options& options);
};
