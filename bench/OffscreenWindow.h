#pragma once

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <memory>
#include <string>

#include "engine/platform/SdlWindow.h"

namespace BenchBaseline {

// A small hidden window of SDL's offscreen driver with its OpenGL context, for the benchmarks
// that draw; null, with the benchmark skipped and the reason given, when there is none.
inline std::unique_ptr<engine::SdlWindow> OpenOffscreenWindow(benchmark::State& state) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    auto window = engine::SdlWindow::Open(
        {.title = "bench", .width = 16, .height = 16, .hidden = true}, error);
    if (!window) {
        state.SkipWithError(("no OpenGL context: " + error).c_str());
    }
    return window;
}

}  // namespace BenchBaseline
