/*
 * Gives engine tests a fixture that starts from a reset engine and moves time by hand, and one
 * shared log of lines. Behaviours under test append to the log while a frame or a call runs; the
 * test then takes the lines and compares them. Log and engine are both process-wide, so SetUp has
 * to bring them back to a known state before each test.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/services/IConsole.h"
#include "engine/services/Services.h"

namespace engine::Testing {

// Everything the behaviours under test did, in order.
inline std::vector<std::string>& Calls() {
    // A static local of an inline function is one object across all test sources, so their lines
    // land in the same list.
    static std::vector<std::string> calls;
    return calls;
}
inline void Note(const std::string& line) {
    Calls().push_back(line);
}

// Logs each callback as "<tag> <callback>".
class Recorder : public Behaviour {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    const std::string& tag() const { return tag_; }

protected:
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    void Log(const char* callback) { Calls().push_back(tag_ + " " + callback); }
    std::string tag_;
};

// Keeps what the engine logged, by level.
class SilentLogger final : public IConsole {
public:
    void Write(LogLevel level, std::string_view message) override {
        switch (level) {
            // Dropped: no list keeps this level.
            case LogLevel::Info:
                break;
            case LogLevel::Warning:
                warnings.emplace_back(message);
                break;
            case LogLevel::Error:
                errors.emplace_back(message);
                break;
            case LogLevel::Exception:
                exceptions.emplace_back(message);
                break;
        }
    }
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    std::vector<std::string> exceptions;
};

// A fresh engine on a manual clock, an empty build list and an empty call log per test.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the reset, so that messages logged by the reset reach this logger. The call
        // log is cleared last, because objects destroyed by the reset may still add lines.
        Services::SetConsole(logger);
        Engine::Instance().Reset(clock);
        SceneManager::SetBuildList({});
        Calls().clear();
    }
    void TearDown() override {
        // Destroys leftover objects while the fixture's members still exist, since their callbacks
        // may point into them.
        Engine::Instance().Reset(std::make_shared<ManualClock>());
        SceneManager::SetBuildList({});
        Services::SetConsole(nullptr);
    }

    // Advances the clock, then runs one frame.
    void Frame(double seconds = 0.1) {
        clock->Advance(seconds);
        Engine::Instance().Frame();
    }

    std::vector<std::string> TakeCalls() {
        auto calls = std::move(Calls());
        // A moved-from vector has no specified content, so it is emptied explicitly.
        Calls().clear();
        return calls;
    }

    // The engine is given this same clock. A test that replaces it must pass the new one to Reset,
    // or Frame() advances a clock the engine does not read.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<SilentLogger> logger = std::make_shared<SilentLogger>();
};

using Lines = std::vector<std::string>;

}  // namespace engine::Testing
