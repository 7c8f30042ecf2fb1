/*
 * Checks settings stores by writing values, then reading them back from the same store or from a
 * new one opened on the same file. The typed tests run one contract against the memory store and
 * the SQLite store; the later ones deal with what only a file can show, such as restarts, a dying
 * process, damaged databases and an unusable folder. Scopes matter throughout: a store is closed
 * at the end of its block, and closing it is part of what is tested. Problems the store meets are
 * read from the console lines the fixture collects, so an expected empty console means that
 * nothing was reported.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "PlatformTestFolder.h"
#include "engine/platform/SqliteStoredSettings.h"
#include "engine/services/MemoryStoredSettings.h"
#include "engine/services/UserFiles.h"

namespace engine {
namespace {

using namespace std::string_literals;

// Binary mode keeps every byte as it is, which the comparison of damaged files needs. A file that
// cannot be opened gives an empty string, not an error.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    // Replaces what the file held. The stream is a temporary, so it is flushed and closed by the
    // end of this statement and the file can be opened right after.
    std::ofstream(file, std::ios::binary) << bytes;
}

// Runs SQL on a database file through a connection of its own.
void RunSql(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // An ASSERT leaves only this helper; the calling test is marked as failed but goes on. The SQL
    // may hold several statements separated by semicolons, which sqlite3_exec runs in turn.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

std::vector<std::filesystem::path> DamagedCopies(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        // Only the start of the name is compared, so whatever follows the suffix to tell copies
        // apart is accepted. The folder must exist, as directory_iterator throws otherwise, and
        // the order of the result is not defined.
        if (entry.path().filename().string().starts_with(
                file.filename().string() + std::string(SqliteStoredSettings::kDamagedSuffix))) {
            copies.push_back(entry.path());
        }
    }
    return copies;
}

// ---- what both stores promise ---------------------------------------------------------------

template <class Store>
class StoredSettingsContractTest : public PlatformTestFolder {
protected:
    std::unique_ptr<IStoredSettings> MakeStore() {
        // The SQLite store needs a path while the other is built without arguments. With if
        // constexpr the branch that does not fit the type is not compiled; a plain if would fail
        // to build.
        if constexpr (std::is_same_v<Store, SqliteStoredSettings>) {
            return std::make_unique<SqliteStoredSettings>(UserFiles::SettingsDatabase());
        } else {
            return std::make_unique<Store>();
        }
    }
};

using StoreKinds = testing::Types<MemoryStoredSettings, SqliteStoredSettings>;
TYPED_TEST_SUITE(StoredSettingsContractTest, StoreKinds);

TYPED_TEST(StoredSettingsContractTest, KeysHoldTextsOrIntegersAndReadTheOtherKindAsDefault) {
    // The fixture is a template, so its members are found only through this->.
    const auto store = this->MakeStore();
    EXPECT_FALSE(store->HasKey("missing"));
    EXPECT_EQ(store->GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(store->GetInt("missing", 7), 7);

    store->SetString("SETTING_music.volume", "0.3");
    store->SetInt("scoreHigh", 250);
    EXPECT_EQ(store->GetString("SETTING_music.volume", ""), "0.3");
    // The kind decides, not the look of the text: "0.3" was written as a string, so GetInt gives
    // the default -1.
    EXPECT_EQ(store->GetInt("SETTING_music.volume", -1), -1);
    EXPECT_EQ(store->GetInt("scoreHigh", 0), 250);
    EXPECT_EQ(store->GetString("scoreHigh", "none"), "none");
    EXPECT_TRUE(store->HasKey("scoreHigh"));

    // A write replaces the value whatever its kind.
    store->SetInt("SETTING_music.volume", 1);
    EXPECT_EQ(store->GetInt("SETTING_music.volume", 0), 1);
    EXPECT_EQ(store->GetString("SETTING_music.volume", "none"), "none");
    store->SetInt("scoreHigh", INT_MIN);
    EXPECT_EQ(store->GetInt("scoreHigh", 0), INT_MIN);
    store->SetInt("scoreHigh", INT_MAX);
    EXPECT_EQ(store->GetInt("scoreHigh", 0), INT_MAX);
}

TYPED_TEST(StoredSettingsContractTest, KeysAndTextsAreTakenLiterally) {
    const auto store = this->MakeStore();
    // Each text serves as a key and, with "!" added, as a value. The s suffix makes a std::string
    // of all nine characters of "zero\0byte"; a plain literal would be cut to "zero" when
    // converted.
    const std::string texts[] = {
        "",          "x'); DROP TABLE settings; --", "line\nbreak and \"quotes\"", "zero\0byte"s,
        "Ünïcødé ✓",
    };
    // All texts are written before any is read, so a key that was cut or changed and landed on
    // another one's entry would show up.
    for (const std::string& text : texts) {
        store->SetString(text, text + "!");
    }
    for (const std::string& text : texts) {
        EXPECT_TRUE(store->HasKey(text)) << text;
        EXPECT_EQ(store->GetString(text, "default"), text + "!") << text;
    }
    // An empty text is a value, not a missing key.
    store->SetString("SETTING_game.level_progress", "");
    EXPECT_TRUE(store->HasKey("SETTING_game.level_progress"));
    EXPECT_EQ(store->GetString("SETTING_game.level_progress", "default"), "");
    // A key differs from one that only starts the same or differs in case.
    EXPECT_FALSE(store->HasKey("zero"));
    EXPECT_FALSE(store->HasKey("ÜNÏCØDÉ ✓"));
}

TYPED_TEST(StoredSettingsContractTest, DeletesRemoveOneKeyOrAll) {
    const auto store = this->MakeStore();
    store->SetString("SETTING_level.1.completed", "True");
    store->SetString("SETTING_level.2.completed", "True");
    store->SetInt("scoreHigh", 100);

    store->DeleteKey("SETTING_level.1.completed");
    // Deleting a key that does not exist has no effect on the others.
    store->DeleteKey("never written");
    EXPECT_FALSE(store->HasKey("SETTING_level.1.completed"));
    EXPECT_EQ(store->GetString("SETTING_level.1.completed", "False"), "False");
    EXPECT_TRUE(store->HasKey("SETTING_level.2.completed"));

    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("SETTING_level.2.completed"));
    EXPECT_FALSE(store->HasKey("scoreHigh"));
    // The store stays usable after DeleteAll, without being opened again.
    store->SetInt("scoreHigh", 5);
    EXPECT_EQ(store->GetInt("scoreHigh", 0), 5);
}

// A number the store cannot give as an int, kept as text, reads as the default int.
TYPED_TEST(StoredSettingsContractTest, ANumberTextBeyondTheIntRangeReadsAsTheDefault) {
    const auto store = this->MakeStore();
    // One above INT_MAX, one below INT_MIN, and the largest 64-bit integer. GetString must still
    // return each one unchanged, so a text made of digits has to stay a text in the store and must
    // not become a number.
    for (const char* text : {"2147483648", "-2147483649", "9223372036854775807"}) {
        store->SetString("scoreHigh", text);
        EXPECT_EQ(store->GetInt("scoreHigh", 7), 7) << text;
        EXPECT_EQ(store->GetString("scoreHigh", ""), text);
    }
}

// ---- the SQLite store on disk ---------------------------------------------------------------

class SqliteStoredSettingsTest : public PlatformTestFolder {
protected:
    // The path is spelled out here on purpose, and the restart test compares it with the one
    // UserFiles gives.
    std::filesystem::path DatabaseFile() const { return Folder() / "data/tintwave/settings.db"; }
};

TEST_F(SqliteStoredSettingsTest, SavedValuesAreReadBackAfterARestart) {
    ASSERT_EQ(UserFiles::SettingsDatabase(), DatabaseFile());
    {
        // The block closes this store before the next one opens, so the values below can only come
        // from the file.
        SqliteStoredSettings store(UserFiles::SettingsDatabase());
        store.SetString("SETTING_tutorial.current_step", "clickspot");
        store.SetInt("scoreHigh", 100);
        store.SetString("SETTING_sfx.disabled", "True");
        // A key written and deleted before the same Save must not come back after the restart.
        store.DeleteKey("SETTING_sfx.disabled");
        store.Save();
    }
    SqliteStoredSettings store(UserFiles::SettingsDatabase());
    EXPECT_EQ(store.GetString("SETTING_tutorial.current_step", ""), "clickspot");
    EXPECT_EQ(store.GetInt("scoreHigh", 0), 100);
    EXPECT_FALSE(store.HasKey("SETTING_sfx.disabled"));
    EXPECT_EQ(Console().Lines().size(), 0u);

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(DatabaseFile().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    // Write-ahead logging is recorded in the database file itself, so a separate connection sees
    // the mode the store has set.
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

// Integers another program (or an older game) wrote: those beyond the int range are not cut
// down to an int but read as the default; the range's own ends read exactly.
TEST_F(SqliteStoredSettingsTest, AnIntegerBeyondTheIntRangeReadsAsTheDefault) {
    // The temporary store creates the database with its table and is closed at the end of the
    // statement, before RunSql adds rows through its own connection.
    SqliteStoredSettings(DatabaseFile()).Save();
    RunSql(DatabaseFile(),
           "INSERT INTO settings (key, value) VALUES ('max', 2147483647), ('min', -2147483648), "
           "('above', 2147483648), ('below', -2147483649), ('wraps', 4294967297), "
           "('highest', 9223372036854775807), ('lowest', -9223372036854775808), ('real', 1.0)");
    const SqliteStoredSettings store(DatabaseFile());
    // The default is -1, so a cut value is easy to tell apart: 4294967297 is 2^32 + 1 and would
    // become 1 if reduced to 32 bits. The real 1.0 also reads as the default, although it is a
    // whole number.
    const std::pair<const char*, int> cases[] = {
        {"max", INT_MAX}, {"min", INT_MIN}, {"above", -1},  {"below", -1},
        {"wraps", -1},    {"highest", -1},  {"lowest", -1}, {"real", -1},
    };
    for (const auto& [key, expected] : cases) {
        EXPECT_EQ(store.GetInt(key, -1), expected) << key;
    }
    EXPECT_TRUE(Console().Lines().empty());
}

TEST_F(SqliteStoredSettingsTest, ClosingTheStoreSavesWritesNotYetSaved) {
    {
        SqliteStoredSettings store(DatabaseFile());
        store.SetString("SETTING_settings.consent", "Granted");
    }
    // Save was not called above, so the value can have reached the file only through the
    // destructor.
    EXPECT_EQ(SqliteStoredSettings(DatabaseFile()).GetString("SETTING_settings.consent", ""),
              "Granted");
}

TEST_F(SqliteStoredSettingsTest, WritesAreDurableFromTheirSaveOnEvenWhenTheGameDiesAfterIt) {
    // The store is opened after the fork, inside the child, because an SQLite connection must not
    // be carried into another process.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The game: it saves one change, makes another, and dies without closing anything.
        SqliteStoredSettings store(DatabaseFile());
        store.SetString("SETTING_game.level_progress", "3,4");
        store.Save();
        store.SetString("SETTING_game.level_progress", "3,4,5,6");
        store.SetInt("scoreHigh", 1);
        // _exit runs no destructors, so the store cannot save its open changes as it does when
        // closed normally, and the child does not go on to run the test framework.
        _exit(0);
    }
    int status = 0;
    // Waits until the child has ended before the file is opened again. WIFEXITED then tells a
    // normal exit from a death by signal, which would mean that the child failed before its _exit.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));

    SqliteStoredSettings store(DatabaseFile());
    // Everything after the Save is lost together: the longer progress text and the score.
    EXPECT_EQ(store.GetString("SETTING_game.level_progress", ""), "3,4");
    EXPECT_FALSE(store.HasKey("scoreHigh"));
    EXPECT_EQ(Console().Lines().size(), 0u);
}

// One way to damage a database. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores.
struct DamagedFile {
    const char* name;
    // Leaves a damaged database at the path.
    void (*make)(const std::filesystem::path& file);
};

void WriteJunk(const std::filesystem::path& file) {
    std::string junk;
    for (int i = 0; i < 300; ++i) {
        // A fixed pattern, so every run gets the same file. It starts 11, 48, 85 and, since 37 is
        // odd, passes through all 256 byte values, zero included, within its 300 steps.
        junk += static_cast<char>((i * 37 + 11) % 256);
    }
    // An SQLite file begins with a fixed header; this text stands in its place, so the file is not
    // recognised as a database.
    WriteBytes(file, "not a database at all " + junk);
}

void WriteForeignSettingsTable(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    // This is a valid SQLite file and opens without trouble. Only the columns are wrong: the table
    // has the expected name but neither a key nor a value column.
    RunSql(file,
           "CREATE TABLE settings (name TEXT, colour INTEGER);"
           "INSERT INTO settings VALUES ('a', 1);");
}

void BreakAPageOfTheTable(const std::filesystem::path& file) {
    {
        // The 400 rows, each with a key of about 25 characters and a value of 40, take more than
        // four pages of 4096 bytes. The block closes the store first, which moves the contents of
        // the write-ahead log into the main file; read earlier, the file might lack these rows.
        SqliteStoredSettings store(file);
        for (int i = 0; i < 400; ++i) {
            store.SetString("SETTING_level." + std::to_string(i) + ".completed",
                            std::string(40, 'x'));
        }
    }
    std::string bytes = ReadBytes(file);
    ASSERT_GT(bytes.size(), 4u * 4096u);
    // The third page belongs to the settings table's tree.
    for (std::size_t i = 2 * 4096; i < 3 * 4096; ++i) {
        bytes[i] = static_cast<char>(0xA5);
    }
    WriteBytes(file, bytes);
}

class DamagedSettingsTest : public SqliteStoredSettingsTest,
                            public testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedSettingsTest, IsKeptAsideWithAnErrorAndNewSettingsStart) {
    GetParam().make(DatabaseFile());
    // Read before the store opens, because opening moves the damaged file aside and puts a new one
    // at its path. The console is cleared afterwards so that nothing logged while making the file
    // is counted.
    const std::string damagedBytes = ReadBytes(DatabaseFile());
    Console().Clear();
    {
        SqliteStoredSettings store(DatabaseFile());
        ASSERT_EQ(Console().Count(LogLevel::Error), 1);
        const std::string& error = Console().Lines()[0].message;
        EXPECT_NE(error.find("is damaged"), std::string::npos) << error;
        EXPECT_NE(error.find(DatabaseFile().string()), std::string::npos) << error;

        // Nothing is carried over from the damaged file: the broken-page case did hold this key.
        EXPECT_FALSE(store.HasKey("SETTING_level.1.completed"));
        EXPECT_EQ(store.GetString("SETTING_level.1.completed", "False"), "False");
        store.SetString("SETTING_settings.userid", "player-1");
        store.Save();
    }
    const std::vector<std::filesystem::path> copies = DamagedCopies(DatabaseFile());
    // Exactly one copy, equal byte for byte to the damaged file; the error must also name its
    // path, so that a user can find it.
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadBytes(copies[0]), damagedBytes);
    EXPECT_NE(Console().Lines()[0].message.find(copies[0].string()), std::string::npos);

    // The new database is a sound one: it is kept across a restart without further errors.
    Console().Clear();
    SqliteStoredSettings store(DatabaseFile());
    EXPECT_EQ(store.GetString("SETTING_settings.userid", ""), "player-1");
    EXPECT_EQ(Console().Lines().size(), 0u);
}

// The last argument names each case after its name field, where gtest would otherwise use a
// number.
INSTANTIATE_TEST_SUITE_P(Files, DamagedSettingsTest,
                         testing::Values(DamagedFile{"Junk", WriteJunk},
                                         DamagedFile{"ForeignTable", WriteForeignSettingsTable},
                                         DamagedFile{"BrokenPage", BreakAPageOfTheTable}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SqliteStoredSettingsTest, TwoDamagedFilesInOneSecondAreBothKept) {
    for (int i = 0; i < 2; ++i) {
        // Overwrites the fresh database that the store of the previous round left at this path, so
        // the second round finds damage again. Both copies must then get different names, however
        // quickly the rounds follow each other.
        WriteJunk(DatabaseFile());
        SqliteStoredSettings store(DatabaseFile());
    }
    EXPECT_EQ(DamagedCopies(DatabaseFile()).size(), 2u);
}

TEST_F(SqliteStoredSettingsTest, WithoutAUsableFolderTheRunKeepsItsSettingsInMemory) {
    // The data folder is a file, so the game's folder cannot be made inside it.
    WriteBytes(Folder() / "data", "a file");
    SqliteStoredSettings store(UserFiles::SettingsDatabase());
    // One error is enough: the later writes and the Save work on memory and are not expected to
    // fail.
    ASSERT_EQ(Console().Count(LogLevel::Error), 1);
    EXPECT_NE(Console().Lines()[0].message.find("will not be kept"), std::string::npos);

    store.SetString("SETTING_music.disabled", "True");
    store.Save();
    EXPECT_EQ(store.GetString("SETTING_music.disabled", ""), "True");
    // The file that is in the way is left as it was.
    EXPECT_EQ(ReadBytes(Folder() / "data"), "a file");
}

}  // namespace
}  // namespace engine
