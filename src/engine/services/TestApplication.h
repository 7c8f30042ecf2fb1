#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "IApplication.h"
#include "UrlOpener.h"

namespace engine {

// Application services for tests: the facts are fields the test sets; opened addresses are
// recorded instead of opened, under the same rule for what may be opened.
class TestApplication final : public IApplication {
public:
    SystemLanguage language = SystemLanguage::English;
    std::string operatingSystem = "Linux 6.1.0";
    std::string version = "1.2.0";
    RuntimePlatform platform = RuntimePlatform::LinuxDesktop;
    // None by default: no file address is opened.
    std::filesystem::path assetsFolder;
    std::vector<std::string> openedUrls;

    SystemLanguage GetSystemLanguage() const override { return language; }
    std::string OperatingSystem() const override { return operatingSystem; }
    std::string Version() const override { return version; }
    RuntimePlatform Platform() const override { return platform; }

    std::filesystem::path AssetsFolder() const override { return assetsFolder; }
    bool OpenURL(std::string_view url) override {
        if (!UrlOpener::CommandFor(url, assetsFolder)) {
            return false;
        }
        openedUrls.emplace_back(url);
        return true;
    }

    void Quit() override { quitRequested_ = true; }
    bool QuitRequested() const override { return quitRequested_; }

private:
    bool quitRequested_ = false;
};

}  // namespace engine
