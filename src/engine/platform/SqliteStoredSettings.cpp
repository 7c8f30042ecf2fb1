/*
 * Keeps settings as key and value rows in an SQLite database. The constructor tries the file,
 * moves a damaged one aside to start anew, and otherwise falls back to a database in memory, so
 * the prepared statements exist once it returns. Writes gather in one transaction that RunWrite
 * begins and Save commits; reads use the same connection and so see changes not yet saved. The
 * destructor saves before it closes.
 */
#include "SqliteStoredSettings.h"

#include <sqlite3.h>

#include <ctime>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "engine/services/Services.h"
#include "engine/services/UserFiles.h"

namespace engine {
namespace {

// The wait for another connection's lock, after which a statement fails as busy.
constexpr int kBusyTimeoutMilliseconds = 250;

// In a STRICT table an ANY column keeps the type a value was bound with: the text "12" stays text
// and is not turned into a number. The getters rely on this when they check the column type.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) "
    "STRICT, WITHOUT ROWID";

// Resets a statement when the read or write that used it ends.
class ResetOnExit {
public:
    explicit ResetOnExit(sqlite3_stmt* statement) : statement_(statement) {}
    ~ResetOnExit() {
        // A SELECT left on its row would keep its read open. The bindings are cleared as well
        // because BindText binds pointers to the caller's text.
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    sqlite3_stmt* statement_;
};

// An empty view may have no data pointer, which SQLite would bind as NULL.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_STATIC makes SQLite use the text in place without copying it, so the text must
    // outlive the statement's run.
    sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(),
                      static_cast<int>(text.size()), SQLITE_STATIC);
}

// Only these codes speak of the file's content. Others, such as a busy or unreadable file, must
// not cause it to be moved aside.
bool IsDamage(int result) {
    return result == SQLITE_NOTADB || result == SQLITE_CORRUPT;
}

// Runs a statement that returns at most one interesting row; gives SQLite's result and the
// first column of the first row as text.
int StepOnce(sqlite3* db, const char* sql, std::string* firstColumn) {
    sqlite3_stmt* statement = nullptr;
    int result = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (result == SQLITE_OK) {
        result = sqlite3_step(statement);
        if (result == SQLITE_ROW && firstColumn) {
            // Copied now, since finalizing the statement frees the text.
            const unsigned char* text = sqlite3_column_text(statement, 0);
            *firstColumn = text ? reinterpret_cast<const char*>(text) : "";
        }
        // A row and the end of the rows both count as success, so callers compare with SQLITE_OK
        // alone.
        if (result == SQLITE_ROW || result == SQLITE_DONE) {
            result = SQLITE_OK;
        }
    }
    // Also reached when preparing failed; finalizing a null statement does nothing.
    sqlite3_finalize(statement);
    return result;
}

// Gives 16 characters with the year first and no colons, so the names sort by time and suit file
// names.
std::string UtcTimeText() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Renames the database and its journal files to "<file>.damaged-<time>[-n]"; gives the new
// name of the database, or an empty path with `error` set.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::error_code& error) {
    const std::string base =
        file.string() + std::string(SqliteStoredSettings::kDamagedSuffix) + UtcTimeText();
    std::filesystem::path kept = base;
    // When the name is taken, "-1" is tried, then "-2", so a database kept within the same second
    // is not overwritten. A failing check reads as "does not exist" and ends the loop; the rename
    // then sets its own error.
    for (int n = 1; std::filesystem::exists(kept, error); ++n) {
        kept = base + "-" + std::to_string(n);
    }
    std::filesystem::rename(file, kept, error);
    if (error) {
        return {};
    }
    // The journals follow the database to its new name; left behind, they would lie beside the new
    // database under the names SQLite looks for. A failure here has its own error code, so the
    // move of the database still counts as done.
    for (const char* journal : {"-wal", "-shm"}) {
        std::filesystem::path from = file.string() + journal;
        std::error_code journalError;
        if (std::filesystem::exists(from, journalError)) {
            std::filesystem::rename(from, kept.string() + journal, journalError);
        }
    }
    return kept;
}

}  // namespace

