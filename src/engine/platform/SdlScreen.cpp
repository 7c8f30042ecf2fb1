/*
 * Answers size, dpi and full-screen questions from the attached window, or from a desktop display
 * while there is none. The size and dpi getters go through VideoReady, which tries to start SDL's
 * video at most once per object. The full-screen mode is remembered and applied whenever a window
 * is attached, so mode and window may come in either order.
 */
#include "SdlScreen.h"

#include <SDL.h>

#include <string>

#include "engine/services/Services.h"

namespace engine {

SdlScreen::~SdlScreen() {
    // SDL counts the starts of a subsystem, so only a start made here is given back.
    if (videoStartedHere_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void SdlScreen::AttachWindow(SDL_Window* window) {
    window_ = window;
    ApplyFullScreenMode();
}

bool SdlScreen::VideoReady() const {
    if (window_ || SDL_WasInit(SDL_INIT_VIDEO)) {
        return true;
    }
    // A failed start is not repeated, which keeps the warning to one. Video started later by other
    // code is still noticed by the check above.
    if (videoTried_) {
        return false;
    }
    videoTried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Services::Console().Warning(std::string("Screen: no display is available (") +
                                    SDL_GetError() + "); screen size and dpi read as 0");
        return false;
    }
    videoStartedHere_ = true;
    return true;
}

int SdlScreen::DisplayIndex() const {
    const int index = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    // SDL reports a failed lookup as a negative index; display 0 then stands in.
    return index < 0 ? 0 : index;
}

SdlScreen::Size SdlScreen::PixelSize() const {
    Size size;
    if (!VideoReady()) {
        return size;
    }
    if (window_) {
        SDL_GetWindowSizeInPixels(window_, &size.width, &size.height);
        return size;
    }
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(DisplayIndex(), &mode) == 0) {
        size = {mode.w, mode.h};
    }
    return size;
}

int SdlScreen::Width() const {
    return PixelSize().width;
}

int SdlScreen::Height() const {
    return PixelSize().height;
}

Rect SdlScreen::SafeArea() const {
    const Size size = PixelSize();
    return {0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
}

float SdlScreen::Dpi() const {
    float dpi = 0;
    if (!VideoReady() || SDL_GetDisplayDPI(DisplayIndex(), &dpi, nullptr, nullptr) != 0) {
        return 0;
    }
    return dpi;
}

void SdlScreen::SetFullScreenMode(FullScreenMode mode) {
    fullScreenMode_ = mode;
    ApplyFullScreenMode();
}

bool SdlScreen::IsFullScreen() const {
    if (window_) {
        return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    }
    // An empty optional equals no mode, so this is false until one is asked for.
    return fullScreenMode_ == FullScreenMode::FullScreenWindow;
}

void SdlScreen::ApplyFullScreenMode() {
    if (!window_ || !fullScreenMode_) {
        return;
    }
    // The desktop kind of full screen keeps the display's resolution; every other mode gives 0, a
    // normal window.
    const Uint32 flags =
        *fullScreenMode_ == FullScreenMode::FullScreenWindow ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    if (SDL_SetWindowFullscreen(window_, flags) != 0) {
        Services::Console().Warning(std::string("Screen: cannot change the full-screen mode: ") +
                                    SDL_GetError());
    }
}

}  // namespace engine
