/*
 * Feeds scripted mouse and finger input through the engine's frame and compares the pointer events
 * that objects receive. Play queues a frame's input and runs the frame; the hook set by the
 * fixture lets the event system process it, and the system finds targets through a fake interface
 * raycaster and the physics one. Recorder components append what they receive to one shared log,
 * so the expected lists check the order between objects as well as the events. Pointer ids tell
 * the sources apart: -1 for the left button, -2 for the right, and 0 or more for fingers.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::Testing {
namespace {

// Logs every pointer event as "<object> <event> <pointer id>", drags with their delta.
class PointerRecorder final : public Behaviour,
                              public IPointerDownHandler,
                              public IPointerUpHandler,
                              public IPointerClickHandler,
                              public IBeginDragHandler,
                              public IDragHandler,
                              public IEndDragHandler {
public:
    void OnPointerDown(const PointerEventData& data) override { Log("down", data); }
    void OnPointerUp(const PointerEventData& data) override { Log("up", data); }
    void OnPointerClick(const PointerEventData& data) override { Log("click", data); }
    void OnBeginDrag(const PointerEventData& data) override { Log("beginDrag", data); }
    void OnDrag(const PointerEventData& data) override {
        Log("drag", data);
        // Added to the line that Log has just pushed, so it must come after that call. The casts
        // cut off fractions, which loses nothing for the whole-pixel moves used here.
        Calls().back() += " " + std::to_string(static_cast<int>(data.delta.x)) + "," +
                          std::to_string(static_cast<int>(data.delta.y));
    }
    void OnEndDrag(const PointerEventData& data) override { Log("endDrag", data); }

    // Copies, so a test can look at an event's data after the pointer has moved on or been
    // released.
    std::vector<PointerEventData> received;

private:
    void Log(const char* event, const PointerEventData& data) {
        received.push_back(data);
        Calls().push_back(gameObject().name() + " " + event + " " + std::to_string(data.pointerId));
    }
};

// Logs "<object> enter <pointer id>" and "<object> exit <pointer id>".
class HoverRecorder final : public Behaviour,
                            public IPointerEnterHandler,
                            public IPointerExitHandler {
public:
    // Kept apart from the press recorder, so enter and exit lines appear only in a test that adds
    // this component.
    void OnPointerEnter(const PointerEventData& data) override { Log("enter", data); }
    void OnPointerExit(const PointerEventData& data) override { Log("exit", data); }

private:
    void Log(const char* event, const PointerEventData& data) {
        Calls().push_back(gameObject().name() + " " + event + " " + std::to_string(data.pointerId));
    }
};

// The interface's hit test: screen rectangles in front-to-back order.
class FakeInterfaceRaycaster final : public IPointerRaycaster {
public:
    // Two opposite corners, edges included. The low corner must not exceed the high one on either
    // axis, or no point falls inside.
    struct Area {
        Vector2 low;
        Vector2 high;
        GameObject* object;
    };
    std::vector<Area> areas;

    std::optional<PointerHit> Raycast(Vector2 at) const override {
        // The first match wins, so an area that lies in front must be listed before those it
        // covers.
        for (const Area& area : areas) {
            if (at.x >= area.low.x && at.x <= area.high.x && at.y >= area.low.y &&
                at.y <= area.high.y) {
                // As on an overlay canvas, the hit lies at the screen point itself, at no
                // distance.
                return PointerHit{.object = area.object, .worldPosition = {at, 0}, .distance = 0};
            }
        }
        return std::nullopt;
    }
};

// An 800 × 600 screen: two interface buttons, one with a label that handles nothing, in
// front of the board's panel, a world collider that fills the main camera's view.
class EventSystemTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Fixed before any input, since the scripted positions are pixels of this screen.
        Screen::Set(800, 600, 96);
        GameObject* camera = GameObject::Create("camera");
        camera->SetTag(Camera::kMainCameraTag);
        camera->AddComponent<Camera>()->orthographic = true;
        camera->transform().SetPosition({0, 0, -10});

        GameObject* panel = GameObject::Create("panel");
        panel->AddComponent<BoxCollider>()->size = {100, 100, 0.1f};
        // The recorders the tests read data from are kept here; the third object is looked up by
        // name where it is needed.
        panelRecorder = panel->AddComponent<PointerRecorder>();
        GameObject* button = GameObject::Create("button");
        buttonRecorder = button->AddComponent<PointerRecorder>();
        label = GameObject::Create("label");
        // A child of the button with no recorder: events hitting it have to climb to the parent to
        // be received.
        label->transform().SetParent(&button->transform(), false);
        GameObject* other = GameObject::Create("other");
        other->AddComponent<PointerRecorder>();

        auto interface = std::make_shared<FakeInterfaceRaycaster>();
        // The label's area lies within the button's and so comes first; otherwise the button would
        // hide it.
        interface->areas = {{{150, 150}, {200, 200}, label},
                            {{100, 100}, {300, 300}, button},
                            {{500, 100}, {700, 300}, other}};
        events.AddRaycaster(interface);
        // The panel fills the view, so at a button both raycasters find something, and the
        // interface's hit has to be chosen.
        events.AddRaycaster(std::make_shared<PhysicsRaycaster>());
        // Called from within Frame. It holds a pointer to this fixture, so it must not run once
        // the test is over.
        Engine::Instance().hooks.dispatchPointerEvents = [this] { events.Process(); };
        // One frame without input settles the new objects, and whatever was logged is dropped, so
        // a test starts with an empty log.
        Frame();
        TakeCalls();
    }
    void TearDown() override {
        // Input is shared by the whole process; a button left down would otherwise still be held
        // in the next test.
        Input::Reset();
        EngineTest::TearDown();
    }

    // Each entry is one frame's events.
    Lines Play(const std::vector<std::vector<InputEvent>>& frames) {
        for (const auto& frame : frames) {
            for (const InputEvent& event : frame) {
                // Only queued here. Events pushed for the same frame are handled together, which
                // is how a press and a release between two frames are played.
                Input::Push(event);
            }
            Frame();
        }
        // Empties the log as well as returning it, so each call reports its own frames alone.
        return TakeCalls();
    }

    EventSystem events;
    PointerRecorder* panelRecorder = nullptr;
    PointerRecorder* buttonRecorder = nullptr;
    GameObject* label = nullptr;
};

using E = InputEvent;
constexpr MouseButton kLeft = MouseButton::Left;
constexpr MouseButton kRight = MouseButton::Right;
// A point in the button but outside the label, then one in both, one in the third object and one
// outside the three areas, where only the board's panel is left.
const Vector2 kButton{120, 120};
const Vector2 kLabel{160, 160};
const Vector2 kOther{600, 200};
const Vector2 kBoard{400, 400};

TEST_F(EventSystemTest, ScriptedPointersReachTheirReceiversInOrder) {
    struct Case {
        const char* name;
        // One inner list is one frame. An empty one is a frame without input, as in the long drag,
        // where it must not produce another drag event.
        std::vector<std::vector<InputEvent>> frames;
        // The usual end is up, then click, then endDrag. The click depends on where the pointer is
        // released, not on whether it was dragged: back over the pressed object it is sent, over
        // another one it is not.
        Lines expected;
    };
    // A move of (3, 4) has length 5 and is still no drag. In the long drag the first move of 3 is
    // swallowed, and the first delta, (10, 30), is counted from the press rather than from that
    // move; the next is the plain difference, (10, 0). With several pointers in one frame, the
    // mouse is reported before the fingers, although it was pushed last. Losing the focus ends a
    // press with up and endDrag but no click, and the later release of the button then brings
    // nothing.
    const std::vector<Case> cases = {
        {"press and release on one object",
         {{E::MouseButtonDown(kLeft, kButton)}, {E::MouseButtonUp(kLeft, kButton)}},
         {"button down -1", "button up -1", "button click -1"}},
        {"a press on a child that handles nothing reaches its parent",
         {{E::MouseButtonDown(kLeft, kLabel)}, {E::MouseButtonUp(kLeft, kLabel)}},
         {"button down -1", "button up -1", "button click -1"}},
        {"pressed and released between two frames",
         {{E::MouseButtonDown(kLeft, kButton), E::MouseButtonUp(kLeft, kButton)}},
         {"button down -1", "button up -1", "button click -1"}},
        {"a move up to the threshold is no drag",
         {{E::MouseButtonDown(kLeft, kButton)},
          {E::MouseMotion(kButton + Vector2(3, 4))},
          {E::MouseButtonUp(kLeft, kButton + Vector2(3, 4))}},
         {"button down -1", "button up -1", "button click -1"}},
        {"a drag past the threshold, released over the pressed object",
         {{E::MouseButtonDown(kLeft, kButton)},
          {E::MouseMotion(kButton + Vector2(3, 0))},
          {E::MouseMotion(kButton + Vector2(10, 30))},
          {},
          {E::MouseMotion(kButton + Vector2(20, 30))},
          {E::MouseButtonUp(kLeft, kButton + Vector2(20, 30))}},
         {"button down -1", "button beginDrag -1", "button drag -1 10,30", "button drag -1 10,0",
          "button up -1", "button click -1", "button endDrag -1"}},
        {"released over another object: no click, the pressed object keeps the pointer",
         {{E::MouseButtonDown(kLeft, kButton)},
          {E::MouseMotion(kOther)},
          {E::MouseButtonUp(kLeft, kOther)}},
         {"button down -1", "button beginDrag -1", "button drag -1 480,80", "button up -1",
          "button endDrag -1"}},
        {"moved and released between two frames: the move drags before the release",
         {{E::MouseButtonDown(kLeft, kButton)},
          {E::MouseMotion(kButton + Vector2(20, 0)),
           E::MouseButtonUp(kLeft, kButton + Vector2(20, 0))}},
         {"button down -1", "button beginDrag -1", "button drag -1 20,0", "button up -1",
          "button click -1", "button endDrag -1"}},
        {"a finger moved and lifted between two frames",
         {{E::TouchDown(0, kButton)},
          {E::TouchMove(0, kButton + Vector2(0, -20)), E::TouchUp(0, kButton + Vector2(0, -20))}},
         {"button down 0", "button beginDrag 0", "button drag 0 0,-20", "button up 0",
          "button click 0", "button endDrag 0"}},
        {"two fingers and a mouse button at once",
         {{E::TouchDown(0, kButton), E::TouchDown(1, kOther), E::MouseButtonDown(kRight, kBoard)},
          {E::TouchUp(0, kButton), E::TouchUp(1, kOther), E::MouseButtonUp(kRight, kBoard)}},
         {"panel down -2", "button down 0", "other down 1", "panel up -2", "panel click -2",
          "button up 0", "button click 0", "other up 1", "other click 1"}},
        {"a finger down and up between two frames",
         {{E::TouchDown(3, kOther), E::TouchUp(3, kOther)}},
         {"other down 3", "other up 3", "other click 3"}},
        {"the board's panel behind the interface",
         {{E::MouseButtonDown(kLeft, kBoard)},
          {E::MouseButtonUp(kLeft, kBoard)},
          {E::MouseButtonDown(kLeft, kButton)},
          {E::MouseButtonUp(kLeft, kButton)}},
         {"panel down -1", "panel up -1", "panel click -1", "button down -1", "button up -1",
          "button click -1"}},
        {"focus lost during a mouse drag",
         {{E::MouseButtonDown(kLeft, kButton)},
          {E::MouseMotion(kButton + Vector2(20, 0))},
          {E::FocusLost()},
          {E::MouseButtonUp(kLeft, kButton)}},
         {"button down -1", "button beginDrag -1", "button drag -1 20,0", "button up -1",
          "button endDrag -1"}},
        {"focus lost during a finger's drag",
         {{E::TouchDown(0, kButton)},
          {E::TouchMove(0, kButton + Vector2(0, -20))},
          {E::FocusLost()}},
         {"button down 0", "button beginDrag 0", "button drag 0 0,-20", "button up 0",
          "button endDrag 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so each has to end its own presses, by a release or by
        // losing the focus, or the next would start with a pointer held.
        EXPECT_EQ(Play(c.frames), c.expected);
    }
}

// Input forgets every hold when its state is reset (a scene's start, the engine's reset): the
// presses it held end as cancels, whatever their pointer id, and the mouse, still over the
// pressed object afterwards, clicks nothing.
TEST_F(EventSystemTest, HoldsThatInputForgetsEndAsCancels) {
    struct Case {
        const char* name;
        std::vector<std::vector<InputEvent>> held;  // one entry a frame
        // Played as a single frame after the reset. For the fingers it is empty: the cancels must
        // come without any new input.
        std::vector<InputEvent> afterReset;
        Lines expected;
    };
    const std::vector<Case> cases = {
        {"finger 0 dragging",
         {{E::TouchDown(0, kButton)}, {E::TouchMove(0, kButton + Vector2(0, -20))}},
         {},
         {"button up 0", "button endDrag 0"}},
        {"fingers 0 and 1 pressed",
         {{E::TouchDown(0, kButton), E::TouchDown(1, kOther)}},
         {},
         {"button up 0", "other up 1"}},
        {"the left button, the mouse back over the button",
         {{E::MouseButtonDown(kLeft, kButton)}},
         {E::MouseMotion(kButton)},
         {"button up -1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The result is dropped on purpose: the press and drag lines are covered elsewhere, and
        // only what follows the reset is compared.
        Play(c.held);
        Input::Reset();
        // The held pointers get their up, and endDrag if they were dragging, when the event system
        // next runs and finds them gone. No click follows, even with the mouse over the button
        // again.
        EXPECT_EQ(Play({c.afterReset}), c.expected);
        // One more idle frame shows that the cancel is sent once and not repeated.
        EXPECT_EQ(Play({{}}), Lines{}) << "nothing is left held";
    }
}

TEST_F(EventSystemTest, PointersEnterAndExitTheObjectsTheyAreOverAndTheirParents) {
    for (GameObject* object :
         {&buttonRecorder->gameObject(), label, &panelRecorder->gameObject()}) {
        // The label gets one too, so it now hears of hovering while its presses still go to the
        // button.
        object->AddComponent<HoverRecorder>();
    }
    GameObject* other = World::Instance().Find("other");
    other->AddComponent<HoverRecorder>();
    // The steps are one continuous story: each starts with the pointers where the one before left
    // them, so they cannot be reordered or run alone.
    const struct {
        const char* name;
        std::vector<InputEvent> events;
        // Exits come before enters, and within each the innermost object comes first. Moving from
        // the button onto its label exits nothing, because the pointer is still within the parent.
        // For a finger, enter comes before down and exit after the click; while it is held, the
        // drag is sent before the hover changes. After the focus is lost the mouse hovers over
        // nothing until its next event, here a press.
        Lines expected;
    } steps[] = {
        {"the mouse onto the button", {E::MouseMotion(kButton)}, {"button enter -1"}},
        {"still over it", {E::MouseMotion(kButton + Vector2(5, 5))}, {}},
        {"onto its label: the button stays entered", {E::MouseMotion(kLabel)}, {"label enter -1"}},
        {"onto another object",
         {E::MouseMotion(kOther)},
         {"label exit -1", "button exit -1", "other enter -1"}},
        {"onto the board behind the interface",
         {E::MouseMotion(kBoard)},
         {"other exit -1", "panel enter -1"}},
        {"the window loses its focus", {E::FocusLost()}, {"panel exit -1"}},
        {"a finger, entering before its press and exiting after its release",
         {E::TouchDown(0, kOther), E::TouchUp(0, kOther)},
         {"other enter 0", "other down 0", "other up 0", "other click 0", "other exit 0"}},
        {"a finger down on the label",
         {E::TouchDown(1, kLabel)},
         {"label enter 1", "button enter 1", "button down 1"}},
        {"the finger moved off the button",
         {E::TouchMove(1, kOther)},
         {"button beginDrag 1", "button drag 1 440,40", "label exit 1", "button exit 1",
          "other enter 1"}},
        {"the finger lifted",
         {E::TouchUp(1, kOther)},
         {"button up 1", "button endDrag 1", "other exit 1"}},
        {"the mouse pressed where it is: it hovers again",
         {E::MouseButtonDown(kLeft, kBoard)},
         {"panel enter -1", "panel down -1"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(Play({step.events}), step.expected);
    }

    // An entered object that goes away gets no exit, and the others still do.
    Play({{E::MouseButtonUp(kLeft, kLabel)}});
    Play({{E::MouseMotion(kLabel)}});
    // The label and the button are both entered at this point, and the inner one disappears.
    DestroyImmediate(label);
    EXPECT_EQ(Play({{E::MouseMotion(kOther)}}), (Lines{"button exit -1", "other enter -1"}));
}

TEST_F(EventSystemTest, TheEventDataNamesThePressAndItsHit) {
    Play({{E::MouseButtonDown(kRight, kLabel)},
          {E::MouseMotion(kLabel + Vector2(0, 10))},
          {E::MouseButtonUp(kRight, kLabel + Vector2(0, 10))}});
    // Down, beginDrag, drag, up, click and endDrag, the move of 10 being past the threshold. Index
    // 4 is therefore the click.
    ASSERT_EQ(buttonRecorder->received.size(), 6u);
    const PointerEventData& click = buttonRecorder->received[4];
    EXPECT_EQ(click.pointerId, PointerEventData::kRightMouseId);
    EXPECT_EQ(click.button, kRight);
    EXPECT_EQ(click.position, kLabel + Vector2(0, 10));
    // The press position stays where the button went down, while the position follows the pointer.
    EXPECT_EQ(click.pressPosition, kLabel);
    EXPECT_EQ(click.delta, Vector2(0, 0)) << "released where the last drag was";
    EXPECT_TRUE(click.dragging);
    // Both name the object that receives the events, found by going up from the label.
    EXPECT_EQ(click.pointerPress, &buttonRecorder->gameObject());
    EXPECT_EQ(click.pointerDrag, &buttonRecorder->gameObject());
    EXPECT_EQ(click.pointerPressRaycast.object, label) << "the hit, not its receiver";

    // A press on the board finds the panel's front face through the camera's ray.
    Play({{E::MouseButtonDown(kLeft, {400, 300})}});
    // The earlier press was held by the button throughout, so this is the panel's first event.
    ASSERT_EQ(panelRecorder->received.size(), 1u);
    const PointerHit& hit = panelRecorder->received[0].pointerPressRaycast;
    EXPECT_EQ(hit.object, &panelRecorder->gameObject());
    // (400, 300) is the middle of the screen and the camera stands at x = y = 0, so the ray meets
    // the panel at its centre.
    EXPECT_NEAR(hit.worldPosition.x, 0.0f, 1e-4f);
    EXPECT_NEAR(hit.worldPosition.y, 0.0f, 1e-4f);
    // The box is 0.1 thick around z = 0, so the face towards the camera is at -0.05; from the
    // camera at -10 that is a distance of 9.95.
    EXPECT_NEAR(hit.worldPosition.z, -0.05f, 1e-4f);
    EXPECT_NEAR(hit.distance, 9.95f, 1e-4f);
}

TEST_F(EventSystemTest, APressedObjectThatGoesAwayEndsThePressQuietly) {
    Play({{E::MouseButtonDown(kLeft, kButton)}});
    DestroyImmediate(&buttonRecorder->gameObject());
    // The move of 30 would have begun a drag, and the release is over the board. The panel hears
    // neither: a press does not pass to another object when its own is destroyed.
    EXPECT_EQ(Play({{E::MouseMotion(kButton + Vector2(30, 0))}, {E::MouseButtonUp(kLeft, kBoard)}}),
              Lines{});
    // A fresh press works as usual, so the ended one left nothing behind that blocks the pointer.
    EXPECT_EQ(Play({{E::MouseButtonDown(kLeft, kBoard)}}), Lines{"panel down -1"});
}

TEST_F(EventSystemTest, WorldObjectsAreHitOnlyThroughTheCamerasViewport) {
    // Bars of 75 pixels above and below; the view's 10 units of height span the 450 between.
    Camera::main()->rect = {0, 0.125f, 1, 0.75f};
    // Asked directly, without the event system, so the result depends on the camera and the
    // collider alone.
    const PhysicsRaycaster raycaster;
    // The viewport covers y 75 to 525: 0.125 of 600 is 75, and 0.75 of it is 450. The panel is
    // larger than the view, so a miss at 50 or 560 comes from the viewport and not from the
    // collider's edge.
    EXPECT_FALSE(raycaster.Raycast({400, 50})) << "in the lower bar";
    EXPECT_FALSE(raycaster.Raycast({400, 560})) << "in the upper bar";
    // One pixel is 10 / 450 of a unit, and the view reaches 5 units above the camera, so the
    // expected height is about 4.978. Mapping over the full 600 pixels would give about 3.73
    // instead.
    const auto top = raycaster.Raycast({400, 524});
    ASSERT_TRUE(top);
    EXPECT_EQ(top->object, &panelRecorder->gameObject());
    // One pixel below the viewport's top edge, which is the view's top.
    EXPECT_NEAR(top->worldPosition.y, 5.0f - 10.0f / 450.0f, 1e-3f);
}

}  // namespace
}  // namespace engine::Testing
