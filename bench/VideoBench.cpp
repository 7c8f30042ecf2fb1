#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "MemcpyBaseline.h"
#include "OffscreenWindow.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlRenderDevice.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoReader.h"

namespace {

constexpr double kFrameOf60Hz = 1.0 / 60.0;
constexpr int kSize = 320;

std::shared_ptr<const std::string> Celebration() {
    std::ifstream in(
        std::string(TINTWAVE_ASSETS_DIR) + "/TockCelebrations/Brindle_Tock_Celebration_01.webm",
        std::ios::binary);
    return std::make_shared<const std::string>(std::istreambuf_iterator<char>(in),
                                               std::istreambuf_iterator<char>());
}

// The mean of the measured parts as a share of a frame of the game at 60 Hz.
void ReportFrameShare(benchmark::State& state, const BenchBaseline::Stopwatch& stopwatch) {
    state.counters["of_60Hz_frame"] = stopwatch.MeanSeconds(state) / kFrameOf60Hz;
}

// One frame of a playing video as the game makes it, through OpenGL under SDL's offscreen
// driver: decoded and converted to RGBA (on the video's worker in the game), then copied
// into the video's texture and uploaded (on the main thread). With argument 1 only the
// main thread's part is measured. A one-pixel read back after each waits for the upload.
void BM_VideoFrame(benchmark::State& state) {
    auto window = BenchBaseline::OpenOffscreenWindow(state);
    if (!window) {
        return;
    }
    const bool uploadOnly = state.range(0) == 1;
    const std::shared_ptr<const std::string> bytes = Celebration();
    {
        engine::GlRenderDevice device;
        engine::Texture2D texture(kSize, kSize, engine::TextureSettings{});
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kSize) * kSize * 4);
        std::unique_ptr<engine::VideoReader> reader;
        BenchBaseline::Stopwatch stopwatch;
        double time = 0;
        std::string error;
        for (auto _ : state) {
            // A new reader at the start and the end of the video, outside the measure.
            if (!reader) {
                reader = engine::VideoReader::Open(bytes).Value();
            }
            bool decoded = true;
            const auto decode = [&] {
                decoded = reader->NextFrame(rgba, kSize, kSize, time, error);
            };
            if (uploadOnly) {
                decode();
            }
            stopwatch.Measure([&] {
                if (!uploadOnly) {
                    decode();
                }
                std::copy(rgba.begin(), rgba.end(), texture.pixels().begin());
                texture.Apply();
                texture.Prepare(device);
                benchmark::DoNotOptimize(device.ReadPixels({0, 0, 1, 1}));
            });
            if (!decoded) {
                reader.reset();
            }
        }
        ReportFrameShare(state, stopwatch);
    }
    window.reset();
}
BENCHMARK(BM_VideoFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// What Play does before it returns besides the first frame: the clip is checked as it loads
// (every packet read), and its sound decoded and converted the first time it plays.
void BM_VideoLoadAndSound(benchmark::State& state) {
    const std::shared_ptr<const std::string> bytes = Celebration();
    BenchBaseline::Stopwatch stopwatch;
    for (auto _ : state) {
        stopwatch.Measure([&] {
            std::optional<engine::VideoClip> clip = engine::VideoClip::FromBytes("bench", *bytes);
            benchmark::DoNotOptimize(clip->Sound());
        });
    }
    ReportFrameShare(state, stopwatch);
}
BENCHMARK(BM_VideoLoadAndSound)->Unit(benchmark::kMillisecond);

}  // namespace
