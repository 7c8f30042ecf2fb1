#pragma once

#include <cstdint>
#include <memory>

#include "Clock.h"

namespace engine {

// The engine's clock readings. `time` and `unscaledTime` are fixed at the start of each
// frame; `realtimeSinceStartup` is read live.
class Time {
public:
    static double time() { return state_.time; }
    static float deltaTime() { return state_.deltaTime; }
    static double unscaledTime() { return state_.unscaledTime; }
    static float unscaledDeltaTime() { return state_.unscaledDeltaTime; }
    static double realtimeSinceStartup();
    static std::int64_t frameCount() { return state_.frameCount; }
    static float timeScale() { return state_.timeScale; }
    static void SetTimeScale(float scale) { state_.timeScale = scale; }

private:
    friend class Engine;
    struct State {
        std::shared_ptr<IClock> clock;
        double start = 0;
        double time = 0;
        float deltaTime = 0;
        double unscaledTime = 0;
        float unscaledDeltaTime = 0;
        std::int64_t frameCount = 0;
        float timeScale = 1;
    };
    static void Reset(std::shared_ptr<IClock> clock);
    // Reads the clock at the start of a frame.
    static void BeginFrame();
    static State state_;
};

}  // namespace engine
