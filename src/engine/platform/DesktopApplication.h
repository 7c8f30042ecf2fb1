#pragma once

#include "engine/services/IApplication.h"
#include "engine/services/UrlOpener.h"

namespace engine {

// The application services of the desktop game.
class DesktopApplication final : public IApplication {
public:
    // `assets`: the folder of the game's packaged files.
    explicit DesktopApplication(std::filesystem::path assets) : urlOpener_(std::move(assets)) {}

    // From the locale variables (see `LocaleLanguage`); when none is set, from the first of
    // SDL's preferred locales whose language the game names; else `Unknown`.
    SystemLanguage GetSystemLanguage() const override;
    // The kernel's name and release.
    std::string OperatingSystem() const override;
    // Fixed by the build (TINTWAVE_VERSION).
    std::string Version() const override;
    RuntimePlatform Platform() const override { return RuntimePlatform::LinuxDesktop; }

    std::filesystem::path AssetsFolder() const override { return urlOpener_.assets(); }
    bool OpenURL(std::string_view url) override { return urlOpener_.Open(url); }

    void Quit() override { quitRequested_ = true; }
    bool QuitRequested() const override { return quitRequested_; }

private:
    UrlOpener urlOpener_;
    bool quitRequested_ = false;
};

}  // namespace engine
