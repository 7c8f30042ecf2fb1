#include "BoardController.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

#include "GameController.h"
#include "SpotRevealTracker.h"
#include "engine/services/Services.h"
#include "game/controllers/analytics/AnalyticsWrapper.h"
#include "game/controllers/time/TimeController.h"
#include "game/model/ColorEquality.h"
#include "game/model/Highlight.h"
#include "game/model/LevelDataPaths.h"
#include "game/model/RuntimeGameDataPaths.h"
#include "game/model/Vars.h"
#include "game/tutorial/TutorialManager.h"
#include "skeinworks/client/data/DataStore.h"

namespace {

// The state of a spot in the grid, or nullptr when the grid has no such cell.
SpotState* StateOf(const SpotStateGrid& grid, std::int32_t row, std::int32_t col) {
    if (row < 0 || col < 0 || static_cast<std::size_t>(row) >= grid.size()) {
        return nullptr;
    }
    const auto& states = grid[static_cast<std::size_t>(row)];
    if (static_cast<std::size_t>(col) >= states.size()) {
        return nullptr;
    }
    return states[static_cast<std::size_t>(col)].get();
}

bool IsHidden(const SpotState* state) {
    return state && state->isRevealed && !state->showColor;
}

// Seconds as a time span of whole milliseconds, rounded to the nearest.
TimeController::TimeSpan SpanOf(double seconds) {
    return TimeController::TimeSpan(std::round(seconds * 1000.0));
}

// Adds `delta` to the counts of the cell's in-board neighbours (the cell itself excluded)
// and tells `touched` each neighbour's index.
template <class Touched>
void AddToNeighbors(std::vector<std::int32_t>& hidden, std::vector<std::int32_t>& colored,
                    std::int32_t row, std::int32_t col, std::int32_t width, std::int32_t height,
                    std::int32_t delta, bool matches, Touched&& touched) {
    const auto stride = static_cast<std::size_t>(width);
    for (std::int32_t r = std::max(row - 1, 0); r <= std::min(row + 1, height - 1); ++r) {
        for (std::int32_t c = std::max(col - 1, 0); c <= std::min(col + 1, width - 1); ++c) {
            if (r == row && c == col) {
                continue;
            }
            const std::size_t cell =
                static_cast<std::size_t>(r) * stride + static_cast<std::size_t>(c);
            hidden[cell] += delta;
            if (matches) {
                colored[cell] += delta;
            }
            touched(cell);
        }
    }
}

void LogFailure() {
    engine::Services::Console().Exception(std::current_exception());
}

}  // namespace

BoardController::BoardCache BoardController::cache;

// ---- guesses and reveals -----------------------------------------------------------------

void BoardController::SendPostTutorialReveal() {
    AnalyticsWrapper::LogEvent(
        AnalyticsWrapper::kPostTutorialReveal,
        {{AnalyticsWrapper::kParamCompleted, Skein::Box(kPostTutorialValue)}});
}

GuessResult BoardController::GuessSpot(std::int32_t row, std::int32_t col) {
    const std::shared_ptr<BoardState> board = Vars::Board();
    const std::shared_ptr<SpotStateGrid> grid = Vars::SpotStates();
    const engine::Color selected = Vars::colorSelected();
    const double now = Vars::GameCurrentTime();

    if (Vars::TutorialComplete() && !Vars::PostTutorialSelect()) {
        SendPostTutorialReveal();
        Vars::SetPostTutorialSelect(true);
    }

    if (row < 0 || col < 0 || static_cast<std::size_t>(row) >= board->spots.size()) {
        return GuessResult::Invalid;
    }
    const auto& spots = board->spots[static_cast<std::size_t>(row)];
    if (static_cast<std::size_t>(col) >= spots.size()) {
        return GuessResult::Invalid;
    }
    SpotData& spot = *spots[static_cast<std::size_t>(col)];
    const SpotState* state = StateOf(*grid, row, col);
    if (spot.isEmpty || !state || !state->isRevealed ||
        (state->showColor && now > state->showColorTime)) {
        return GuessResult::Invalid;
    }
    if (!ColorEquality::AreEqual(spot.color, selected)) {
        return GuessResult::Incorrect;
    }

    CorrectSpotClicked(spot);
    GuessSpotAsync(spot);
    if (!Vars::TutorialComplete()) {
        if (Vars::CurrentTutorialStep() == TutorialSteps::clickspot) {
            TutorialManager::CompleteStep(TutorialSteps::clickspot);
        } else if (Vars::CurrentTutorialStep() == TutorialSteps::spotsdiscovered) {
            TutorialManager::CompleteStep(TutorialSteps::spotsdiscovered);
            TutorialManager::TutorialCompleted();
        }
    } else if (!Vars::PostTutorialReveal()) {
        SendPostTutorialReveal();
        Vars::SetPostTutorialReveal(true);
    }
    return GuessResult::Correct;
}

