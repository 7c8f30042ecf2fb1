#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/MemoryConsole.h"
#include "engine/platform/MemoryResources.h"
#include "engine/platform/MemoryStoredSettings.h"
#include "engine/platform/Services.h"
#include "engine/platform/TestApplication.h"
#include "game/model/StoredVariable.h"
#include "skeinworks/client/data/DataStore.h"

namespace ContentTesting {

using Texts = std::vector<std::string>;

// Owns test listeners on a store.
class ListenerScope final : public Skein::IListenerOwner {
public:
    std::weak_ptr<const void> LivenessToken() const override { return alive_; }

private:
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

// Test services, an empty default store, no stored-settings mirror and a fresh engine.
class ContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Instance().Reset(clock);
        engine::Services::SetConsole(console);
        engine::Services::SetResources(resources);
        engine::Services::SetApplication(application);
        engine::Services::SetStoredSettings(settings);
        Skein::DataStore::Instance().Clear();
    }
    void TearDown() override {
        StoredVariable::ForgetAllForTests();
        Skein::DataStore::Instance().Clear();
        engine::Engine::Instance().Reset(std::make_shared<engine::ManualClock>());
        engine::Services::Reset();
    }

    // The messages logged at `level`, in order.
    Texts Logged(engine::LogLevel level) const {
        Texts messages;
        for (const auto& line : console->Lines()) {
            if (line.level == level) {
                messages.push_back(line.message);
            }
        }
        return messages;
    }

    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::shared_ptr<engine::MemoryConsole> console = std::make_shared<engine::MemoryConsole>();
    std::shared_ptr<engine::MemoryResources> resources =
        std::make_shared<engine::MemoryResources>();
    std::shared_ptr<engine::TestApplication> application =
        std::make_shared<engine::TestApplication>();
    std::shared_ptr<engine::MemoryStoredSettings> settings =
        std::make_shared<engine::MemoryStoredSettings>();
};

}  // namespace ContentTesting
