/*
 * Drives small scene components with mouse events and plain frames, then checks what each leaves
 * behind, such as a log line, a play count, an angle or a destroyed object. One Send advances one
 * frame, so the expected angles follow from the number of calls. The cases share the fixture's
 * world, selection, pointer and play count, which the loop puts back between them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BoardInputTestSupport.h"
#include "engine/physics/Collider.h"
#include "game/model/Vars.h"
#include "game/views/MatrixObjView.h"
#include "game/views/MatrixObjsView.h"
#include "game/views/SphereView.h"
#include "game/views/SpriteView.h"
#include "game/views/TestPointer.h"
#include "skeinworks/ui/TestClickUI.h"

namespace {

using BoardInputTesting::BoardInputTest;
using engine::GameObject;
using engine::InputEvent;
using engine::MouseButton;
using engine::Vector3;

// The scene-trial components on a box in front of the middle of the screen, over the headless
// board of the pointer tests (its cameras, event system and raycasters).
class TestBehaviours : public BoardInputTest {
protected:
    // Components join in the order of the template arguments, after the collider. Position and
    // size are set before construction ends, so they are in place by then.
    template <class... Components>
    GameObject* Box(const char* name) {
        engine::World& world = engine::World::Instance();
        world.BeginConstruction();
        GameObject* box = GameObject::Create(name);
        box->transform().SetPosition({8, -8, -1});
        box->AddComponent<engine::BoxCollider>()->size = {4, 4, 1};
        (box->AddComponent<Components>(), ...);
        world.EndConstruction();
        return box;
    }
    // Press and release go in separate Sends, so a click spans two frames.
    void Click() {
        Send({InputEvent::MouseButtonDown(MouseButton::Left, kMiddle)});
        Send({InputEvent::MouseButtonUp(MouseButton::Left, kMiddle)});
    }
    // Compares whole messages over all lines logged so far, earlier cases' included.
    bool Logged(const std::string& message) const {
        for (const auto& line : console->Lines()) {
            if (line.message == message) {
                return true;
            }
        }
        return false;
    }
    static void ExpectAngles(const GameObject& box, Vector3 expected) {
        const Vector3 angles = box.transform().eulerAngles();
        EXPECT_NEAR(angles.x, expected.x, 1e-3f);
        EXPECT_NEAR(angles.y, expected.y, 1e-3f);
        EXPECT_NEAR(angles.z, expected.z, 1e-3f);
    }
    // Counts the plays of the box's TestPointer.
    int plays = 0;
    // The box must already carry a TestPointer, since the lookup's result is used unchecked.
    void CountPlays(GameObject& box) {
        auto* player = box.AddComponent<engine::FeedbackPlayer>();
        player->onPlay.Add([this] { ++plays; });
        box.GetComponent<TestPointer>()->MyPlayer = player;
    }
};

TEST_F(TestBehaviours, EachDoesWhatItIsForAndNoMore) {
    const struct {
        const char* name;
        std::function<void()> run;
    } cases[] = {
        {"a click on the click tester logs its object's name",
         [&] {
             Box<Tessaro::UI::TestClickUI>("Clickable");
             Click();
             EXPECT_TRUE(Logged("Element clicked: Clickable"));
         }},
        {"the pointer tester plays as the mouse enters its object",
         [&] {
             GameObject* box = Box<TestPointer>("Pointer");
             CountPlays(*box);
             Send({InputEvent::MouseMotion({10, 10})});
             EXPECT_EQ(plays, 0);
             Send({InputEvent::MouseMotion(kMiddle)});
             // Still inside the box, so this motion adds no play: entering counts, moving does
             // not.
             Send({InputEvent::MouseMotion(kMiddle + engine::Vector2{1, 0})});
             EXPECT_EQ(plays, 1);
         }},
        {"the pointer tester plays once each time its object becomes selected",
         [&] {
             GameObject* box = Box<TestPointer>("Selected");
             CountPlays(*box);
             eventSystem.SetSelectedGameObject(box);
             Send({});
             Send({});
             EXPECT_EQ(plays, 1);
             // The frame with nothing selected makes the second selection a change again, so the
             // total is 1 + 1 = 2.
             eventSystem.SetSelectedGameObject(nullptr);
             Send({});
             eventSystem.SetSelectedGameObject(box);
             Send({});
             EXPECT_EQ(plays, 2);
         }},
        {"the sprite turns by 2 degrees about y and 5 about z each frame",
         [&] {
             GameObject* box = Box<SpriteView>("Sprite");
             Send({});
             Send({});
             Send({});
             ExpectAngles(*box, {0, 6, 15});
         }},
        {"a click on the sprite turns it back before the frame's turn",
         [&] {
             GameObject* box = Box<SpriteView>("Sprite");
             Send({});
             Send({});
             Send({InputEvent::MouseButtonDown(MouseButton::Left, kMiddle)});
             // Two frames had reached (0, 4, 10). The press leaves (0, 0, 100) and the same
             // frame's turn adds 2 and 5. The release below only adds one more turn.
             ExpectAngles(*box, {0, 2, 105});
             Send({InputEvent::MouseButtonUp(MouseButton::Left, kMiddle)});
             ExpectAngles(*box, {0, 4, 110});
         }},
        {"a click beside the sprite does not",
         [&] {
             GameObject* box = Box<SpriteView>("Sprite");
             Send({});
             Send({InputEvent::MouseButtonDown(MouseButton::Left, {10, 10})});
             ExpectAngles(*box, {0, 4, 10});
         }},
        {"the sprite's button call destroys its object",
         [&] {
             // A Ref reads as null once its object is gone, which a raw pointer could not show.
             engine::Ref<GameObject> box = Box<SpriteView>("Sprite");
             box->GetComponent<SpriteView>()->clickkkk();
             Send({});
             EXPECT_EQ(box.get(), nullptr);
         }},
        {"the sphere's look under the mouse changes nothing",
         [&] {
             GameObject* box = Box<SphereView, MatrixObjView>("Sphere");
             Click();
             ExpectAngles(*box, {0, 0, 0});
             EXPECT_EQ(box->transform().position(), Vector3(8, -8, -1));
         }},
        {"the matrix holder keeps its object in its slot",
         [&] {
             GameObject* box = Box<MatrixObjsView>("Matrix");
             Send({});
             EXPECT_EQ(Vars::matrixObjs.get(), box);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plays = 0;
        c.run();
        for (GameObject* root : engine::World::Instance().RootObjects()) {
            // Box places its object at z = -1, so this test picks it out and spares roots without
            // a box collider or at z = 0 and beyond. A box left behind would still lie under the
            // next case's clicks.
            if (root->GetComponent<engine::BoxCollider>() && root->transform().position().z < 0) {
                engine::World::Instance().DestroyImmediate(root);
            }
        }
        eventSystem.SetSelectedGameObject(nullptr);
        // Moves the pointer away from the middle, so that the next box does not appear under it
        // and count an entry before the case begins.
        Send({InputEvent::MouseMotion({10, 10})});
    }
    // The slot is static and outlasts this test, so it is emptied here.
    Vars::matrixObjs = nullptr;
}

}  // namespace