SqliteStoredSettings::SqliteStoredSettings(const std::filesystem::path& file) {
    std::string reason;
    OpenResult result = OpenResult::Failed;
    if (file.empty()) {
        reason = "no folder for the player's data is known (neither XDG_DATA_HOME nor HOME is set)";
    } else if (const std::error_code error = UserFiles::CreateFolder(file.parent_path())) {
        reason = "cannot create its folder: " + error.message();
    } else {
        result = Open(file.string(), true, reason);
        if (result == OpenResult::Damaged) {
            // The connection has to let go of the file before it is renamed, and the second Open
            // needs the members to be null again.
            Close();
            std::error_code moveError;
            const std::filesystem::path kept = MoveAside(file, moveError);
            if (kept.empty()) {
                reason = "it is damaged (" + reason +
                         ") and could not be moved aside: " + moveError.message();
                result = OpenResult::Failed;
            } else {
                Services::Console().Error("Stored settings: " + file.string() + " is damaged (" +
                                          reason + "); it was kept as " + kept.string() +
                                          " and new settings were started");
                // The old name is free now, so this creates an empty database. If it fails too,
                // even as damaged, nothing more is moved and the settings go to memory.
                result = Open(file.string(), true, reason);
            }
        }
    }
    if (result != OpenResult::Opened) {
        // Open can stop halfway with a connection and some statements made; they are released
        // before OpenInMemory fills the same members.
        Close();
        const std::string name = file.empty() ? "a settings file" : file.string();
        Services::Console().Error("Stored settings: cannot use " + name + ": " + reason +
                                  "; the settings of this run will not be kept");
        OpenInMemory();
    }
}

SqliteStoredSettings::~SqliteStoredSettings() {
    // Closing rolls back an open transaction, so the pending writes must be committed first.
    Save();
    Close();
}

SqliteStoredSettings::OpenResult SqliteStoredSettings::Open(const std::string& location,
                                                            bool onDisk, std::string& reason) {
    // `schemaStep`: an SQL error there means the file holds an object named "settings" of
    // another shape, so it is not a database of ours.
    const auto fail = [&](int result, bool schemaStep = false) {
        // The connection is null when SQLite could not allocate it; the message then comes from
        // the code alone.
        reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(result);
        return IsDamage(result) || (schemaStep && result == SQLITE_ERROR) ? OpenResult::Damaged
                                                                          : OpenResult::Failed;
    };
    int result = sqlite3_open_v2(location.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                 nullptr);
    if (result != SQLITE_OK) {
        return fail(result);
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMilliseconds);
    if (onDisk) {
        std::string check;
        if ((result = StepOnce(db_, "PRAGMA quick_check", &check)) != SQLITE_OK) {
            return fail(result);
        }
        if (check != "ok") {
            reason = "quick check: " + check;
            return OpenResult::Damaged;
        }
    }
    // An existing table is left as it is, whatever its columns. One without a "value" column
    // passes here and fails when the statements below are prepared, which also counts as damage.
    if ((result = StepOnce(db_, kCreateTable, nullptr)) != SQLITE_OK) {
        return fail(result, true);
    }
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&get_, "SELECT value FROM settings WHERE key = ?1"},
        {&set_, "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)"},
        {&delete_, "DELETE FROM settings WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM settings"},
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
    };
    for (const auto& [statement, sql] : statements) {
        if ((result = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement,
                                         nullptr)) != SQLITE_OK) {
            return fail(result, true);
        }
    }
    // Only now that the file is known to be ours is its journal changed.
    if (onDisk) {
        std::string mode;
        if ((result = StepOnce(db_, "PRAGMA journal_mode = WAL", &mode)) != SQLITE_OK) {
            return fail(result);
        }
        // SQLite answers with the mode in effect and not with an error when it cannot switch, so
        // the text has to be compared.
        if (mode != "wal") {
            Services::Console().Warning("Stored settings: " + location +
                                        " cannot use a write-ahead journal; using " + mode);
        }
        // With a write-ahead journal, FULL syncs the journal at each commit.
        if ((result = StepOnce(db_, "PRAGMA synchronous = FULL", nullptr)) != SQLITE_OK) {
            return fail(result);
        }
    }
    return OpenResult::Opened;
}

void SqliteStoredSettings::OpenInMemory() {
    std::string reason;
    if (Open(":memory:", false, reason) != OpenResult::Opened) {
        // The destructor does not run when the constructor throws, so the handles are released
        // here.
        Close();
        throw std::runtime_error("Stored settings: cannot open a database in memory: " + reason);
    }
}

