#pragma once

#include "engine/services/IApplication.h"
#include "UrlOpener.h"

namespace engine {

// The application services of the desktop game.
class DesktopApplication final : public IApplication {
public:
    // From the locale variables (see `LocaleLanguage`); when none is set, from the first of
    // SDL's preferred locales whose language the game names; else `Unknown`.
    SystemLanguage GetSystemLanguage() const override;
    // The kernel's name and release.
    std::string OperatingSystem() const override;
    // Fixed by the build (TINTWAVE_VERSION).
    std::string Version() const override;
    RuntimePlatform Platform() const override { return RuntimePlatform::LinuxDesktop; }

    bool OpenURL(std::string_view url) override { return urlOpener_.Open(url); }

    void Quit() override { quitRequested_ = true; }
    bool QuitRequested() const override { return quitRequested_; }

private:
    UrlOpener urlOpener_;
    bool quitRequested_ = false;
};

}  // namespace engine