void BoardController::GuessSpotAsync(SpotData& spot) {
    const double now = Vars::GameCurrentTime();
    auto reveal = std::make_shared<Reveal>();
    reveal->board = Vars::Board();
    reveal->startTime = now;
    reveal->currentTime = now;
    reveal->currentStepDelay = static_cast<double>(INITIAL_REVEAL_TIME - MINIMUM_REVEAL_TIME);
    reveal->Bounds = {static_cast<float>(spot.col), static_cast<float>(spot.row), 0, 0};
    reveal->currentQueue.Push(&spot);
    currentReveals.push_back(reveal);
    reveal->revealCamId = SpotRevealTracker::StartReveal(reveal->Bounds);
    if (!processingFrames) {
        ProcessFrames();
    }
}

engine::Task<> BoardController::ProcessFrames() {
    processingFrames = true;
    try {
        do {
            const std::shared_ptr<BoardState> board = Vars::Board();
            const std::shared_ptr<SpotStateGrid> grid = Vars::SpotStates();
            std::int64_t budget = MAX_REAVEALS_PER_FRAME;
            std::int64_t index = 0;
            std::int64_t queued = 0;
            bool worked = false;
            for (;;) {
                while (index < static_cast<std::int64_t>(currentReveals.size())) {
                    const std::shared_ptr<Reveal> reveal =
                        currentReveals[static_cast<std::size_t>(index)];
                    const auto waveSize = static_cast<std::int64_t>(reveal->currentQueue.Size());
                    FloodFillRevealStep(*reveal, *board, *grid);
                    const auto nextSize = static_cast<std::int64_t>(reveal->currentQueue.Size());
                    if (nextSize > 0) {
                        queued += nextSize;
                    } else {
                        EndRevealAfterDelay(reveal);
                        currentReveals.erase(currentReveals.begin() + index);
                        // One win per level build, however many reveals run out after
                        // the board is complete.
                        if (GetIsComplete() && winBoard.lock() != board) {
                            winBoard = board;
                            SetWinAfterDelay(1.0);
                        }
                        --index;
                    }
                    budget -= waveSize;
                    ++index;
                    worked = true;
                }
                // Another pass only when all of its waves fit within what is left.
                if (queued >= 1 && queued < budget) {
                    index = 0;
                    queued = 0;
                    continue;
                }
                break;
            }
            if (worked) {
                for (const auto& reveal : currentReveals) {
                    SpotRevealTracker::ExpandReveal(reveal->Bounds, reveal->revealCamId);
                }
                Vars::SetSpotStates(grid);
                UpdateHintsForColor(Vars::colorSelected());
                co_await TimeController::WaitForEndOfFrame();
            }
        } while (!currentReveals.empty());
    } catch (...) {
        // The loop is left idle, so that later guesses reveal again.
        LogFailure();
        EndAllReveals();
    }
    processingFrames = false;
}

