#include "LevelController.h"

#include <fmt/format.h>

#include <cassert>
#include <limits>
#include <optional>

#include "LevelParser.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/services/Services.h"
#include "game/controllers/BoardController.h"
#include "game/controllers/ColorController.h"
#include "game/controllers/GameController.h"
#include "game/model/ColorEquality.h"
#include "game/model/ConfigDataPaths.h"
#include "game/model/LevelDataPaths.h"
#include "game/model/RuntimeGameDataPaths.h"
#include "game/model/Vars.h"
#include "game/views/GameScreen.h"
#include "skeinworks/client/data/DataStore.h"

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
// The colour of an empty spot.
constexpr engine::Color kOpaqueBlack{0, 0, 0, 1};

// A code as codes are compared: ASCII letters in lower case, then ASCII white space taken
// off both ends. Other bytes (letters and spaces outside ASCII) are kept as they are.
std::string NormalizeCode(std::string_view code) {
    std::string lower(code);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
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

std::string LevelController::CellPath(std::string_view level, std::string_view column) {
    std::string path = kLevelsPath;
    path += Skein::DataStore::kSeparator;
    path += level;
    path += Skein::DataStore::kSeparator;
    path += column;
    return path;
}

std::string LevelController::CellPath(int level, std::string_view column) {
    return CellPath(std::to_string(level), column);
}

std::string LevelController::TargetId(int level, std::string_view pointerColumn) {
    return Store().Get<std::string>(
        CellPath(level, std::string(pointerColumn) + Skein::DataStore::kSeparator + kTargetId));
}

void LevelController::Awake() {
    Instance = this;
}

void LevelController::Start() {
    InitializeLevelList();
}

std::shared_ptr<LevelInfoVO> LevelController::LoadLevelInfo(int level) const {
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

void LevelController::InitializeLevelList() {
    Vars::LevelFinal = static_cast<int>(Store().GetElementIds(kLevelsPath).size());
}

bool LevelController::IsValidLevelID(std::string_view level) {
    return !Store().Get<std::string>(CellPath(level, kFilenameColumn)).empty();
}

// Level numbers are ints everywhere, so there is no level before the smallest int or after
// the largest; the neighbour is never computed there.
bool LevelController::HasPrevLevel(int level) {
    return level > std::numeric_limits<int>::min() && IsValidLevelID(std::to_string(level - 1));
}

int LevelController::GetPreviousLevel(int level) {
    return HasPrevLevel(level) ? level - 1 : Vars::LevelFinal;
}

int LevelController::GetNextLevel(int level) {
    const bool hasNext =
        level < std::numeric_limits<int>::max() && IsValidLevelID(std::to_string(level + 1));
    return hasNext ? level + 1 : 0;
}

void LevelController::SetLevelCompleted(std::string_view level) {
    Store().Set(LevelDataPaths::LevelCompleted(level), true);
    engine::Services::Console().Info(kCompletedLogPrefix + std::string(level) +
                                     kCompletedLogSuffix);
}

bool LevelController::IsLevelComplete(std::string_view level) const {
    return Store().Get<bool>(LevelDataPaths::LevelCompleted(level));
}

int LevelController::GetLevelFromCode(std::string_view unlockCode) {
    const std::string code = NormalizeCode(unlockCode);
    for (const std::string& id : Store().GetElementIds(kLevelsPath)) {
        if (NormalizeCode(Store().Get<std::string>(CellPath(id, kUnlockColumn))) == code) {
            return Store().Get<int>(CellPath(id, kNumberColumn));
        }
    }
    return kNoLevel;
}

bool LevelController::IsValidCode(std::string_view unlockCode) {
    return GetLevelFromCode(unlockCode) != kNoLevel;
}

void LevelController::LoadLevelWithCode(std::string_view unlockCode) {
    Vars::Level = GetLevelFromCode(unlockCode);
    engine::SceneManager::LoadScene(kGameScene);
}

std::string LevelController::GetTheme(int level) {
    return TargetId(level, kThemeColumn);
}

// ---- the board of the current level ------------------------------------------------------

void LevelController::LoadLevelData() {
    const int level = Vars::Level;
    Vars::SetLevelInfo(LoadLevelInfo(level));
    std::optional<LevelVO> levelData = LevelParser::LoadLevelData(Vars::LevelInfo()->Filename);
    if (!levelData) {
        engine::Services::Console().Error(kLoadFailed);
        return;
    }
    if (LoadLevelDetail(*levelData)) {
        BoardController::SaveLevelProgressID(level);
    }
}

bool LevelController::LoadLevelDetail(LevelVO& levelData) {
    if (Vars::mode() != GameScreen::kGame) {
        return false;
    }
    // No wave of the previous board may reach the new one.
    BoardController::EndAllReveals();
    ClearExistingBoard();
    const std::shared_ptr<LevelInfoVO> info = Vars::LevelInfo();
    engine::Services::Console().Info(LevelDataText(*info));

    const std::int32_t rows = levelData.height;
    const std::int32_t columns = levelData.width;
    Vars::matrixXSize = columns;
    Vars::matrixYSize = rows;
    const std::shared_ptr<BoardState> board = BuildBoard(levelData);

    const std::shared_ptr<LevelVO::Palette> palette = levelData.GetColorPalette();
    if (palette->size() > kMaxPaletteColors) {
        engine::Services::Console().Warning(fmt::format(kTooManyColorsFormat, info->Number,
                                                        info->Filename, palette->size(),
                                                        kMaxPaletteColors));
    }
    Vars::SetColorsList(palette);
    Vars::SetBoard(board);
    Vars::SetSpotStates(Get2DArray<SpotState>(rows, columns));
    // The new level's clock starts before the start spot is selected, so that the outlines
    // around it are timed from the level's own start.
    Vars::SetGameStartTime(engine::Time::time());
    const std::shared_ptr<SpotData> spot = SetRandomSpotToCorrect();

    ColorController::Reset();
    SelectInitialColor(*spot, *board);
    OnLevelLoaded.Raise(
        engine::Vector2(static_cast<float>(spot->col) - static_cast<float>(board->Width()) * 0.5f,
                        static_cast<float>(rows) * 0.5f - static_cast<float>(spot->row)));
    if (GameController* game = Vars::GameCode.get()) {
        game->OnLevelStarted();
    }
    if (Store().Get<std::int32_t>(LevelDataPaths::LEVEL_PROGRESS_ID) == Vars::Level) {
        BoardController::RestoreClickedSpots();
    } else {
        BoardController::ClearClickedSpots();
    }
    return true;
}

void LevelController::ClearExistingBoard() {
    Store().DeleteTree(RuntimeGameDataPaths::BOARD);
    Store().DeleteTree(RuntimeGameDataPaths::SPOT_STATES);
    Store().DeleteTree(RuntimeGameDataPaths::HIGHLIGHTS);
}

std::shared_ptr<BoardState> LevelController::BuildBoard(const LevelVO& levelData) {
    auto board = std::make_shared<BoardState>();
    board->spots = BoardState::Rows(static_cast<std::size_t>(levelData.height));
    for (std::int32_t r = 0; r < levelData.height; ++r) {
        auto& row = board->spots[static_cast<std::size_t>(r)];
        row.reserve(static_cast<std::size_t>(levelData.width));
        for (std::int32_t c = 0; c < levelData.width; ++c) {
            auto spot = std::make_shared<SpotData>();
            spot->color = levelData.GetPixelColor(c, r);
            spot->row = r;
            spot->col = c;
            spot->isEmpty = ColorEquality::AreEqual(spot->color, kOpaqueBlack);
            row.push_back(std::move(spot));
        }
    }
    return board;
}

std::string LevelController::LevelDataText(const LevelInfoVO& info) {
    return kLevelDataHeader + fmt::format(kLevelNumberFormat, info.Number) + kLevelNamePrefix +
           info.Name + kLevelDifficultyPrefix + info.Difficulty + kLevelFilenamePrefix +
           info.Filename + kLineBreak + fmt::format(kLevelXstartFormat, info.Xstart) +
           fmt::format(kLevelYstartFormat, info.Ystart);
}

bool LevelController::CanStart(const SpotData& spot) {
    return !spot.isEmpty && !BoardController::IsCorrect(spot);
}

std::shared_ptr<SpotData> LevelController::SetRandomSpotToCorrect() {
    const std::shared_ptr<BoardState> board = Vars::Board();
    const std::int32_t spotCount = board->Width() * board->Height();
    std::shared_ptr<SpotData> spot;
    for (int pick = 1; pick <= kStartPicks; ++pick) {
        const auto [row, col] = GetStartSpotLocation(engine::Random::Range(0, spotCount), *board);
        spot = board->spots[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
        if (CanStart(*spot)) {
            break;
        }
    }
    if (!CanStart(*spot)) {
        // On a sparse board eleven picks miss often; a level must not start on an empty spot.
        std::vector<std::shared_ptr<SpotData>> candidates;
        for (const auto& row : board->spots) {
            for (const auto& candidate : row) {
                if (CanStart(*candidate)) {
                    candidates.push_back(candidate);
                }
            }
        }
        if (!candidates.empty()) {
            spot = candidates[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(candidates.size())))];
        }
    }
    const std::shared_ptr<SpotStateGrid> grid = Vars::SpotStates();
    BoardController::SetCorrect(*spot, 0, *board, *grid);
    Vars::SetSpotStates(grid);
    BoardController::SelectSpot(spot);
    return spot;
}

std::pair<std::int32_t, std::int32_t> LevelController::GetStartSpotLocation(
    std::int32_t index, const BoardState& board) const {
    const std::shared_ptr<LevelInfoVO> info = Vars::LevelInfo();
    const std::int32_t width = board.Width();
    if (info->Ystart >= 1 && info->Ystart < board.Height() && info->Xstart >= 1 &&
        info->Xstart < width) {
        return {info->Ystart, info->Xstart};
    }
    assert(width > 0 && "LevelController::GetStartSpotLocation: the board has no spot");
    return {index / width, index % width};
}

void LevelController::SelectInitialColor(const SpotData& spot, const BoardState& board) const {
    ColorController::SetColor(InitialColorIndex(spot, board, *Vars::colorsList()));
}

std::int32_t LevelController::InitialColorIndex(const SpotData& spot, const BoardState& board,
                                                const LevelVO::Palette& palette) {
    const BoardState::NeighborBlock block = board.GetInBoundNeighbors(spot);
    std::int32_t best = 0;
    int bestCount = 0;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        int count = 0;
        for (std::int32_t r = block.lowerRow; r <= block.upperRow; ++r) {
            for (std::int32_t c = block.lowerCol; c <= block.upperCol; ++c) {
                const SpotData& around =
                    *board.spots[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                if (!around.isEmpty && ColorEquality::AreEqual(around.color, palette[i])) {
                    ++count;
                }
            }
        }
        if (count > bestCount) {
            best = static_cast<std::int32_t>(i);
            bestCount = count;
        }
    }
    return best;
}
