/*
 * Loads saved texts into the data store and writes later changes back to the player's settings.
 * Register creates a mirror, whose constructor first fills the store and then starts listening;
 * from there OnValueChanged does the saving. The registry owns the mirrors, while the store's
 * listeners hold plain pointers to them, so a listener has to come off before its mirror is
 * destroyed.
 */
#include "StoredVariable.h"

#include <algorithm>

#include "engine/services/Services.h"
#include "skeinworks/client/data/DataStore.h"

namespace {

// Built on first use. Holding the mirrors by unique_ptr keeps their addresses fixed while the
// vector grows, which the listeners depend on.
std::vector<std::unique_ptr<StoredVariable>>& Registry() {
    static std::vector<std::unique_ptr<StoredVariable>> registry;
    return registry;
}

// Adding and removing both build the callback here, so they name the same method and mirror.
Skein::Callback<std::string, std::string> ListenerOf(StoredVariable* mirror) {
    return Skein::Callback<std::string, std::string>::Of<&StoredVariable::OnValueChanged>(mirror);
}

}  // namespace

StoredVariable* StoredVariable::Register(std::string_view dataPath, std::string_view defaultValue) {
    auto& registry = Registry();
    const bool known =
        std::any_of(registry.begin(), registry.end(),
                    [dataPath](const auto& mirror) { return mirror->dataPath == dataPath; });
    if (known) {
        engine::Services::Console().Error("StoredVariable: " + std::string(dataPath) +
                                          " is already registered; the first mirror stays");
        return nullptr;
    }
    registry.push_back(std::unique_ptr<StoredVariable>(new StoredVariable(dataPath, defaultValue)));
    return registry.back().get();
}

StoredVariable::StoredVariable(std::string_view path, std::string_view fallback)
    : dataPath(path), defaultValue(fallback) {
    const std::string saved = engine::Services::StoredSettings().GetString(Key(), defaultValue);
    // Set before Listen, so loading the saved text does not run this mirror's own listener.
    Skein::DataStore::Instance().Set(dataPath, saved);
    Listen();
}

void StoredVariable::Listen() {
    // The first call passes the current text twice and so saves nothing.
    Skein::DataStore::Instance().AddListener(dataPath, ListenerOf(this), true);
}

void StoredVariable::OnValueChanged(std::string previous, std::string next) {
    if (previous == next) {
        return;
    }
    auto& settings = engine::Services::StoredSettings();
    settings.SetString(Key(), next);
    settings.Save();
}

void StoredVariable::Clear() {
    auto& settings = engine::Services::StoredSettings();
    settings.DeleteKey(Key());
    // The listener is off while the default is put back; otherwise that change would save the key
    // just deleted.
    Skein::DataStore::Instance().RemoveListener(dataPath, ListenerOf(this));
    Skein::DataStore::Instance().Set(dataPath, defaultValue);
    Listen();
    settings.Save();
}

const std::vector<std::unique_ptr<StoredVariable>>& StoredVariable::storedVariables() {
    return Registry();
}

void StoredVariable::ResetStoredData() {
    for (const auto& mirror : Registry()) {
        mirror->Clear();
    }
}

void StoredVariable::ForgetAllForTests() {
    for (const auto& mirror : Registry()) {
        // Must come before the registry is cleared, as the callbacks point at the mirrors.
        Skein::DataStore::Instance().RemoveListener(mirror->dataPath, ListenerOf(mirror.get()));
    }
    Registry().clear();
}