void BoardController::FloodFillRevealStep(Reveal& reveal, const BoardState& board,
                                          SpotStateGrid& spotStates) {
    const double t = reveal.currentTime;
    const double next = (t + reveal.currentStepDelay) + static_cast<double>(MINIMUM_REVEAL_TIME);
    const std::int32_t height = board.Height();
    const std::int32_t width = board.Width();
    while (!reveal.currentQueue.Empty()) {
        SpotData* spot = reveal.currentQueue.Pop();
        SetCorrect(*spot, t, board, spotStates);
        engine::Rect& b = reveal.Bounds;
        const auto column = static_cast<float>(spot->col);
        const auto row = static_cast<float>(spot->row);
        const float x = std::min(b.x, column);
        const float y = std::min(b.y, row);
        b.width = std::max(b.x + b.width, column) - x;
        b.height = std::max(b.y + b.height, row) - y;
        b.x = x;
        b.y = y;
        const std::int32_t lowerRow = std::max(spot->row - 1, 0);
        const std::int32_t upperRow = std::min(spot->row + 1, height - 1);
        const std::int32_t lowerCol = std::max(spot->col - 1, 0);
        const std::int32_t upperCol = std::min(spot->col + 1, width - 1);
        for (std::int32_t r = lowerRow; r <= upperRow; ++r) {
            const auto& spots = board.spots[static_cast<std::size_t>(r)];
            for (std::int32_t c = lowerCol; c <= upperCol; ++c) {
                if (r == spot->row && c == spot->col) {
                    continue;
                }
                SpotData* neighbor = spots[static_cast<std::size_t>(c)].get();
                if (!ColorEquality::AreEqual(neighbor->color, spot->color)) {
                    continue;
                }
                SpotState* state = StateOf(spotStates, r, c);
                if (state && (!state->showColor || state->showColorTime > next)) {
                    if (!state->showColor) {
                        state->showColor = true;
                        NoteColoured(spotStates, *neighbor);
                    }
                    state->showColorTime = next;
                    reveal.nextQueue.Push(neighbor);
                }
            }
        }
    }
    std::swap(reveal.currentQueue, reveal.nextQueue);
    reveal.nextQueue.Clear();
    ++reveal.currentStep;
    reveal.currentTime = next;
    reveal.currentStepDelay =
        reveal.currentStepDelay * static_cast<double>(REVEAL_TIME_STEP_REDUCTION);
}

void BoardController::SetSpotCorrect(const SpotData& /*spot*/, double atTime,
                                     SpotState& spotState) {
    spotState.isRevealed = true;
    if (!spotState.showColor) {
        spotState.showColor = true;
        spotState.showColorTime = atTime;
    } else if (atTime < spotState.showColorTime) {
        spotState.showColorTime = atTime;
    }
}

void BoardController::SetCorrect(const SpotData& spot, double atTime, const BoardState& board,
                                 SpotStateGrid& spotStates) {
    if (SpotState* state = StateOf(spotStates, spot.row, spot.col)) {
        const bool wasColoured = state->showColor;
        SetSpotCorrect(spot, atTime, *state);
        if (!wasColoured) {
            NoteColoured(spotStates, spot);
        }
    }
    const BoardState::NeighborBlock block = board.GetInBoundNeighbors(spot);
    for (std::int32_t r = block.lowerRow; r <= block.upperRow; ++r) {
        for (std::int32_t c = block.lowerCol; c <= block.upperCol; ++c) {
            if (SpotState* state = StateOf(spotStates, r, c); state && !state->isRevealed) {
                state->isRevealed = true;
                NoteCell(spotStates, r, c);
            }
        }
    }
}

void BoardController::SetSpotRevealed(const SpotData& spot, SpotStateGrid& spotStates) {
    if (SpotState* state = StateOf(spotStates, spot.row, spot.col); state && !state->isRevealed) {
        state->isRevealed = true;
        NoteCell(spotStates, spot.row, spot.col);
    }
}

bool BoardController::IsCorrect(const SpotData& spot) {
    return IsCorrect(spot, *Vars::SpotStates());
}

