#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/LevelInfoVO.h"

// The level catalogue over the levels sheet of the content, as the content loader stores it
// ("content.levels" lists the row ids; "content.levels.<id>.<column>" holds each cell as
// text, pointer cells as links to the rows they name). Levels are numbered from 1 without
// gaps, the row id and the `number` cell being the same decimal number; a level id is valid
// exactly when its `filename` cell is not empty. Level ids given as text are used as they
// stand in store paths.
class LevelCatalogue {
public:
    // The scene in which a level is played.
    static constexpr const char* kGameScene = "game";
    // What a code that opens no level gives.
    static constexpr int kNoLevel = -1;

    LevelCatalogue() = delete;

    // The entry of `level` from its row; a level not in the sheet gives empty texts and
    // zeros.
    static std::shared_ptr<LevelInfoVO> LoadLevelInfo(int level);
    // Vars::LevelFinal = the number of rows of the levels sheet, rows without a picture
    // included.
    static void InitializeLevelList();
    // The ids of the levels sheet's rows, in sheet order.
    static std::vector<std::string> LevelIds();

    static bool IsValidLevelID(std::string_view level);
    static bool HasPrevLevel(int level);
    // level - 1 when that is a valid id, otherwise Vars::LevelFinal: going back from the
    // first level wraps to the last.
    static int GetPreviousLevel(int level);
    // level + 1 when that is a valid id, otherwise 0.
    static int GetNextLevel(int level);

    // Sets the level's completion flag, which its stored setting keeps across runs (a level
    // without a registered flag keeps it for this run only), and logs it.
    static void SetLevelCompleted(std::string_view level);
    static bool IsLevelComplete(std::string_view level);

    // The `number` of the first row, in sheet order, whose `unlock` cell equals the code,
    // both compared in lower case without white space at either end; kNoLevel when none
    // does. A blank code matches the first blank cell: callers reject blank input first.
    static int GetLevelFromCode(std::string_view unlockCode);
    static bool IsValidCode(std::string_view unlockCode);
    // Makes the code's level the current one (kNoLevel when the code opens none: check it
    // with IsValidCode first) and loads the game scene.
    static void LoadLevelWithCode(std::string_view unlockCode);

    // The level's theme id, which is also the string id of the theme's display name.
    static std::string GetTheme(int level);

private:
    static constexpr const char* kCompletedLogPrefix = "Level ";
    static constexpr const char* kCompletedLogSuffix = " completed.";

    static constexpr const char* kLevelsPath = "content.levels";
    static constexpr const char* kNumberColumn = "number";
    static constexpr const char* kFilenameColumn = "filename";
    static constexpr const char* kLevelnameColumn = "levelname";
    static constexpr const char* kDifficultyColumn = "difficulty";
    static constexpr const char* kCollectionColumn = "collection";
    static constexpr const char* kXStartColumn = "xStart";
    static constexpr const char* kYStartColumn = "yStart";
    static constexpr const char* kThemeColumn = "theme";
    static constexpr const char* kUnlockColumn = "unlock";
    // The id cell of the row a pointer column names.
    static constexpr const char* kTargetId = "id";

    // "content.levels.<level>.<column>".
    static std::string CellPath(std::string_view level, std::string_view column);
    static std::string CellPath(int level, std::string_view column);
    // The id of the row that the level's pointer cell names.
    static std::string TargetId(int level, std::string_view pointerColumn);
};
