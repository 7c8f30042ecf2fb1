/*
 * Turns the current level's picture into a playable board. LoadLevelData fetches the level's entry
 * and picture, and LoadLevelDetail publishes board, palette and spot states through Vars, where
 * the later steps and other controllers read them. The start spot is then chosen and shown, the
 * first colour is derived from its surroundings, and listeners are told before saved progress is
 * replayed or cleared. The order of these steps matters, because most of them read what an earlier
 * one stored.
 */
#include "LevelController.h"

#include <fmt/format.h>

#include <cassert>
#include <optional>

#include "LevelCatalogue.h"
#include "LevelParser.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/services/Services.h"
#include "game/controllers/BoardController.h"
#include "game/controllers/ColorController.h"
#include "game/model/ColorEquality.h"
#include "game/model/LevelDataPaths.h"
#include "game/model/RuntimeGameDataPaths.h"
#include "game/model/Vars.h"
#include "game/views/GameScreen.h"
#include "skeinworks/client/data/DataStore.h"

namespace {

Skein::DataStore& Store() {
    return Skein::DataStore::Instance();
}

}  // namespace

void LevelController::Awake() {
    Instance = this;
}

void LevelController::Start() {
    LevelCatalogue::InitializeLevelList();
}

// ---- the board of the current level ------------------------------------------------------

void LevelController::LoadLevelData() {
    const int level = Vars::Level;
    // Stored first because the file name below, the start spot and the log text are all read back
    // from Vars::LevelInfo().
    Vars::SetLevelInfo(LevelCatalogue::LoadLevelInfo(level));
    std::optional<LevelVO> levelData = LevelParser::LoadLevelData(Vars::LevelInfo()->Filename);
    if (!levelData) {
        engine::Services::Console().Error(kLoadFailed);
        return;
    }
    // The progress id is saved only after the build, since LoadLevelDetail compares the old id
    // with this level. Saved earlier, it would always match, and another level's clicks would be
    // replayed on this board.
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
    // Only a warning: the level still loads with its full palette. 256 colours pass, 257 are
    // reported.
    if (palette->size() > kMaxPaletteColors) {
        engine::Services::Console().Warning(fmt::format(kTooManyColorsFormat, info->Number,
                                                        info->Filename, palette->size(),
                                                        kMaxPaletteColors));
    }
    Vars::SetColorsList(palette);
    // Board and spot states must be in Vars before the start spot is picked, because
    // SetRandomSpotToCorrect takes both from there.
    Vars::SetBoard(board);
    Vars::SetSpotStates(std::make_shared<SpotStateGrid>(columns, rows));
    // The new level's clock starts before the start spot is selected, so that the outlines
    // around it are timed from the level's own start.
    Vars::SetGameStartTime(engine::Time::time());
    const SpotData spot = SetRandomSpotToCorrect();

    ColorController::Reset();
    SelectInitialColor(spot, *board);
    // Rows count downward but y points up, hence the swapped subtraction. On a board 10 wide and 8
    // high, a start at row 2, column 3 gives (3 - 5, 4 - 2) = (-2, 2).
    OnLevelLoaded.Raise(
        engine::Vector2(static_cast<float>(spot.col) - static_cast<float>(board->Width()) * 0.5f,
                        static_cast<float>(rows) * 0.5f - static_cast<float>(spot.row)));
    LevelStarted.Raise();
    // Saved clicks fit only the board they were made on, so they are replayed when the saved level
    // is this one and dropped otherwise.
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
    std::vector<SpotData> spots;
    spots.reserve(static_cast<std::size_t>(levelData.width) *
                  static_cast<std::size_t>(levelData.height));
    // Row by row, so that a spot's place in the list is row x width + column, the same flat index
    // GetStartSpotLocation takes apart.
    for (std::int32_t r = 0; r < levelData.height; ++r) {
        for (std::int32_t c = 0; c < levelData.width; ++c) {
            SpotData& spot = spots.emplace_back();
            spot.color = levelData.GetPixelColor(c, r);
            spot.row = r;
            spot.col = c;
            spot.isEmpty = ColorEquality::AreEqual(spot.color, LevelVO::kEmptySpotColor);
        }
    }
    return std::make_shared<BoardState>(
        Grid<SpotData>(levelData.width, levelData.height, std::move(spots)));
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

SpotData LevelController::SetRandomSpotToCorrect() {
    const std::shared_ptr<BoardState> board = Vars::Board();
    const std::int32_t spotCount = board->Width() * board->Height();
    const SpotData* spot = nullptr;
    // A level with a fixed start gets the same spot from every pick, so if that spot cannot start
    // the level, the draw below decides.
    for (int pick = 1; pick <= kStartPicks; ++pick) {
        const auto [row, col] = GetStartSpotLocation(engine::Random::Range(0, spotCount), *board);
        spot = &board->At(row, col);
        if (CanStart(*spot)) {
            break;
        }
    }
    if (!CanStart(*spot)) {
        // On a sparse board eleven picks miss often; a level must not start on an empty spot.
        std::vector<const SpotData*> candidates;
        for (const SpotData& candidate : board->spots) {
            if (CanStart(candidate)) {
                candidates.push_back(&candidate);
            }
        }
        if (!candidates.empty()) {
            // The candidates point into the board's own spots, which stay alive through `board`
            // until the chosen spot is returned by value.
            spot = candidates[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(candidates.size())))];
        }
    }
    const std::shared_ptr<SpotStateGrid> grid = Vars::SpotStates();
    // Shown before it is selected. CanStart has to be tested before this call, since afterwards
    // the spot counts as correct.
    BoardController::SetCorrect(*spot, 0, *board, *grid);
    Vars::SetSpotStates(grid);
    BoardController::SelectSpot(*spot);
    return *spot;
}