bool BoardController::IsCorrect(const SpotData& spot, const SpotStateGrid& spotStates) {
    const SpotState* state = StateOf(spotStates, spot.row, spot.col);
    return state && state->showColor;
}

bool BoardController::IsRevealed(const SpotData& spot) {
    const SpotState* state = StateOf(*Vars::SpotStates(), spot.row, spot.col);
    return state && state->isRevealed;
}

void BoardController::RevealAllEmptySpots() {
    const std::shared_ptr<BoardState> board = Vars::Board();
    const std::shared_ptr<SpotStateGrid> grid = Vars::SpotStates();
    for (const auto& row : board->spots) {
        for (const auto& spot : row) {
            if (spot->isEmpty) {
                SetSpotRevealed(*spot, *grid);
            }
        }
    }
    Vars::SetSpotStates(grid);
}

bool BoardController::GetIsComplete() {
    const std::shared_ptr<BoardState> board = Vars::Board();
    const std::shared_ptr<SpotStateGrid> grid = Vars::SpotStates();
    if (!Tracks(board, grid)) {
        Track(board, grid);
    }
    if (!cache.countValid) {
        std::int64_t uncolored = 0;
        for (const auto& row : board->spots) {
            for (const auto& spot : row) {
                uncolored += !spot->isEmpty && !IsCorrect(*spot, *grid) ? 1 : 0;
            }
        }
        cache.uncolored = uncolored;
        cache.countValid = true;
    }
    return cache.uncolored == 0;
}

bool BoardController::Tracks(const std::shared_ptr<BoardState>& board,
                             const std::shared_ptr<SpotStateGrid>& grid) {
    // A board or grid that has gone never matches, even if a new one took its address.
    return cache.board.lock() == board && cache.grid.lock() == grid && grid;
}

void BoardController::Track(const std::shared_ptr<BoardState>& board,
                            const std::shared_ptr<SpotStateGrid>& grid) {
    cache = BoardCache{};
    cache.board = board;
    cache.grid = grid;
    cache.gridAddress = grid.get();
}

void BoardController::NoteCell(const SpotStateGrid& grid, std::int32_t row, std::int32_t col) {
    if (&grid != cache.gridAddress || !cache.hintsValid) {
        return;
    }
    const std::size_t cell = static_cast<std::size_t>(row) * static_cast<std::size_t>(cacheWidth) +
                             static_cast<std::size_t>(col);
    if (cell < cache.isDirty.size() && !cache.isDirty[cell]) {
        cache.isDirty[cell] = 1;
        cache.dirty.push_back(static_cast<std::int32_t>(cell));
    }
}

void BoardController::NoteColoured(const SpotStateGrid& grid, const SpotData& spot) {
    if (&grid != cache.gridAddress) {
        return;
    }
    if (cache.countValid && !spot.isEmpty) {
        --cache.uncolored;
    }
    NoteCell(grid, spot.row, spot.col);
}

engine::Task<> BoardController::EndRevealAfterDelay(std::shared_ptr<Reveal> reveal) {
    try {
        SpotRevealTracker::ExpandReveal(reveal->Bounds, reveal->revealCamId);
        const double wait =
            (reveal->currentTime - Vars::GameCurrentTime()) + static_cast<double>(kRevealTailTime);
        if (wait > 0) {
            co_await TimeController::Delay(SpanOf(wait));
        }
        SpotRevealTracker::EndReveal(reveal->revealCamId);
    } catch (...) {
        LogFailure();
    }
}

engine::Task<> BoardController::SetWinAfterDelay(double seconds) {
    try {
        // The win belongs to the level build it was started in: neither a level built in
        // the meantime nor the level flow of a reloaded scene (whose own build may have
        // failed and left the old board) is won by it.
        const std::weak_ptr<BoardState> startedBoard = Vars::Board();
        const engine::Ref<GameController> startedFlow = Vars::GameCode;
        co_await TimeController::Delay(SpanOf(seconds));
        const std::shared_ptr<BoardState> board = startedBoard.lock();
        GameController* game = startedFlow.get();
        if (board != nullptr && board == Vars::Board() && game != nullptr &&
            Vars::GameCode == game) {
            game->Win();
        }
    } catch (...) {
        LogFailure();
    }
}

