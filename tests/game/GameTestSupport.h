#pragma once

#include <memory>

#include "EngineTestSupport.h"
#include "engine/services/MemoryConsole.h"
#include "engine/services/MemoryResources.h"
#include "engine/services/MemoryStoredSettings.h"
#include "engine/services/Services.h"
#include "engine/services/TestApplication.h"
#include "engine/services/TestScreen.h"
#include "game/model/StoredVariable.h"
#include "skeinworks/client/data/DataStore.h"

namespace GameTesting {

// Owns test listeners on the game's store: they are dead once it goes.
class ListenerScope final : public Skein::IListenerOwner {
public:
    std::weak_ptr<const void> LivenessToken() const override { return alive_; }

private:
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

// The game at the start of a run: a fresh engine on a manual clock, the test services (a
// windowed screen among them), an empty default store and no stored-settings mirror.
class GameTest : public engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Services::SetStoredSettings(settings);
        engine::Services::SetApplication(application);
        engine::Services::SetConsole(console);
        engine::Services::SetResources(resources);
        engine::Services::SetScreen(testScreen);
        Skein::DataStore::Instance().Clear();
    }
    void TearDown() override {
        StoredVariable::ForgetAllForTests();
        Skein::DataStore::Instance().Clear();
        EngineTest::TearDown();
        engine::Services::Reset();
    }

    std::shared_ptr<engine::MemoryStoredSettings> settings =
        std::make_shared<engine::MemoryStoredSettings>();
    std::shared_ptr<engine::TestApplication> application =
        std::make_shared<engine::TestApplication>();
    std::shared_ptr<engine::MemoryConsole> console = std::make_shared<engine::MemoryConsole>();
    std::shared_ptr<engine::MemoryResources> resources =
        std::make_shared<engine::MemoryResources>();
    std::shared_ptr<engine::TestScreen> testScreen = std::make_shared<engine::TestScreen>();
};

}  // namespace GameTesting
