/*
 * Keeps one set of shared pointers for the whole program, which the setters replace and the
 * getters dereference. The getters return plain references, valid only while something still owns
 * the service. Nothing here locks, so services must not be swapped while another thread asks for
 * them.
 */
#include "Services.h"

#include <cassert>

#include "SystemConsole.h"

namespace engine {

Services::Installed& Services::Slots() {
    // Built on the first call, so it is ready even when other static objects use it during
    // start-up.
    static Installed services;
    return services;
}

IConsole& Services::Console() {
    if (Slots().console) {
        return *Slots().console;
    }
    // Never destroyed: services closing during the program's exit may still log through it.
    static SystemConsole* const stderrConsole = new SystemConsole();
    return *stderrConsole;
}

IStoredSettings& Services::StoredSettings() {
    // Installing comes first; the assert checks this only in builds without NDEBUG.
    assert(Slots().storedSettings && "Services::StoredSettings: none installed");
    return *Slots().storedSettings;
}

IResources& Services::Resources() {
    assert(Slots().resources && "Services::Resources: none installed");
    return *Slots().resources;
}

IApplication& Services::Application() {
    assert(Slots().application && "Services::Application: none installed");
    return *Slots().application;
}

IScreen& Services::Screen() {
    assert(Slots().screen && "Services::Screen: none installed");
    return *Slots().screen;
}

void Services::SetConsole(std::shared_ptr<IConsole> console) {
    // A null pointer uninstalls the console, and `Console()` goes back to stderr.
    Slots().console = std::move(console);
}

void Services::SetStoredSettings(std::shared_ptr<IStoredSettings> storedSettings) {
    Slots().storedSettings = std::move(storedSettings);
}

void Services::SetResources(std::shared_ptr<IResources> resources) {
    Slots().resources = std::move(resources);
}

void Services::SetApplication(std::shared_ptr<IApplication> application) {
    Slots().application = std::move(application);
}

void Services::SetScreen(std::shared_ptr<IScreen> screen) {
    Slots().screen = std::move(screen);
}

void Services::Reset() {
    Installed& services = Slots();
    services.storedSettings.reset();
    services.resources.reset();
    services.application.reset();
    services.screen.reset();
    // A service that is also owned elsewhere lives on; only this reference is dropped.
    services.console.reset();
}

}  // namespace engine