void BoardController::EndAllReveals() {
    const auto ended = std::move(currentReveals);
    currentReveals.clear();
    for (const auto& reveal : ended) {
        SpotRevealTracker::EndReveal(reveal->revealCamId);
    }
}

// ---- neighbour counts and hints ----------------------------------------------------------

void BoardController::ResizeNeighborCountCache(std::int32_t width, std::int32_t height) {
    if (cacheHeight == height && cacheWidth == width) {
        return;
    }
    cacheWidth = width;
    cacheHeight = height;
    const auto cells = static_cast<std::size_t>(std::max(width, 0)) *
                       static_cast<std::size_t>(std::max(height, 0));
    revealedNeighbors.assign(cells, 0);
    currentColorRevealedNeighbors.assign(cells, 0);
}

void BoardController::FillNeighborCountCache(const BoardState& board,
                                             const SpotStateGrid& spotStates,
                                             const engine::Color& color) {
    const std::int32_t width = board.Width();
    const std::int32_t height = board.Height();
    ResizeNeighborCountCache(width, height);
    std::fill(revealedNeighbors.begin(), revealedNeighbors.end(), 0);
    std::fill(currentColorRevealedNeighbors.begin(), currentColorRevealedNeighbors.end(), 0);
    if (width < 2 || height < 2) {
        return;
    }
    for (std::int32_t row = 0; row < height; ++row) {
        const auto& spots = board.spots[static_cast<std::size_t>(row)];
        for (std::int32_t col = 0; col < width; ++col) {
            if (!IsHidden(StateOf(spotStates, row, col))) {
                continue;
            }
            const bool matches =
                ColorEquality::AreEqual(spots[static_cast<std::size_t>(col)]->color, color);
            AddToNeighbors(revealedNeighbors, currentColorRevealedNeighbors, row, col, width,
                           height, 1, matches, [](std::size_t) {});
        }
    }
}

void BoardController::GetHiddenColoredNeighbors(const SpotData& spot, SpotState& state,
                                                const engine::Color& /*color*/) {
    const std::size_t cell =
        static_cast<std::size_t>(spot.row) * static_cast<std::size_t>(cacheWidth) +
        static_cast<std::size_t>(spot.col);
    const std::int32_t colored = currentColorRevealedNeighbors[cell];
    const std::int32_t hidden = revealedNeighbors[cell];
    state.currentColorNeighbors = colored;
    state.otherColoredNeighbors = hidden - colored;
    state.hint =
        colored == 0 ? HintType::None : (hidden - colored == 0 ? HintType::All : HintType::Some);
}

void BoardController::ShowHintsForColor(const engine::Color& color) {
    const std::shared_ptr<BoardState> board = Vars::Board();
    const std::shared_ptr<SpotStateGrid> grid = Vars::SpotStates();
    FillNeighborCountCache(*board, *grid, color);
    if (!Tracks(board, grid)) {
        Track(board, grid);
    }
    const std::int32_t cells = cacheWidth * cacheHeight;
    cache.hidden.assign(static_cast<std::size_t>(cells), 0);
    for (std::int32_t cell = 0; cell < cells; ++cell) {
        cache.hidden[static_cast<std::size_t>(cell)] =
            IsHidden(StateOf(*grid, cell / cacheWidth, cell % cacheWidth)) ? 1 : 0;
    }
    cache.dirty.clear();
    cache.isDirty.assign(static_cast<std::size_t>(cells), 0);
    cache.isAffected.assign(static_cast<std::size_t>(cells), 0);
    cache.hintsColor = color;
    cache.hintsValid = true;
    const std::int32_t height = board->Height();
    const std::int32_t width = board->Width();
    for (std::int32_t row = 0; row < height; ++row) {
        const auto& spots = board->spots[static_cast<std::size_t>(row)];
        for (std::int32_t col = 0; col < width && static_cast<std::size_t>(col) < spots.size();
             ++col) {
            if (SpotState* state = StateOf(*grid, row, col)) {
                GetHiddenColoredNeighbors(*spots[static_cast<std::size_t>(col)], *state, color);
            }
        }
    }
    Vars::SetSpotStates(grid);
}

