#include "SdlWindow.h"

#include <SDL.h>

#include <string>

#include "engine/services/Services.h"

#include <cstdlib>
#include <string_view>

namespace engine {
namespace {

// Whether SDL's video runs on one of its drivers that draw into memory alone. SDL falls back
// to its offscreen driver when no display answers, and the game would run there unseen: such
// a driver serves only when asked for by name.
bool RunsUnseen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool drawsIntoMemory = driver != nullptr && (std::string_view(driver) == "offscreen" ||
                                                       std::string_view(driver) == "dummy");
    return drawsIntoMemory && (asked == nullptr || *asked == '\0');
}

// The displays the environment names, each as `":0" (DISPLAY)`, joined by " or "; empty for
// none.
std::string NamedDisplays() {
    std::string names;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            names +=
                (names.empty() ? "\"" : " or \"") + std::string(value) + "\" (" + variable + ")";
        }
    }
    return names;
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("SDL could not start its video: ") + SDL_GetError();
        return nullptr;
    }
    if (RunsUnseen()) {
        const std::string displays = NamedDisplays();
        error = (displays.empty() ? std::string("No display to show the game on")
                                  : "Cannot show the game on the display " + displays +
                                        ": no X server or Wayland compositor answers there") +
                " (SDL_VIDEODRIVER=offscreen runs the game without one)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden) {
        flags |= SDL_WINDOW_HIDDEN;
    }
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.width, options.height, flags);
    if (!window) {
        error = std::string("SDL could not open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("OpenGL 3.3 is not available: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // Present at the display's rate; where there is no vertical sync the loop still runs.
    if (SDL_GL_SetSwapInterval(-1) != 0) {
        SDL_GL_SetSwapInterval(1);
    }
    // Pads connected now and later arrive as events. Without them the game is played with
    // the mouse, keyboard and touch.
    const bool gamepads = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!gamepads) {
        Services::Console().Warning(std::string("SDL could not start its gamepads: ") +
                                    SDL_GetError());
    }
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, context, gamepads));
}

SdlWindow::SdlWindow(SDL_Window* window, void* context, bool gamepads)
    : window_(window), context_(context), gamepads_(gamepads) {}

SdlWindow::~SdlWindow() {
    inputEvents_.CloseGamepads();
    if (gamepads_) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::PollEvents() {
    SdlInputEvents::Surface surface;
    SDL_GetWindowSize(window_, &surface.windowWidth, &surface.windowHeight);
    SDL_GL_GetDrawableSize(window_, &surface.drawableWidth, &surface.drawableHeight);
    // SDL starts with its text input on: off until an input field wants it.
    SdlInputEvents::FollowTextInputWish();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            closeRequested_ = true;
            continue;
        }
        if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                              event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
            needsRedraw_ = true;
        }
        inputEvents_.Translate(event, surface);
    }
}

void SdlWindow::Present() {
    SDL_GL_SwapWindow(window_);
}

int SdlWindow::RefreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) {
        return 0;
    }
    return mode.refresh_rate;
}

}  // namespace engine
