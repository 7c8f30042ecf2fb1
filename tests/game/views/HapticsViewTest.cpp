#include "game/views/HapticsView.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/haptics/HapticReceiver.h"
#include "engine/haptics/Haptics.h"
#include "engine/haptics/TestHaptics.h"
#include "game/GameTestSupport.h"
#include "game/buttons/DisableHapticsButton.h"
#include "game/model/ControlsDataPaths.h"
#include "game/model/Vars.h"

namespace {

using engine::HapticPreset;

// A kept object with the receiver and the view, as the game places them, over two scenes;
// the presets that reach the device are recorded.
class HapticsViewTest : public GameTesting::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        auto recorder = std::make_unique<engine::TestHaptics>();
        played = recorder.get();
        engine::Haptics::Install(std::move(recorder));
        engine::SceneManager::SetBuildList({{"first", [] {}}, {"second", [] {}}});
    }
    void TearDown() override {
        engine::Haptics::Install(nullptr);
        GameTest::TearDown();
    }

    void MakeKeptObject() {
        engine::World& world = engine::World::Instance();
        world.BeginConstruction();
        engine::GameObject* kept = engine::GameObject::Create("State");
        world.DontDestroyOnLoad(kept);
        receiver = kept->AddComponent<engine::HapticReceiver>();
        view = kept->AddComponent<HapticsView>();
        button = kept->AddComponent<DisableHapticsButton>();
        world.EndConstruction();
    }

    void LoadScene(int index) {
        engine::SceneManager::LoadScene(index);
        Frame();
    }

    // Whether a preset played now reaches the device.
    bool Heard() {
        const std::size_t before = played->played.size();
        engine::Haptics::Play(HapticPreset::LightImpact);
        return played->played.size() > before;
    }

    engine::TestHaptics* played = nullptr;
    engine::HapticReceiver* receiver = nullptr;
    HapticsView* view = nullptr;
    DisableHapticsButton* button = nullptr;
};

TEST_F(HapticsViewTest, ASwitchStoredOffSilencesHapticsFromTheStartAndAfterASceneLoad) {
    // As the stored settings give it: text, until something writes a typed value.
    Skein::DataStore::Instance().Set(ControlsDataPaths::HAPTICS_DISABLED, "True");
    MakeKeptObject();
    EXPECT_EQ(view->hapticReceiver, receiver);
    EXPECT_FALSE(receiver->hapticsEnabled);
    EXPECT_FALSE(Heard());
    LoadScene(1);
    EXPECT_FALSE(receiver->hapticsEnabled);
    EXPECT_FALSE(Heard());
}

TEST_F(HapticsViewTest, TheButtonSwitchesHapticsOffAndOnAtOnce) {
    MakeKeptObject();
    EXPECT_TRUE(Heard());
    button->Mute();
    EXPECT_TRUE(Vars::HapticsDisabled());
    EXPECT_FALSE(receiver->hapticsEnabled);
    EXPECT_FALSE(Heard());
    button->Unmute();
    EXPECT_FALSE(Vars::HapticsDisabled());
    EXPECT_TRUE(Heard());
}

// Disabled, the view no longer reapplies the flag after a scene load, but still follows
// every change of it.
TEST_F(HapticsViewTest, ADisabledViewFollowsTheFlagButNotSceneLoads) {
    MakeKeptObject();
    view->SetEnabled(false);
    receiver->hapticsEnabled = false;  // switched by something else
    LoadScene(1);
    EXPECT_FALSE(receiver->hapticsEnabled) << "not reapplied";
    button->Unmute();
    EXPECT_TRUE(receiver->hapticsEnabled);
    button->Mute();
    EXPECT_FALSE(receiver->hapticsEnabled);

    view->SetEnabled(true);
    receiver->hapticsEnabled = true;
    LoadScene(0);
    EXPECT_FALSE(receiver->hapticsEnabled) << "enabled again, it reapplies after a load";
}

TEST_F(HapticsViewTest, AReceiverThatIsGoneNoLongerSilencesHaptics) {
    MakeKeptObject();
    button->Mute();
    EXPECT_FALSE(Heard());
    engine::World::Instance().DestroyImmediate(receiver);
    EXPECT_TRUE(Heard());
    button->Unmute();  // the view without its receiver: nothing to switch
}

}  // namespace
