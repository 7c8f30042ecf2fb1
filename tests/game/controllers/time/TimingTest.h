#pragma once

#include <functional>
#include <string>
#include <utility>

#include "EngineTestSupport.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "game/controllers/time/TimeController.h"
#include "game/controllers/time/TimeCoroutineRunner.h"

namespace TimingTesting {

using engine::Testing::Lines;
using TimeSpan = TimeController::TimeSpan;

// Notes a line with the frame in which it was written.
inline void Note(const std::string& line) {
    engine::Testing::Calls().push_back(line + " @" + std::to_string(engine::Time::frameCount()));
}

// A game routine: asks for a wait, awaits it, then notes `line`.
inline engine::Task<> NoteAfter(std::function<engine::Task<>()> wait, std::string line) {
    co_await wait();
    Note(line);
}

// Runs an action in its next Update, so a test can ask for waits during a frame's updates.
class UpdateHook : public engine::Behaviour {
public:
    std::function<void()> onNextUpdate;

protected:
    void Update() override {
        if (auto action = std::exchange(onNextUpdate, nullptr)) {
            action();
        }
    }
};

// A fresh engine on a manual clock and no runner. Set-up runs frame 1, which leaves real time
// at 0.5 s.
class TimingTest : public engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TimeCoroutineRunner::Reset();
        hook = engine::GameObject::Create("hook")->AddComponent<UpdateHook>();
        Frame(0.5);
    }
    void TearDown() override {
        EngineTest::TearDown();
        TimeCoroutineRunner::Reset();
    }

    // One frame, `seconds` after the last one, whose updates run `action`.
    void FrameCalling(double seconds, std::function<void()> action) {
        hook->onNextUpdate = std::move(action);
        Frame(seconds);
    }

    static std::size_t RunnerObjects() {
        std::size_t count = 0;
        for (const engine::GameObject* root : engine::World::Instance().RootObjects()) {
            count += root->name() == "CoroutineRunner" ? 1 : 0;
        }
        return count;
    }

    UpdateHook* hook = nullptr;
};

}  // namespace TimingTesting
