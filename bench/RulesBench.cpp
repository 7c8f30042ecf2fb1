#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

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
    std::vector<SpotData> spots;
    spots.reserve(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            spots.push_back({false, (r + c) % 97 == 0 ? kRed : kBlue, r, c});
        }
    }
    auto grid = std::make_shared<SpotStateGrid>(size, size);
    for (const SpotState state : *grid) {
        state.isRevealed = true;
    }
    Vars::SetBoard(std::make_shared<BoardState>(Grid<SpotData>(size, size, std::move(spots))));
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

// The counts and hints of the whole board as a change of the selected colour computes them:
// every call changes the colour, so every spot's figures change.
void NeighbourCounts(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    Prepare();
    StoreBoard(size);
    bool blue = false;
    for (auto _ : state) {
        blue = !blue;
        BoardController::ShowHintsForColor(blue ? kBlue : kRed);
    }
}
BENCHMARK(NeighbourCounts)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

// The first completion check of a board that the rules coloured whole, the rules' state
// otherwise back to the start of the run.
void CompletionCheck(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    Prepare();
    StoreBoard(size);
    const auto board = Vars::Board();
    const auto grid = Vars::SpotStates();
    for (const SpotData& spot : board->spots) {
        BoardController::SetCorrect(spot, 0, *board, *grid);
    }
    for (auto _ : state) {
        BoardController::ResetForTests();
        benchmark::DoNotOptimize(BoardController::GetIsComplete());
    }
}
BENCHMARK(CompletionCheck)->Arg(256)->Arg(1024)->Unit(benchmark::kNanosecond);

// The baseline the rules are measured against: a copy of 4 MiB, as much memory as the states
// of a 1024 x 1024 board take in four bytes a spot.
void Memcpy4MiB(benchmark::State& state) {
    const std::vector<char> from(std::size_t{4} << 20, 1);
    std::vector<char> to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Memcpy4MiB)->Unit(benchmark::kMillisecond);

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
