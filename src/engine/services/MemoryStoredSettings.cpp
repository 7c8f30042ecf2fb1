/*
 * Keeps every setting in one map whose values are an int or a string. A key has one type at a
 * time, set by the last setter; reading it as the other type gives the default.
 */
#include "MemoryStoredSettings.h"

namespace engine {

int MemoryStoredSettings::GetInt(std::string_view key, int defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return defaultValue;
    }
    // Null when the key holds a string: after `SetString("a", "5")`, `GetInt("a", 0)` gives 0, as
    // nothing is converted.
    const int* value = std::get_if<int>(&found->second);
    return value ? *value : defaultValue;
}

std::string MemoryStoredSettings::GetString(std::string_view key,
                                            std::string_view defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return std::string(defaultValue);
    }
    const std::string* value = std::get_if<std::string>(&found->second);
    return value ? *value : std::string(defaultValue);
}

bool MemoryStoredSettings::HasKey(std::string_view key) const {
    // True for either type, so GetInt may still give its default.
    return values_.find(key) != values_.end();
}

void MemoryStoredSettings::SetInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), value);
}

void MemoryStoredSettings::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
}

void MemoryStoredSettings::DeleteKey(std::string_view key) {
    if (const auto found = values_.find(key); found != values_.end()) {
        values_.erase(found);
    }
}

void MemoryStoredSettings::DeleteAll() {
    // The save count stays as it was.
    values_.clear();
}

}  // namespace engine