void SqliteStoredSettings::Close() {
    // Statements go before the connection, because sqlite3_close refuses while some remain. Null
    // handles are accepted, so this works after a partial Open and when called twice.
    for (sqlite3_stmt** statement : {&get_, &set_, &delete_, &deleteAll_, &begin_, &commit_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close(db_);
    db_ = nullptr;
}

int SqliteStoredSettings::GetInt(std::string_view key, int defaultValue) const {
    const ResetOnExit reset(get_);
    BindText(get_, 1, key);
    const int result = sqlite3_step(get_);
    // Text is not converted: after SetString stores "12", GetInt returns the default. A missing
    // key ends in SQLITE_DONE and gives the default without an error.
    if (result == SQLITE_ROW && sqlite3_column_type(get_, 0) == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(get_, 0);
        // SQLite's integers have 64 bits; a stored 3000000000 gives the default and not a wrapped
        // number.
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
            return static_cast<int>(value);
        }
    } else if (result != SQLITE_ROW && result != SQLITE_DONE) {
        LogError("read", key);
    }
    return defaultValue;
}

std::string SqliteStoredSettings::GetString(std::string_view key,
                                            std::string_view defaultValue) const {
    const ResetOnExit reset(get_);
    BindText(get_, 1, key);
    const int result = sqlite3_step(get_);
    if (result == SQLITE_ROW && sqlite3_column_type(get_, 0) == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(get_, 0));
        // The byte count keeps text with zero bytes inside whole, and the copy is made before the
        // reset ends the life of SQLite's text.
        return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(get_, 0)));
    }
    if (result != SQLITE_ROW && result != SQLITE_DONE) {
        LogError("read", key);
    }
    return std::string(defaultValue);
}

bool SqliteStoredSettings::HasKey(std::string_view key) const {
    const ResetOnExit reset(get_);
    BindText(get_, 1, key);
    const int result = sqlite3_step(get_);
    if (result != SQLITE_ROW && result != SQLITE_DONE) {
        LogError("read", key);
    }
    // A row of either type counts, so a key can exist while GetInt or GetString still gives its
    // default.
    return result == SQLITE_ROW;
}

void SqliteStoredSettings::SetInt(std::string_view key, int value) {
    // Parameter 2 is bound here; RunWrite binds the key as parameter 1, runs the statement and
    // clears both.
    sqlite3_bind_int64(set_, 2, value);
    RunWrite(set_, key, "write");
}

void SqliteStoredSettings::SetString(std::string_view key, std::string_view value) {
    BindText(set_, 2, value);
    RunWrite(set_, key, "write");
}

void SqliteStoredSettings::DeleteKey(std::string_view key) {
    RunWrite(delete_, key, "delete");
}

void SqliteStoredSettings::DeleteAll() {
    RunWrite(deleteAll_, {}, "delete all settings");
}

void SqliteStoredSettings::RunWrite(sqlite3_stmt* statement, std::string_view key,
                                    std::string_view action) {
    // Set up before BEGIN is tried, so that a failed BEGIN also clears the value the caller has
    // already bound.
    const ResetOnExit reset(statement);
    // Autocommit is on while no transaction is open. The first write after a save begins one and
    // later writes join it: three SetInt calls and a Save make one BEGIN and one COMMIT.
    if (sqlite3_get_autocommit(db_)) {
        const ResetOnExit resetBegin(begin_);
        if (sqlite3_step(begin_) != SQLITE_DONE) {
            LogError(action, key);
            return;
        }
    }
    // The statement that deletes everything has no parameter to bind.
    if (sqlite3_bind_parameter_count(statement) > 0) {
        BindText(statement, 1, key);
    }
    if (sqlite3_step(statement) != SQLITE_DONE) {
        LogError(action, key);
    }
}

void SqliteStoredSettings::Save() {
    if (sqlite3_get_autocommit(db_)) {
        return;  // nothing written since the last save
    }
    const ResetOnExit reset(commit_);
    if (sqlite3_step(commit_) != SQLITE_DONE) {
        LogError("save", {});
        // Autocommit tells what a failed COMMIT left behind: still off, the transaction is open
        // and a later Save can try again; on, SQLite has rolled it back.
        if (sqlite3_get_autocommit(db_)) {
            Services::Console().Error("Stored settings: the changes since the last save were lost");
        }
    }
}

void SqliteStoredSettings::LogError(std::string_view action, std::string_view key) const {
    std::string message = "Stored settings: cannot " + std::string(action);
    if (!key.empty()) {
        message += " \"" + std::string(key) + "\"";
    }
    // SQLite keeps only the connection's latest error, so this must run before another call on it.
    Services::Console().Error(message + ": " + sqlite3_errmsg(db_));
}

}  // namespace engine
