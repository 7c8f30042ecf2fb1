#pragma once

#include <memory>

#include "IApplication.h"
#include "IConsole.h"
#include "IResources.h"
#include "IScreen.h"
#include "IStoredSettings.h"

namespace engine {

// The platform services the game's code reaches: main() installs the real ones at start-up,
// tests install test ones and call `Reset()` when they end. Asking for a service that is not
// installed is a fault of our own code (an assert), except for the console, which writes to
// stderr until one is installed.
class Services {
public:
    static IConsole& Console();
    static IStoredSettings& StoredSettings();
    static IResources& Resources();
    static IApplication& Application();
    static IScreen& Screen();

    static void SetConsole(std::shared_ptr<IConsole> console);
    static void SetStoredSettings(std::shared_ptr<IStoredSettings> storedSettings);
    static void SetResources(std::shared_ptr<IResources> resources);
    static void SetApplication(std::shared_ptr<IApplication> application);
    static void SetScreen(std::shared_ptr<IScreen> screen);

    // Releases every installed service; the console last, so the others can still log while
    // they close.
    static void Reset();

private:
    struct Installed {
        std::shared_ptr<IConsole> console;
        std::shared_ptr<IStoredSettings> storedSettings;
        std::shared_ptr<IResources> resources;
        std::shared_ptr<IApplication> application;
        std::shared_ptr<IScreen> screen;
    };
    static Installed& Slots();
};

}  // namespace engine
