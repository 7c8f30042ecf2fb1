/*
 * Answers questions about levels by reading the content store afresh on each call; nothing is
 * cached here except the level count in Vars::LevelFinal. Most lookups build a cell path from a
 * level id and a column and read that cell, while pointer columns take one more step to the id of
 * the row they name. Unlock codes are resolved by scanning the rows, and the level found becomes
 * Vars::Level before the game scene loads.
 */
#include "LevelCatalogue.h"

#include <limits>

#include "engine/core/SceneManager.h"
#include "engine/services/Services.h"
#include "game/model/ConfigDataPaths.h"
#include "game/model/LevelDataPaths.h"
#include "game/model/Vars.h"
#include "skeinworks/client/data/DataStore.h"

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
// A code as codes are compared: ASCII letters in lower case, then ASCII white space taken
// off both ends. Other bytes (letters and spaces outside ASCII) are kept as they are.
std::string NormalizeCode(std::string_view code) {
    std::string lower(code);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    // For "  Ab1 " first is 2 and last is 4, so three characters remain: "ab1". An all-blank code
    // must leave early, because substr would throw on npos.
    const std::size_t first = lower.find_first_not_of(kWhiteSpace);
    if (first == std::string::npos) {
        return {};
    }
    const std::size_t last = lower.find_last_not_of(kWhiteSpace);
    return lower.substr(first, last - first + 1);
}

Skein::DataStore& Store() {
    return Skein::DataStore::Instance();
}

}  // namespace

std::string LevelCatalogue::CellPath(std::string_view level, std::string_view column) {
    std::string path = kLevelsPath;
    path += Skein::DataStore::kSeparator;
    path += level;
    path += Skein::DataStore::kSeparator;
    path += column;
    return path;
}

std::string LevelCatalogue::CellPath(int level, std::string_view column) {
    return CellPath(std::to_string(level), column);
}

// Reads through the link: level 7 with column "theme" gives the cell "content.levels.7.theme.id".
std::string LevelCatalogue::TargetId(int level, std::string_view pointerColumn) {
    return Store().Get<std::string>(
        CellPath(level, std::string(pointerColumn) + Skein::DataStore::kSeparator + kTargetId));
}

std::shared_ptr<LevelInfoVO> LevelCatalogue::LoadLevelInfo(int level) {
    // The levelname cell points to a row of the string table; its id is looked up there to get the
    // text, which fills both Name and Levelname.
    const std::string name =
        Store().Get<std::string>(std::string(ConfigDataPaths::LOCAL_STRINGS) +
                                 Skein::DataStore::kSeparator + TargetId(level, kLevelnameColumn));

    auto info = std::make_shared<LevelInfoVO>();
    info->Number = Store().Get<std::int32_t>(CellPath(level, kNumberColumn));
    info->Name = name;
    info->Filename = Store().Get<std::string>(CellPath(level, kFilenameColumn));
    info->Difficulty = Store().Get<std::string>(CellPath(level, kDifficultyColumn));
    info->Collection = Store().Get<std::string>(CellPath(level, kCollectionColumn));
    info->Levelname = name;
    info->Xstart = Store().Get<std::int32_t>(CellPath(level, kXStartColumn));
    info->Ystart = Store().Get<std::int32_t>(CellPath(level, kYStartColumn));
    return info;
}

void LevelCatalogue::InitializeLevelList() {
    Vars::LevelFinal = static_cast<int>(LevelIds().size());
}

std::vector<std::string> LevelCatalogue::LevelIds() {
    return Store().GetElementIds(kLevelsPath);
}

// Relies on the store giving an empty text for a cell that does not exist, so an unknown id counts
// as invalid.
bool LevelCatalogue::IsValidLevelID(std::string_view level) {
    return !Store().Get<std::string>(CellPath(level, kFilenameColumn)).empty();
}

// Level numbers are ints everywhere, so there is no level before the smallest int or after
// the largest; the neighbour is never computed there.
bool LevelCatalogue::HasPrevLevel(int level) {
    return level > std::numeric_limits<int>::min() && IsValidLevelID(std::to_string(level - 1));
}

int LevelCatalogue::GetPreviousLevel(int level) {
    // From level 1, id 0 has no row, so the result is Vars::LevelFinal. That is the last level
    // only after InitializeLevelList has run.
    return HasPrevLevel(level) ? level - 1 : Vars::LevelFinal;
}

int LevelCatalogue::GetNextLevel(int level) {
    const bool hasNext =
        level < std::numeric_limits<int>::max() && IsValidLevelID(std::to_string(level + 1));
    // 0 is free to mean "no next level" because levels are numbered from 1.
    return hasNext ? level + 1 : 0;
}

void LevelCatalogue::SetLevelCompleted(std::string_view level) {
    Store().Set(LevelDataPaths::LevelCompleted(level), true);
    engine::Services::Console().Info(kCompletedLogPrefix + std::string(level) +
                                     kCompletedLogSuffix);
}

bool LevelCatalogue::IsLevelComplete(std::string_view level) {
    return Store().Get<bool>(LevelDataPaths::LevelCompleted(level));
}

int LevelCatalogue::GetLevelFromCode(std::string_view unlockCode) {
    const std::string code = NormalizeCode(unlockCode);
    for (const std::string& id : LevelIds()) {
        // Both sides are normalized, so " AbC" typed by a player matches a cell holding "abc".
        // When two rows share a code, the earlier one wins.
        if (NormalizeCode(Store().Get<std::string>(CellPath(id, kUnlockColumn))) == code) {
            return Store().Get<int>(CellPath(id, kNumberColumn));
        }
    }
    return kNoLevel;
}

bool LevelCatalogue::IsValidCode(std::string_view unlockCode) {
    return GetLevelFromCode(unlockCode) != kNoLevel;
}

void LevelCatalogue::LoadLevelWithCode(std::string_view unlockCode) {
    // Set before the scene loads, since the board is built from Vars::Level. The code is not
    // checked here, so kNoLevel would be stored as it is.
    Vars::Level = GetLevelFromCode(unlockCode);
    engine::SceneManager::LoadScene(kGameScene);
}

std::string LevelCatalogue::GetTheme(int level) {
    return TargetId(level, kThemeColumn);
}
