/*
 * Checks scene start-up and the small scene helpers of Sys on the test engine. Scenes are builder
 * functions in a build list, and a LoadScene request is carried out by a following Frame, so the
 * tests step frames before they look at the result. The kept object must survive scene changes as
 * one instance, and a restart must rebuild the active scene without touching game values. The last
 * two tests cover rotation and finding the object under the pointer.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/GameTestSupport.h"
#include "game/controllers/Loader.h"
#include "game/controllers/StateInitSingletons.h"
#include "game/controllers/Sys.h"
#include "game/controllers/audio/AudioController.h"
#include "game/model/StoredVariable.h"
#include "game/model/Vars.h"
#include "skeinworks/client/data/DataStore.h"

namespace {

using engine::GameObject;
using engine::SceneManager;

using StartUp = GameTesting::GameTest;

// The kept object as the menu scene holds it, with a sound table whose one sound is missing:
// each controller that gets as far as loading its sounds logs an error.
void BuildKeptObject() {
    GameObject* kept = GameObject::Create("State");
    kept->AddComponent<StateInitSingletons>();
    kept->AddComponent<Vars>();
    auto* audio = kept->AddComponent<AudioController>();
    audio->sounds.push_back({.name = "missing", .clip = std::nullopt, .volume = 1, .source = {}});
    audio->clipFolder = "NoSounds/";
}

TEST_F(StartUp, TheBootSceneMovesOnAndTheKeptObjectLivesOnceForTheRun) {
    // The order of this list matters: Loader moves on to index 1, which is "game" here, while
    // "Boot" itself sits at index 2.
    SceneManager::SetBuildList({
        {"Intro", [] { BuildKeptObject(); }},
        {"game", [] { GameObject::Create("board"); }},
        {"Boot", [] { GameObject::Create("boot")->AddComponent<Loader>(); }},
    });
    SceneManager::LoadScene("Boot");
    Frame();
    // One frame brings in the boot scene, and a second is needed for the load that Loader asks
    // for.
    Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "game") << "the boot loads index 1";

    SceneManager::LoadScene("Intro");
    Frame();
    const engine::Ref<StateInitSingletons> first = StateInitSingletons::Instance;
    ASSERT_TRUE(first);
    // Registration ran once for the kept object, so the registry holds as many entries as Vars
    // declares.
    EXPECT_EQ(StoredVariable::storedVariables().size(), Vars::StoredVariables.size());
    EXPECT_EQ(console->Count(engine::LogLevel::Error), 1) << "the kept sounds were loaded";
    // Cleared so that the check for an empty console at the end sees just what the second copy
    // logs.
    console->Clear();

    SceneManager::LoadScene("game");
    Frame();
    // The builder of "Intro" runs again and makes a second "State" object with the same
    // components. That copy has to go before it registers its variables or loads its sounds, which
    // would log the missing sound once more.
    SceneManager::LoadScene("Intro");
    Frame();
    EXPECT_EQ(StateInitSingletons::Instance, first);
    std::size_t states = 0;
    for (GameObject* root : engine::World::Instance().RootObjects()) {
        states += root->name() == "State" ? 1 : 0;
    }
    EXPECT_EQ(states, 1u) << "the copy in the reloaded scene is gone";
    EXPECT_TRUE(console->Lines().empty()) << "the copy registered and loaded nothing";
}

TEST_F(StartUp, RestartingReloadsTheActiveSceneAndKeepsTheStore) {
    int builds = 0;
    SceneManager::SetBuildList({{"Intro", [] {}}, {"game", [&builds] { ++builds; }}});
    SceneManager::LoadScene("game");
    Frame();
    Vars::Level = 7;
    Vars::SetScore(55);
    // The first load made one build, so a count of 2 shows that the restart ran the builder again
    // rather than keeping the old objects.
    Sys::RestartScene();
    Frame();
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "game");
    EXPECT_EQ(Vars::Level, 7);
    EXPECT_EQ(Vars::Score(), 55);
}

TEST_F(StartUp, SetAnglesKeepsTheAngleAboutX) {
    GameObject* sprite = GameObject::Create("sprite");
    sprite->transform().SetEulerAngles({10, 20, 30});
    // The two numbers are the angles about y and z. The 10 degrees about x are read back from the
    // object and stay.
    Sys::SetAngles(*sprite, 90, 0);
    const engine::Vector3 angles = sprite->transform().eulerAngles();
    EXPECT_NEAR(angles.x, 10, 1e-3);
    EXPECT_NEAR(angles.y, 90, 1e-3);
    EXPECT_NEAR(angles.z, 0, 1e-3);
}

TEST_F(StartUp, MouseOverComparesNamesOfTheFirstObjectHit) {
    engine::Screen::Set(800, 600, 96);
    GameObject* camera = GameObject::Create("camera");
    camera->SetTag(engine::Camera::kMainCameraTag);
    camera->AddComponent<engine::Camera>();
    camera->transform().SetPosition({0, 0, -10});
    auto place = [](const char* name, float z) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition({0, 0, z});
        object->AddComponent<engine::SphereCollider>();
        return object;
    };
    GameObject* front = place("ball", 0);
    GameObject* behind = place("target", 5);
    // The twin has no collider and can't be hit itself. It counts as under the pointer because the
    // object that is hit has the same name.
    GameObject* twin = GameObject::Create("ball");
    // (400, 300) is the middle of the 800 by 600 screen, so the ray runs along the z axis from the
    // camera at -10. It meets the ball at 0 before the target at 5.
    engine::Input::Push(engine::InputEvent::MouseMotion({400, 300}));
    engine::Input::BeginFrame();
    EXPECT_TRUE(Sys::IsMouseOver(*twin)) << "another object of the same name counts";
    EXPECT_TRUE(Sys::IsMouseOver(*front));
    EXPECT_FALSE(Sys::IsMouseOver(*behind)) << "hidden behind the first object hit";
    // Near a corner of the screen the ray passes beside both spheres.
    engine::Input::Push(engine::InputEvent::MouseMotion({10, 10}));
    engine::Input::BeginFrame();
    EXPECT_FALSE(Sys::IsMouseOver(*front)) << "nothing under the pointer";
}

}  // namespace
