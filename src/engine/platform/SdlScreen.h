#pragma once

#include <optional>

#include "engine/services/IScreen.h"

struct SDL_Window;

namespace engine {

// Screen facts from SDL. Without a window it reports the first display's desktop; SDL's
// video subsystem is started on the first question when nobody has started it yet (and
// stopped again by the destructor), so it works with SDL's offscreen and dummy drivers and
// reports 0 with a warning when there is no display at all.
class SdlScreen final : public IScreen {
public:
    SdlScreen() = default;
    ~SdlScreen() override;
    SdlScreen(const SdlScreen&) = delete;
    SdlScreen& operator=(const SdlScreen&) = delete;

    // The game's window, or null when it is closed. A full-screen mode asked for before
    // the window existed is applied to it.
    void AttachWindow(SDL_Window* window);

    int Width() const override;
    int Height() const override;
    float Dpi() const override;
    // The whole drawable: desktop windows have nothing that hides a part of them.
    Rect SafeArea() const override;

    void SetFullScreenMode(FullScreenMode mode) override;
    // The window's own state; without a window, the mode last asked for.
    bool IsFullScreen() const override;

private:
    struct Size {
        int width = 0;
        int height = 0;
    };
    Size PixelSize() const;
    int DisplayIndex() const;
    bool VideoReady() const;
    void ApplyFullScreenMode();

    SDL_Window* window_ = nullptr;
    std::optional<FullScreenMode> fullScreenMode_;
    mutable bool videoTried_ = false;
    mutable bool videoStartedHere_ = false;
};

}  // namespace engine
