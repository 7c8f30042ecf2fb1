/*
 * Checks where the settings database and the log are placed, and how the folders for them are
 * made. The first test sets, empties and unsets the XDG variables and reads both paths back after
 * each change. The second makes a nested folder on the real disk, then looks at its permissions
 * and at the cases that must fail. Both stay inside the fixture's folder, which also holds the
 * pretended home.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "PlatformTestFolder.h"
#include "engine/services/UserFiles.h"

namespace engine {
namespace {

class UserFilesTest : public PlatformTestFolder {};

TEST_F(UserFilesTest, FilesGoUnderTheXdgFoldersOrTheirDefaultsInTheHomeFolder) {
    const std::filesystem::path home = Folder() / "home";
    SetVariable("HOME", home.string());
    struct Case {
        const char* dataHome;  // null: unset
        const char* stateHome;
        std::filesystem::path settings;
        std::filesystem::path log;
    };
    const Case cases[] = {
        {"/srv/data", "/srv/state", "/srv/data/tintwave/settings.db",
         "/srv/state/tintwave/tintwave.log"},
        {nullptr, nullptr, home / ".local/share/tintwave/settings.db",
         home / ".local/state/tintwave/tintwave.log"},
        {"", "", home / ".local/share/tintwave/settings.db",
         home / ".local/state/tintwave/tintwave.log"},
        // Relative paths are not used: they would depend on the folder the game started in.
        {"data", "./state", home / ".local/share/tintwave/settings.db",
         home / ".local/state/tintwave/tintwave.log"},
    };
    for (const Case& test : cases) {
        for (const auto& [name, value] : {std::pair{"XDG_DATA_HOME", test.dataHome},
                                          std::pair{"XDG_STATE_HOME", test.stateHome}}) {
            // A null value unsets the variable, which is not the same as setting it to an empty
            // string. The second and third cases try both and expect the same defaults.
            if (value) {
                SetVariable(name, value);
            } else {
                UnsetVariable(name);
            }
        }
        EXPECT_EQ(UserFiles::SettingsDatabase(), test.settings);
        EXPECT_EQ(UserFiles::LogFile(), test.log);
    }
}

TEST_F(UserFilesTest, FoldersAreMadeWithTheirParentsForThePlayerOnly) {
    const std::filesystem::path folder = Folder() / "a/b/tintwave";
    EXPECT_FALSE(UserFiles::CreateFolder(folder));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // The mask keeps just the nine read, write and execute bits, so the folder must be exactly
    // 0700.
    EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    EXPECT_FALSE(UserFiles::CreateFolder(folder));  // already there

    std::ofstream(Folder() / "file") << "x";
    // True means failure here: a regular file at the folder's path, or as its parent, must not
    // count as a folder already there.
    EXPECT_TRUE(UserFiles::CreateFolder(Folder() / "file"));
    EXPECT_TRUE(UserFiles::CreateFolder(Folder() / "file/tintwave"));
}

}  // namespace
}  // namespace engine