void BoardController::UpdateHintsForColor(const engine::Color& color) {
    const std::shared_ptr<BoardState> board = Vars::Board();
    const std::shared_ptr<SpotStateGrid> grid = Vars::SpotStates();
    const std::int32_t width = board->Width();
    const std::int32_t height = board->Height();
    if (!Tracks(board, grid) || !cache.hintsValid || !(cache.hintsColor == color) ||
        width != cacheWidth || height != cacheHeight || width < 2 || height < 2) {
        ShowHintsForColor(color);
        return;
    }
    for (const std::int32_t cell : cache.dirty) {
        const auto index = static_cast<std::size_t>(cell);
        cache.isDirty[index] = 0;
        const std::int32_t row = cell / width;
        const std::int32_t col = cell % width;
        const std::uint8_t hidden = IsHidden(StateOf(*grid, row, col)) ? 1 : 0;
        if (hidden == cache.hidden[index]) {
            continue;
        }
        cache.hidden[index] = hidden;
        const bool matches = ColorEquality::AreEqual(
            board->spots[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]->color,
            color);
        AddToNeighbors(revealedNeighbors, currentColorRevealedNeighbors, row, col, width, height,
                       hidden ? 1 : -1, matches, [](std::size_t around) {
                           if (!cache.isAffected[around]) {
                               cache.isAffected[around] = 1;
                               cache.affected.push_back(static_cast<std::int32_t>(around));
                           }
                       });
    }
    cache.dirty.clear();
    for (const std::int32_t cell : cache.affected) {
        cache.isAffected[static_cast<std::size_t>(cell)] = 0;
        const std::int32_t row = cell / width;
        const std::int32_t col = cell % width;
        if (SpotState* state = StateOf(*grid, row, col)) {
            GetHiddenColoredNeighbors(
                *board->spots[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)], *state,
                color);
        }
    }
    cache.affected.clear();
    Vars::SetSpotStates(grid);
}

// ---- saved progress and start highlights -------------------------------------------------

void BoardController::CorrectSpotClicked(const SpotData& spot) {
    clickedSpots.push_back(spot.row);
    clickedSpots.push_back(spot.col);
    Skein::DataStore::Instance().Set(LevelDataPaths::LEVEL_PROGRESS,
                                     SerializedClickedSpots(clickedSpots));
}

std::string BoardController::SerializedClickedSpots(const std::vector<std::int32_t>& spots) {
    std::string text;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        if (i > 0) {
            text += ',';
        }
        text += std::to_string(spots[i]);
    }
    return text;
}

std::vector<std::int32_t> BoardController::DeserializeClickedSpots(
    const std::string& serializedSpots, bool* damaged) {
    std::vector<std::int32_t> numbers;
    if (damaged) {
        *damaged = false;
    }
    if (serializedSpots.empty()) {
        return numbers;
    }
    std::size_t start = 0;
    while (start <= serializedSpots.size()) {
        const std::size_t end = std::min(serializedSpots.find(',', start), serializedSpots.size());
        const auto number = Skein::TextForms::ParseInteger(
            std::string_view(serializedSpots).substr(start, end - start));
        if (!number || *number < INT32_MIN || *number > INT32_MAX) {
            if (damaged) {
                *damaged = true;
            }
            return {};
        }
        numbers.push_back(static_cast<std::int32_t>(*number));
        start = end + 1;
    }
    if (numbers.size() % 2 != 0) {
        numbers.pop_back();
    }
    return numbers;
}

