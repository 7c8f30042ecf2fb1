#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "skeinworks/client/data/DataStore.h"
#include "skeinworks/client/data/Platform.h"

namespace Skein::Testing {

// Records what the store logs, so tests can check warnings and exceptions.
class RecordingLogger final : public ISkeinLogger {
public:
    void Log(std::string_view message) override { logs.emplace_back(message); }
    void Error(std::string_view message) override { errors.emplace_back(message); }
    void Warning(std::string_view message) override { warnings.emplace_back(message); }
    void Exception(std::exception_ptr exception) override {
        exceptions.push_back(DescribeException(exception));
    }

    std::vector<std::string> logs;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    std::vector<std::string> exceptions;
};

// Stands in for an engine component: its liveness token expires when it is destroyed. Like a
// component, it has no base class from the store: the token alone makes it an owner.
class StandInOwner {
public:
    std::weak_ptr<const void> LivenessToken() const { return alive_; }
    void Destroy() { alive_.reset(); }

private:
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

// A fresh store, a recording logger and an unpaused batch for every test.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ListenerTarget::ResetBatch();
        previousLogger_ = Platform::Instance().logger;
        Platform::Instance().logger = logger_;
    }
    void TearDown() override {
        Platform::Instance().logger = previousLogger_;
        ListenerTarget::ResetBatch();
    }

    RecordingLogger& Log() { return *logger_; }

    DataStore store{"test"};

private:
    std::shared_ptr<RecordingLogger> logger_ = std::make_shared<RecordingLogger>();
    std::shared_ptr<ISkeinLogger> previousLogger_;
};

}  // namespace Skein::Testing
