#pragma once

#include <string>
#include <string_view>

// Store paths of the level in play and of the levels' completion flags.
class LevelDataPaths {
public:
    static constexpr const char* INFO = "level.info";
    static constexpr const char* LEVEL_PROGRESS = "game.level_progress";
    static constexpr const char* LEVEL_PROGRESS_ID = "game.level_progress_id";

    // The path of a level's completion flag, "level.<id>.completed"; `levelNumber` is the
    // level's id as text and is used as it stands, so "" gives "level..completed".
    static std::string LevelCompleted(std::string_view levelNumber);

private:
    static constexpr const char* kCompletedPrefix = "level.";
    static constexpr const char* kCompletedSuffix = ".completed";
};
