#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Mirrors one store path into the player's stored settings under "SETTING_" + path: the
// saved text (or the default) is loaded into the store when the mirror is created, and
// every later change of the path is saved at once as the store's text form of the value.
// Changes made inside a batch of store notifications arrive with no previous value and are
// not saved. Mirrors live for the whole run.
class StoredVariable {
public:
    static constexpr const char* kKeyPrefix = "SETTING_";

    // Creates and registers the mirror of `dataPath`. A path already registered is refused
    // with a logged error before anything changes; the existing mirror stays (nullptr).
    static StoredVariable* Register(std::string_view dataPath, std::string_view defaultValue);

    // Every registered mirror, in registration order.
    static const std::vector<std::unique_ptr<StoredVariable>>& storedVariables();
    // Clear() on every mirror, in registration order.
    static void ResetStoredData();
    // Forgets every mirror and takes its listener off the store; for tests.
    static void ForgetAllForTests();

    const std::string dataPath;
    const std::string defaultValue;
    std::string Key() const { return kKeyPrefix + dataPath; }

    // The store listener: saves `next` when it differs from `previous`.
    void OnValueChanged(std::string previous, std::string next);
    // Forgets the saved text and puts the default back at the path without saving it.
    void Clear();

private:
    StoredVariable(std::string_view path, std::string_view fallback);
    void Listen();
};
