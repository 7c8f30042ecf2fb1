#pragma once

#include <string>
#include <string_view>

namespace engine {

// The player's stored settings: a key-value store of integers and texts that outlives the
// run. A key holds one value of either kind; reading it as the other kind gives the default.
// Writes are kept by the store at once and read back at once; `Save()` makes every write so
// far durable (they survive a crash or a power cut from then on). Closing the store saves
// too. Main thread only.
class IStoredSettings {
public:
    virtual ~IStoredSettings() = default;

    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    virtual void Save() = 0;
};

}  // namespace engine
