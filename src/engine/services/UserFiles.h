#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace engine {

// Where the game keeps the player's files, by the XDG base-directory rules: stored settings
// under $XDG_DATA_HOME (default ~/.local/share), the log under $XDG_STATE_HOME (default
// ~/.local/state), each in the folder "tintwave". A variable that is unset, empty or not an
// absolute path is ignored, as the rules ask.
class UserFiles {
public:
    static constexpr std::string_view kFolderName = "tintwave";
    static constexpr std::string_view kSettingsFileName = "settings.db";
    static constexpr std::string_view kLogFileName = "tintwave.log";

    // Empty when neither the variable nor a home folder is known.
    static std::filesystem::path SettingsDatabase();
    static std::filesystem::path LogFile();

    // Creates `folder` and missing parents, readable by the player only (0700).
    static std::error_code CreateFolder(const std::filesystem::path& folder);
};

}  // namespace engine
