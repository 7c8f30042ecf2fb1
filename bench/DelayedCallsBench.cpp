#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/services/MemoryConsole.h"
#include "engine/services/Services.h"

namespace {

constexpr double kFrameSeconds = 0.25;  // exact in binary: every due time falls on a frame
constexpr int kPending = 2000;
constexpr int kDuePerFrame = 40;
constexpr int kFramesAhead = kPending / kDuePerFrame;

// Asks for a call `frames` frames ahead that asks for the next one as it runs, so the pending
// count stays the same from frame to frame.
void Reinvoke(engine::Behaviour& owner, int frames) {
    owner.Invoke("tick", static_cast<float>(kFrameSeconds * frames),
                 [&owner] { Reinvoke(owner, kFramesAhead); });
}

// One frame with 2000 delayed calls pending over 100 behaviours, 40 of them due in it (the
// reveal effects' views waiting to show their colours).
void FrameWithPendingCalls(benchmark::State& state) {
    engine::Services::SetConsole(std::make_shared<engine::MemoryConsole>());
    auto clock = std::make_shared<engine::ManualClock>();
    engine::Engine::Instance().Reset(clock);
    std::vector<engine::Behaviour*> owners;
    for (int i = 0; i < 100; ++i) {
        owners.push_back(engine::GameObject::Create("view")->AddComponent<engine::Behaviour>());
    }
    for (int i = 0; i < kPending; ++i) {
        Reinvoke(*owners[static_cast<std::size_t>(i % 100)], i / kDuePerFrame + 1);
    }
    for (auto _ : state) {
        clock->Advance(kFrameSeconds);
        engine::Engine::Instance().Frame();
    }
    engine::Engine::Instance().Reset(std::make_shared<engine::ManualClock>());
}
BENCHMARK(FrameWithPendingCalls)->Unit(benchmark::kMicrosecond);

}  // namespace