std::pair<std::int32_t, std::int32_t> LevelController::GetStartSpotLocation(
    std::int32_t index, const BoardState& board) const {
    const std::shared_ptr<LevelInfoVO> info = Vars::LevelInfo();
    const std::int32_t width = board.Width();
    // Both coordinates must lie from 1 up to the size minus 1, so a start given as row 0, column 5
    // is ignored and the index is used.
    if (info->Ystart >= 1 && info->Ystart < board.Height() && info->Xstart >= 1 &&
        info->Xstart < width) {
        return {info->Ystart, info->Xstart};
    }
    assert(width > 0 && "LevelController::GetStartSpotLocation: the board has no spot");
    // With width 10, index 23 gives row 2, column 3. A width of 0 would divide by zero.
    return {index / width, index % width};
}

void LevelController::SelectInitialColor(const SpotData& spot, const BoardState& board) const {
    ColorController::SetColor(InitialColorIndex(spot, board, *Vars::colorsList()));
}

std::int32_t LevelController::InitialColorIndex(const SpotData& spot, const BoardState& board,
                                                const LevelVO::Palette& palette) {
    // The block's bounds are inclusive and already clipped to the board, so a corner spot has four
    // spots to count, itself included.
    const NeighborBlock block = board.GetInBoundNeighbors(spot);
    std::int32_t best = 0;
    int bestCount = 0;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        int count = 0;
        for (std::int32_t r = block.lowerRow; r <= block.upperRow; ++r) {
            for (std::int32_t c = block.lowerCol; c <= block.upperCol; ++c) {
                const SpotData& around = board.At(r, c);
                if (!around.isEmpty && ColorEquality::AreEqual(around.color, palette[i])) {
                    ++count;
                }
            }
        }
        // Strictly greater, so ties keep the earlier colour: counts of 2, 4 and 4 give index 1. A
        // colour with no match cannot replace the default 0, which is also the result for an empty
        // palette.
        if (count > bestCount) {
            best = static_cast<std::int32_t>(i);
            bestCount = count;
        }
    }
    return best;
}
