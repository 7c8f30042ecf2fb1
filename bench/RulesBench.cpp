#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/services/MemoryConsole.h"
#include "engine/services/Services.h"
#include "game/controllers/BoardController.h"
#include "game/controllers/SpotRevealTracker.h"
#include "game/controllers/level/LevelVO.h"
#include "game/model/Vars.h"
#include "skeinworks/client/data/DataStore.h"

namespace {

const engine::Color kBlue{0.1f, 0.3f, 0.9f, 1};
const engine::Color kRed{0.9f, 0.2f, 0.1f, 1};

// A square board in two colours: blue everywhere but a red diagonal band, every spot
// uncovered and none coloured, stored as the level in play.
void StoreBoard(int size) {
    auto board = std::make_shared<BoardState>();
    board->spots.assign(static_cast<std::size_t>(size), {});
    auto grid = std::make_shared<SpotStateGrid>(static_cast<std::size_t>(size));
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            auto spot = std::make_shared<SpotData>();
            spot->row = r;
            spot->col = c;
            spot->color = (r + c) % 97 == 0 ? kRed : kBlue;
            board->spots[static_cast<std::size_t>(r)].push_back(spot);
            auto state = std::make_shared<SpotState>();
            state->isRevealed = true;
            (*grid)[static_cast<std::size_t>(r)].push_back(state);
        }
    }
    Vars::SetBoard(board);
    Vars::SetSpotStates(grid);
}

void Prepare() {
    static const bool once = [] {
        engine::Services::SetConsole(std::make_shared<engine::MemoryConsole>());
        return true;
    }();
    (void)once;
    engine::Engine::Instance().Reset(std::make_shared<engine::ManualClock>());
    Skein::DataStore::Instance().Clear();
    BoardController::ResetForTests();
    SpotRevealTracker::ResetForTests();
    Vars::SetCurrentTutorialStep(TutorialSteps::complete);
    Vars::SetPostTutorialSelect(true);
    Vars::SetPostTutorialReveal(true);
    Vars::SetColorSelected(kBlue);
}

// A board as the level build leaves it: stored, with its hints for the selected colour. The
// routines of the previous board are gone with a fresh engine.
void StartLevel(int size) {
    engine::Engine::Instance().Reset(std::make_shared<engine::ManualClock>());
    StoreBoard(size);
    BoardController::ResetForTests();
    BoardController::ShowHintsForColor(kBlue);
}

// The guess that starts a board-wide flood: its first frame of waves (4096 spots), the grid
// stored again, the neighbour counts and hints brought up to date.
void RevealFrame(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    Prepare();
    for (auto _ : state) {
        state.PauseTiming();
        StartLevel(size);
        state.ResumeTiming();
        benchmark::DoNotOptimize(BoardController::GuessSpot(size / 2, size / 2 + 1));
    }
}
BENCHMARK(RevealFrame)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond)->Iterations(20);

// A later frame of the same flood, the whole engine frame included.
void FloodFrame(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    Prepare();
    for (auto _ : state) {
        state.PauseTiming();
        StartLevel(size);
        BoardController::GuessSpot(size / 2, size / 2 + 1);
        state.ResumeTiming();
        engine::Engine::Instance().Frame();
    }
}
BENCHMARK(FloodFrame)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond)->Iterations(20);

// The counts and hints of the whole board, as a change of the selected colour computes them.
void NeighbourCounts(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    Prepare();
    StoreBoard(size);
    for (auto _ : state) {
        BoardController::ShowHintsForColor(kBlue);
    }
}
BENCHMARK(NeighbourCounts)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

// The completion check over a complete board: the first check walks every spot, later ones
// read the count the rules keep.
void CompletionCheck(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    Prepare();
    StoreBoard(size);
    for (auto& row : *Vars::SpotStates()) {
        for (auto& spot : row) {
            spot->showColor = true;
        }
    }
    for (auto _ : state) {
        BoardController::ResetForTests();
        benchmark::DoNotOptimize(BoardController::GetIsComplete());
    }
}
BENCHMARK(CompletionCheck)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

// The palette of a square picture in which every pixel has a colour of its own: the worst
// case of a level picture's colour collection.
void PictureWithEveryColour(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    engine::RgbaImage image;
    image.width = size;
    image.height = size;
    for (int i = 0; i < size * size; ++i) {
        image.bytes.insert(image.bytes.end(),
                           {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8),
                            static_cast<std::uint8_t>(i >> 16), 200});
    }
    for (auto _ : state) {
        LevelVO level(size, size);
        level.SetTexture(image);
        benchmark::DoNotOptimize(level.colorPalette->size());
    }
}
BENCHMARK(PictureWithEveryColour)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace
