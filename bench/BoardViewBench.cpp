#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/render/gl/GlRenderDevice.h"
#include "game/views/board/BoardPalette.h"
#include "game/views/board/BoardStateWords.h"

#include "MemcpyBaseline.h"
#include "OffscreenWindow.h"

namespace {

constexpr int kSide = 1024;
constexpr std::size_t kBytes = static_cast<std::size_t>(kSide) * kSide * 4;
// Spots a frame of reveals colours at most, each with its 3 x 3 block redrawn.
constexpr int kRevealsPerFrame = 4096;

const std::vector<engine::Color> kColors{
    {0.1f, 0.3f, 0.9f, 1}, {0.9f, 0.2f, 0.1f, 1}, {0.2f, 0.8f, 0.3f, 1}, {0.9f, 0.8f, 0.2f, 1}};

// A 1024 x 1024 board in four colours with a few empty spots, every spot uncovered, and
// the time each coloured spot shows, spread over [0, 1).
struct Board {
    Board() {
        std::mt19937 random(3);
        std::vector<SpotData> spots;
        spots.reserve(static_cast<std::size_t>(kSide) * kSide);
        for (int r = 0; r < kSide; ++r) {
            for (int c = 0; c < kSide; ++c) {
                spots.push_back({random() % 16 == 0, kColors[(r / 8 + c / 8) % 4], r, c});
            }
        }
        board = std::make_shared<BoardState>(Grid<SpotData>(kSide, kSide, std::move(spots)));
        grid = std::make_shared<SpotStateGrid>(kSide, kSide);
        std::uniform_real_distribution<double> at(0.0, 1.0);
        for (const SpotState state : *grid) {
            state.isRevealed = true;
            state.showColor = true;
            state.showColorTime = at(random);
            state.currentColorNeighbors = static_cast<SpotNeighborCount>(random() % 9);
        }
        palette.Rewrite(kColors);
        words.Rebuild(*board, palette);
    }

    std::shared_ptr<BoardState> board;
    std::shared_ptr<SpotStateGrid> grid;
    BoardPalette palette;
    BoardStateWords words;
};

static_assert(kBytes == BenchBaseline::kMemcpyBytes,
              "the ratios are to a copy of the state texture");
using BenchBaseline::Timed;

void BM_StateBytesMemcpy(benchmark::State& state) {
    std::vector<std::uint8_t> from(kBytes, 1);
    std::vector<std::uint8_t> to(kBytes, 0);
    Timed(state, [&] {
        std::memcpy(to.data(), from.data(), kBytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_StateBytesMemcpy)->Unit(benchmark::kMicrosecond);

// Every word, at alternating times, so that about half the coloured spots change look each
// time: the redraw after a level load or a new grid.
void BM_RedrawStateWholeGrid(benchmark::State& state) {
    Board b;
    double now = 0.5;
    Timed(state, [&] {
        now = 1.0 - now;
        benchmark::DoNotOptimize(b.words.RedrawAll(*b.grid, now));
    });
}
BENCHMARK(BM_RedrawStateWholeGrid)->Unit(benchmark::kMicrosecond);

// A frame of reveals: kRevealsPerFrame spots of a flood front (a 64 x 64 patch) colour at
// once with their blocks uncovered; the rules hand on each of those cells once, in no
// particular order. Each frame is another patch.
void BM_RedrawStateAfterAFrameOfReveals(benchmark::State& state) {
    Board b;
    std::mt19937 random(8);
    constexpr int kPatch = 64;
    static_assert(kPatch * kPatch == kRevealsPerFrame);
    std::vector<std::vector<std::int32_t>> frames(16);
    for (auto& cells : frames) {
        const int top = 1 + static_cast<int>(random() % (kSide - kPatch - 2));
        const int left = 1 + static_cast<int>(random() % (kSide - kPatch - 2));
        for (int r = top - 1; r <= top + kPatch; ++r) {
            for (int c = left - 1; c <= left + kPatch; ++c) {
                cells.push_back(r * kSide + c);
            }
        }
        std::shuffle(cells.begin(), cells.end(), random);
    }
    b.words.Redraw(*b.board, b.grid, {}, 0);
    std::size_t frame = 0;
    BenchBaseline::MemcpyStopwatch stopwatch;
    for (auto _ : state) {
        // Untimed: the frame's spots flip between shown and not shown.
        const std::vector<std::int32_t>& cells = frames[frame++ % frames.size()];
        for (const std::int32_t cell : cells) {
            const SpotState spot = (*b.grid)[static_cast<std::size_t>(cell)];
            spot.showColorTime = spot.showColorTime <= 0.5 ? 0.75 : 0.25;
        }
        stopwatch.Measure(
            [&] { benchmark::DoNotOptimize(b.words.Redraw(*b.board, b.grid, cells, 0.5)); });
    }
    state.counters["cells"] = static_cast<double>(frames[0].size());
    stopwatch.Report(state);
}
BENCHMARK(BM_RedrawStateAfterAFrameOfReveals)->Unit(benchmark::kMicrosecond);

// The state texture's upload through OpenGL under SDL's offscreen driver: the whole texture
// and a band of 16 rows. A one-pixel read back after each waits for the upload to finish.
void BM_StateTextureUpload(benchmark::State& state) {
    auto window = BenchBaseline::OpenOffscreenWindow(state);
    if (!window) {
        return;
    }
    {
        engine::GlRenderDevice device;
        const engine::TextureHandle texture =
            device.CreateTexture({kSide, kSide, engine::TextureFilter::Point});
        std::vector<std::uint8_t> bytes(kBytes, 7);
        const int rows = static_cast<int>(state.range(0));
        Timed(state, [&] {
            bytes[0] = static_cast<std::uint8_t>(bytes[0] + 1);
            if (rows == kSide) {
                device.UploadTexture(texture, bytes);
            } else {
                device.UploadTextureRegion(
                    texture, {0, 0, kSide, rows},
                    {bytes.data(), static_cast<std::size_t>(kSide) * rows * 4});
            }
            benchmark::DoNotOptimize(device.ReadPixels({0, 0, 1, 1}));
        });
    }
    window.reset();
}
BENCHMARK(BM_StateTextureUpload)->Arg(kSide)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace
