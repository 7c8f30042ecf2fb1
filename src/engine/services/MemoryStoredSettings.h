#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "IStoredSettings.h"

namespace engine {

// Stored settings for tests: kept in memory, with a count of the saves asked for.
class MemoryStoredSettings final : public IStoredSettings {
public:
    int GetInt(std::string_view key, int defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    bool HasKey(std::string_view key) const override;

    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    void Save() override { ++saveCount_; }
    int SaveCount() const { return saveCount_; }

private:
    std::map<std::string, std::variant<int, std::string>, std::less<>> values_;
    int saveCount_ = 0;
};

}  // namespace engine
