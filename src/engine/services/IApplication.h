#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "RuntimePlatform.h"
#include "SystemLanguage.h"

namespace engine {

// Facts about the running game and the system, and the requests the game makes of the
// system.
class IApplication {
public:
    virtual ~IApplication() = default;

    virtual SystemLanguage GetSystemLanguage() const = 0;
    // The system's name and version, for example "Linux 6.1.0-18-amd64".
    virtual std::string OperatingSystem() const = 0;
    // The game's version, for example "1.2.0".
    virtual std::string Version() const = 0;
    virtual RuntimePlatform Platform() const = 0;

    // The folder of the game's packaged files (its resources and its own pages).
    virtual std::filesystem::path AssetsFolder() const = 0;
    // Opens an https address, or the file address of a page inside AssetsFolder(), in the
    // system browser without waiting for it (UrlOpener). Other addresses are refused with an
    // error on the console. True when the browser was asked.
    virtual bool OpenURL(std::string_view url) = 0;

    // Asks the frame loop to end the game after the current frame.
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;
};

}  // namespace engine
