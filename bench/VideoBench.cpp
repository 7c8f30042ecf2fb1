#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/SdlWindow.h"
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

// Times the measured part of each iteration and reports its mean as a share of a frame of
// the game at 60 Hz: "of_60Hz_frame".
class FrameShare {
public:
    template <class Body>
    void Measure(Body&& body) {
        const auto start = std::chrono::steady_clock::now();
        body();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        total_ += took.count();
    }
    void Report(benchmark::State& state) const {
        state.counters["of_60Hz_frame"] =
            total_ / static_cast<double>(state.iterations()) / kFrameOf60Hz;
    }

private:
    double total_ = 0;
};

// One frame of a playing video as the game makes it, through OpenGL under SDL's offscreen
// driver: decoded and converted to RGBA (on the video's worker in the game), then copied
// into the video's texture and uploaded (on the main thread). With argument 1 only the
// main thread's part is measured. A one-pixel read back after each waits for the upload.
void BM_VideoFrame(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    auto window = engine::SdlWindow::Open(
        {.title = "bench", .width = 16, .height = 16, .hidden = true}, error);
    if (!window) {
        state.SkipWithError(("no OpenGL context: " + error).c_str());
        return;
    }
    const bool uploadOnly = state.range(0) == 1;
    const std::shared_ptr<const std::string> bytes = Celebration();
    {
        engine::GlRenderDevice device;
        engine::Texture2D texture(kSize, kSize, engine::TextureSettings{});
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kSize) * kSize * 4);
        std::unique_ptr<engine::VideoReader> reader;
        FrameShare share;
        double time = 0;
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
            share.Measure([&] {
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
        share.Report(state);
    }
    window.reset();
}
BENCHMARK(BM_VideoFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// What Play does before it returns besides the first frame: the clip is checked as it loads
// (every packet read), and its sound decoded and converted the first time it plays.
void BM_VideoLoadAndSound(benchmark::State& state) {
    const std::shared_ptr<const std::string> bytes = Celebration();
    FrameShare share;
    for (auto _ : state) {
        share.Measure([&] {
            std::optional<engine::VideoClip> clip = engine::VideoClip::FromBytes("bench", *bytes);
            benchmark::DoNotOptimize(clip->Sound());
        });
    }
    share.Report(state);
}
BENCHMARK(BM_VideoLoadAndSound)->Unit(benchmark::kMillisecond);

}  // namespace
