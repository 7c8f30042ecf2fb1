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
#include "skeinworks/client/data/Platform.h"

namespace engine::Testing {

// Everything the behaviours under test did, in order.
inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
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

class SilentLogger final : public Skein::ISkeinLogger {
public:
    void Log(std::string_view) override {}
    void Error(std::string_view message) override { errors.emplace_back(message); }
    void Warning(std::string_view message) override { warnings.emplace_back(message); }
    void Exception(std::exception_ptr error) override {
        exceptions.push_back(Skein::DescribeException(error));
    }
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    std::vector<std::string> exceptions;
};

// A fresh engine on a manual clock, an empty build list and an empty call log per test.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousLogger_ = Skein::Platform::Instance().logger;
        Skein::Platform::Instance().logger = logger;
        Engine::Instance().Reset(clock);
        SceneManager::SetBuildList({});
        Calls().clear();
    }
    void TearDown() override {
        Engine::Instance().Reset(std::make_shared<ManualClock>());
        SceneManager::SetBuildList({});
        Skein::Platform::Instance().logger = previousLogger_;
    }

    // Advances the clock, then runs one frame.
    void Frame(double seconds = 0.1) {
        clock->Advance(seconds);
        Engine::Instance().Frame();
    }

    std::vector<std::string> TakeCalls() {
        auto calls = std::move(Calls());
        Calls().clear();
        return calls;
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<SilentLogger> logger = std::make_shared<SilentLogger>();

private:
    std::shared_ptr<Skein::ISkeinLogger> previousLogger_;
};

using Lines = std::vector<std::string>;

}  // namespace engine::Testing