void BoardController::SaveLevelProgressID(std::int32_t level) {
    Skein::DataStore::Instance().Set(LevelDataPaths::LEVEL_PROGRESS_ID, level);
}

void BoardController::ClearClickedSpots() {
    clickedSpots.clear();
    Skein::DataStore::Instance().Set(LevelDataPaths::LEVEL_PROGRESS, std::string());
}

void BoardController::RestoreClickedSpots() {
    const std::string saved =
        Skein::DataStore::Instance().Get<std::string>(LevelDataPaths::LEVEL_PROGRESS);
    bool damaged = false;
    std::vector<std::int32_t> spots = DeserializeClickedSpots(saved, &damaged);
    bool cleaned = damaged;
    if (damaged) {
        engine::Services::Console().Warning("The saved progress \"" + saved +
                                            "\" is not a list of numbers; it was discarded");
    }
    // Only pairs that name a spot of this board can be replayed.
    const std::shared_ptr<BoardState> board = Vars::Board();
    std::vector<std::int32_t> kept;
    for (std::size_t i = 0; i + 1 < spots.size(); i += 2) {
        const std::int32_t row = spots[i];
        const std::int32_t col = spots[i + 1];
        if (row < 0 || col < 0 || row >= board->Height() ||
            static_cast<std::size_t>(col) >= board->spots[static_cast<std::size_t>(row)].size()) {
            engine::Services::Console().Warning("The saved guess at row " + std::to_string(row) +
                                                ", column " + std::to_string(col) +
                                                " lies outside the board; it was skipped");
            cleaned = true;
            continue;
        }
        kept.push_back(row);
        kept.push_back(col);
    }
    clickedSpots = kept;
    if (cleaned) {
        Skein::DataStore::Instance().Set(LevelDataPaths::LEVEL_PROGRESS,
                                         SerializedClickedSpots(clickedSpots));
    }
    for (std::size_t i = 0; i + 1 < kept.size(); i += 2) {
        RestoreSpot(kept[i], kept[i + 1]);
    }
}

void BoardController::RestoreSpot(std::int32_t row, std::int32_t col) {
    const std::shared_ptr<BoardState> board = Vars::Board();
    GuessSpotAsync(*board->spots[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]);
}

void BoardController::SelectSpot(const std::shared_ptr<SpotData>& spot) {
    Skein::DataStore::Instance().SetAndExpand(RuntimeGameDataPaths::SELECTED_SPOT, spot, false, -1);
    HighlightAround(*spot, Vars::GameCurrentTime(),
                    static_cast<double>(Vars::spotOutlineTweenTime));
}

void BoardController::HighlightAround(const SpotData& spot, double time, double timeInc) {
    auto highlights = std::make_shared<std::vector<Highlight>>();
    const std::shared_ptr<BoardState> board = Vars::Board();
    const std::shared_ptr<SpotStateGrid> grid = Vars::SpotStates();
    const BoardState::NeighborBlock block = board->GetInBoundNeighbors(spot);
    for (std::int32_t r = block.lowerRow; r <= block.upperRow; ++r) {
        for (std::int32_t c = block.lowerCol; c <= block.upperCol; ++c) {
            const SpotData& around =
                *board->spots[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (around.isEmpty || IsCorrect(around, *grid)) {
                continue;
            }
            highlights->push_back(Highlight{r, c, time});
            time += timeInc;
        }
    }
    Skein::DataStore::Instance().Set(RuntimeGameDataPaths::HIGHLIGHTS, highlights);
}

void BoardController::ClearHighlights() {
    Skein::DataStore::Instance().Delete(RuntimeGameDataPaths::HIGHLIGHTS);
}

void BoardController::ResetForTests() {
    cache = BoardCache{};
    processingFrames = false;
    currentReveals.clear();
    winBoard.reset();
    clickedSpots.clear();
    revealedNeighbors.clear();
    currentColorRevealedNeighbors.clear();
    cacheWidth = 0;
    cacheHeight = 0;
}
