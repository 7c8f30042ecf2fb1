#pragma once

#include <memory>
#include <string>
#include <utility>

#include "SdlInputEvents.h"

struct SDL_Window;

namespace engine {

// The game's window with an OpenGL 3.3 core context, on SDL. Polling its events hands the
// player's input to Input (through SdlInputEvents), gamepads included, and presents each
// frame at the display's rate.
class SdlWindow {
public:
    struct Options {
        std::string title = "Tintwave";
        int width = 1280;
        int height = 720;
        bool hidden = false;
    };

    // The window, or nullptr with `error` set when SDL or OpenGL cannot provide it, and when
    // no display answers (SDL would fall back to drawing into memory) unless SDL_VIDEODRIVER
    // asks for such a driver by name.
    static std::unique_ptr<SdlWindow> Open(const Options& options, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* native() const { return window_; }
    // Reads SDL's pending events: a close request, and the player's input for Input.
    void PollEvents();
    bool CloseRequested() const { return closeRequested_; }
    // Whether what the window shows was lost (uncovered, resized) since the last call, so
    // the next frame must be drawn even if it equals the last one.
    bool TakeNeedsRedraw() { return std::exchange(needsRedraw_, false); }
    // Shows the frame drawn so far. The context stays current on this thread for the
    // window's life, for the render device that draws the frames.
    void Present();
    // The refresh rate of the display the window is on, in hertz; 0 when SDL does not know it.
    int RefreshRate() const;

private:
    SdlWindow(SDL_Window* window, void* context, bool gamepads);

    SDL_Window* window_;
    void* context_;
    // Whether SDL's game-controller subsystem was started with the window.
    bool gamepads_;
    bool closeRequested_ = false;
    bool needsRedraw_ = true;
    SdlInputEvents inputEvents_;
};

}  // namespace engine
