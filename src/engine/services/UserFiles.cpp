/*
 * Works out where the player's files live from environment variables and the user database, and
 * creates folders for them. Both file paths go through BaseFolder, which falls back to HomeFolder
 * when its variable is unusable; an empty path travels up unchanged to say that no place was
 * found. Building a path touches no disk folder, so CreateFolder has to run on its parent before a
 * file is written in a new place.
 */
#include "UserFiles.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace engine {
namespace {

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) {
        return home;
    }
    // sysconf gives -1 when it has no fixed limit; 16384 bytes are used then.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives 0 with `found` null, so both are checked. The entry's strings
    // lie in `buffer`; the returned path copies them before it goes.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && *found->pw_dir) {
        return found->pw_dir;
    }
    return {};
}

// $variable when it is an absolute path, else ~/homeRelative; then the game's folder.
std::filesystem::path BaseFolder(const char* variable, const char* homeRelative) {
    std::filesystem::path base;
    if (const char* value = std::getenv(variable); value && *value == '/') {
        base = value;
    } else if (std::filesystem::path home = HomeFolder(); !home.empty()) {
        base = home / homeRelative;
    } else {
        return {};
    }
    return base / UserFiles::kFolderName;
}

}  // namespace

std::filesystem::path UserFiles::SettingsDatabase() {
    const std::filesystem::path folder = BaseFolder("XDG_DATA_HOME", ".local/share");
    return folder.empty() ? folder : folder / kSettingsFileName;
}

std::filesystem::path UserFiles::LogFile() {
    const std::filesystem::path folder = BaseFolder("XDG_STATE_HOME", ".local/state");
    return folder.empty() ? folder : folder / kLogFileName;
}

std::error_code UserFiles::CreateFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) {
        return {};
    }
    // Parents come first, since mkdir makes one level only. The recursion ends at an existing
    // folder, at "/" (its own parent) or at a relative path's first name.
    if (folder.has_parent_path() && folder.parent_path() != folder) {
        if (const std::error_code parentError = CreateFolder(folder.parent_path())) {
            return parentError;
        }
    }
    // EEXIST is no failure yet: another process may have made the folder since the check above.
    // The check below tells that from a file of the same name.
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return {errno, std::generic_category()};
    }
    if (!std::filesystem::is_directory(folder, error)) {
        return error ? error : std::make_error_code(std::errc::not_a_directory);
    }
    return {};
}

}  // namespace engine
