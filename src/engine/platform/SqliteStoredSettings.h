#pragma once

#include <filesystem>
#include <string>

#include "engine/services/IStoredSettings.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Stored settings in an SQLite database (table "settings": key text, value integer or text),
// through one connection with a write-ahead journal and bound parameters only.
//
// When writes reach the disk: the first write after a save opens a transaction, and every
// write until the next `Save()` joins it; `Save()` commits it with a full sync of the
// journal, so one save costs one small journal append and one fsync, however many keys
// changed. Writes not yet saved are lost if the game crashes; closing the store (the
// destructor) saves them.
//
// A file that is not a database, fails SQLite's quick check, or holds a "settings" table of
// another shape is moved aside as "<file>.damaged-<UTC time>" (with its journal files), an
// error is logged, and a new database is started. When no database file can be used at all
// (no folder known, no permission, ...) an error is logged and this run keeps its settings
// in memory only. Errors of single reads and writes are logged; reads then give the default.
// Another process writing the same file waits up to 250 ms for a transaction held here.
class SqliteStoredSettings final : public IStoredSettings {
public:
    static constexpr std::string_view kDamagedSuffix = ".damaged-";

    explicit SqliteStoredSettings(const std::filesystem::path& file);
    ~SqliteStoredSettings() override;
    SqliteStoredSettings(const SqliteStoredSettings&) = delete;
    SqliteStoredSettings& operator=(const SqliteStoredSettings&) = delete;

    int GetInt(std::string_view key, int defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    bool HasKey(std::string_view key) const override;

    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    void Save() override;

private:
    enum class OpenResult { Opened, Damaged, Failed };

    OpenResult Open(const std::string& location, bool onDisk, std::string& reason);
    void OpenInMemory();
    void Close();
    // Runs a prepared write with the key bound as parameter 1; the caller bound the rest.
    void RunWrite(sqlite3_stmt* statement, std::string_view key, std::string_view action);
    void LogError(std::string_view action, std::string_view key) const;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
};

}  // namespace engine
