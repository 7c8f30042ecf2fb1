/*
 * Checks how keys and a gamepad move a selection between buttons, press them, and share the input
 * with a game behind the interface. Tests push events into the global input state and run a frame,
 * in which a hook lets the event system act on them; other tests call the event system directly.
 * Button clicks are recorded by name in one growing list, so a table step compares the whole
 * history and not just its own click. The input state and the pad actions outlive a test, so they
 * are cleared after each one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/input/GamepadPlayer.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IDefaultSelectable.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputHold.h"

namespace engine::Testing {
namespace {

// Has no members of its own: carrying the interface is what marks its object as the default
// selection.
class DefaultMarker final : public Behaviour, public IDefaultSelectable {};

// The game behind the interface, reading keys, buttons and the wheel directly.
class KeyReader final : public Behaviour {
public:
    // Grows by one entry for each kind of input noticed in a frame, in the fixed order of the
    // checks in Update().
    std::vector<std::string> seen;

protected:
    void Update() override {
        // Pressed and held are joined in one condition, so a frame in which both are true still
        // adds a single entry.
        if (Input::GetKeyDown(KeyCode::Escape) || Input::GetKey(KeyCode::Escape)) {
            seen.emplace_back("escape");
        }
        if (Input::GetMouseButtonDown(MouseButton::Right)) {
            seen.emplace_back("right button");
        }
        if (Input::mouseScrollDelta().y != 0) {
            seen.emplace_back("wheel");
        }
        // Reads a named action, not a button, so it needs a binding for "Jump"; one test sets it.
        if (GamepadPlayer::GetButtonDown("Jump")) {
            seen.emplace_back("pad");
        }
    }
};

// A menu on an overlay canvas of a 1280 × 720 screen: a back button (the cancel button) in
// the upper left corner over two rows of three 150 × 100 buttons, the middle one of the lower
// row locked; and an inactive pop-up canvas in front, a shade over the whole screen behind its
// own default and cancel buttons.
class NavigationTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        events.AddRaycaster(std::make_shared<CanvasRaycaster>());
        // The event system runs inside Frame() through this hook, so events pushed beforehand have
        // acted on the selection by the time Frame() returns.
        Engine::Instance().hooks.dispatchPointerEvents = [this] { events.Process(); };
        Canvas& menu = MakeCanvas("menu");
        AddButton("back", menu.transform(), 20, 640, 120, 50).isCancelButton = true;
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 3; ++column) {
                // The digits are row and column: "b00" is at (200, 400) in the upper left, "b12"
                // at (600, 250) in the lower right.
                const std::string name = "b" + std::to_string(row) + std::to_string(column);
                AddButton(name, menu.transform(), 200 + 200.0f * static_cast<float>(column),
                          400 - 150.0f * static_cast<float>(row), 150, 100);
            }
        }
        // Sits between "b10" and "b12", so a move along the lower row has to jump over it.
        buttons.at("b11")->interactable = false;

        popup = &MakeCanvas("popup", 1);
        // An image with no button, covering the full screen: it can cover the menu's buttons but
        // cannot be selected itself.
        MakePanel("shade", popup->transform(), 0, 0, 1280, 720).gameObject().AddComponent<Image>();
        AddButton("ok", popup->transform(), 500, 300, 120, 50)
            .gameObject()
            .AddComponent<DefaultMarker>();
        AddButton("close", popup->transform(), 700, 300, 120, 50).isCancelButton = true;
        popup->gameObject().SetActive(false);
    }
    void TearDown() override {
        // Without this a key still down, or the "Jump" binding, would carry over into the next
        // test.
        Input::Reset();
        GamepadPlayer::SetActions({});
        UiTest::TearDown();
    }

    Button& AddButton(const std::string& name, Transform& parent, float x, float y, float width,
                      float height) {
        GameObject& object = MakePanel(name.c_str(), parent, x, y, width, height).gameObject();
        object.AddComponent<Image>();
        Button& button = *object.AddComponent<Button>();
        // The name is captured by copy because the parameter is a reference, often to a temporary,
        // that is gone by the time of a click.
        button.onClick.Add([this, name] { clicks.push_back(name); });
        // The map holds plain pointers, so an entry must not be used once its object has been
        // destroyed.
        buttons[name] = &button;
        return button;
    }

    // The keys pressed and released in one frame.
    void Press(const std::vector<KeyCode>& keys) {
        // Each key goes down and up before the next one, and a list can depend on that: Down then
        // Return selects the default and presses it in the same frame. An empty list just runs a
        // frame.
        for (KeyCode key : keys) {
            Input::Push(InputEvent::KeyDown(key));
            Input::Push(InputEvent::KeyUp(key));
        }
        Frame();
    }

    std::string SelectedName() const {
        const GameObject* selected = events.currentSelectedGameObject();
        // An empty string stands for no selection, which the tables use as their expected value.
        return selected ? selected->name() : "";
    }

    EventSystem events;
    Canvas* popup = nullptr;
    std::map<std::string, Button*> buttons;
    std::vector<std::string> clicks;
};

using K = KeyCode;

TEST_F(NavigationTest, TheKeysMoveTheSelectionToTheNearestButtonAndPressIt) {
    // Each step starts from the selection and clicks the one before it left. Steps cannot be
    // reordered or dropped without reworking the expected values after them.
    const struct {
        const char* name;
        std::function<void()> change;
        std::vector<KeyCode> keys;
        std::string selected;
        std::vector<std::string> clicks;
    } steps[] = {
        {"without a default an arrow selects nothing", {}, {K::RightArrow}, "", {}},
        {"Enter and Space with nothing selected", {}, {K::Return, K::Space}, "", {}},
        {"an arrow first selects the default, and only that",
         [&] { buttons.at("b00")->gameObject().AddComponent<DefaultMarker>(); },
         {K::RightArrow},
         "b00",
         {}},
        {"right", {}, {K::RightArrow}, "b01", {}},
        {"right again", {}, {K::RightArrow}, "b02", {}},
        {"nothing further right", {}, {K::RightArrow}, "b02", {}},
        {"down", {}, {K::DownArrow}, "b12", {}},
        {"left past the locked button", {}, {K::LeftArrow}, "b10", {}},
        {"up", {}, {K::UpArrow}, "b00", {}},
        {"up to the back button off to the side", {}, {K::UpArrow}, "back", {}},
        {"Enter presses it", {}, {K::Return}, "back", {"back"}},
        {"down to the nearest below", {}, {K::DownArrow}, "b00", {"back"}},
        {"Space presses it", {}, {K::Space}, "b00", {"back", "b00"}},
        {"Escape presses the cancel button, the selection stays",
         {},
         {K::Escape},
         "b00",
         {"back", "b00", "back"}},
        {"a deactivated selection is dropped",
         [&] { buttons.at("b00")->gameObject().SetActive(false); },
         {},
         "",
         {"back", "b00", "back"}},
        {"an inactive default is not selected", {}, {K::LeftArrow}, "", {"back", "b00", "back"}},
        {"the front-most screen's default is",
         [&] {
             // Two defaults are now active, "b00" on the menu and "ok" on the pop-up; the canvas
             // in front decides.
             buttons.at("b00")->gameObject().SetActive(true);
             popup->gameObject().SetActive(true);
         },
         {K::DownArrow},
         "ok",
         {"back", "b00", "back"}},
        {"the front-most screen's cancel button takes Escape",
         {},
         {K::Escape},
         "ok",
         {"back", "b00", "back", "close"}},
        {"the buttons under the pop-up's shade are out of reach",
         {},
         {K::UpArrow, K::LeftArrow, K::Return},
         "ok",
         {"back", "b00", "back", "close", "ok"}},
        {"beside each other on the pop-up",
         {},
         {K::RightArrow},
         "close",
         {"back", "b00", "back", "close", "ok"}},
        {"the pop-up closed: the menu's cancel button and default again",
         [&] { popup->gameObject().SetActive(false); },
         {K::Escape, K::UpArrow},
         "b00",
         {"back", "b00", "back", "close", "ok", "back"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // Many steps have no change, and an empty std::function must not be called.
        if (step.change) {
            step.change();
        }
        Press(step.keys);
        EXPECT_EQ(SelectedName(), step.selected);
        EXPECT_EQ(clicks, step.clicks);
    }
}

// The pad in use works on the selection as the keys do: the d-pad steps, the left stick
// steps once per push past half its travel, South presses, East presses the cancel button.
TEST_F(NavigationTest, ThePadMovesTheSelectionAndPressesLikeTheKeys) {
    using B = GamepadButton;
    // The number 5 identifies the pad and has to match the one announced with GamepadAdded below.
    const auto button = [](B pressed) {
        return std::vector<InputEvent>{InputEvent::GamepadButtonDown(5, pressed),
                                       InputEvent::GamepadButtonUp(5, pressed)};
    };
    // Sends both axes each time, so a push can be slightly off its direction: (0.9, 0.1) counts as
    // right and (0.2, -0.8) as down. Negative y is down.
    const auto stick = [](float x, float y) {
        return std::vector<InputEvent>{InputEvent::GamepadAxisMotion(5, GamepadAxis::LeftX, x),
                                       InputEvent::GamepadAxisMotion(5, GamepadAxis::LeftY, y)};
    };
    const struct {
        const char* name;
        // The input events of this step, not to be confused with the fixture's event system of the
        // same name.
        std::vector<InputEvent> events;
        std::string selected;
        std::vector<std::string> clicks;
    } steps[] = {
        {"d-pad right", button(B::DPadRight), "b01", {}},
        {"stick pushed right", stick(0.9f, 0.1f), "b02", {}},
        {"held there: one push, one step", {}, "b02", {}},
        {"back to the middle, then down", stick(0, 0), "b02", {}},
        {"down", stick(0.2f, -0.8f), "b12", {}},
        {"half way left is not past half", stick(-0.5f, 0), "b12", {}},
        {"South presses", button(B::South), "b12", {"b12"}},
        {"East presses the cancel button", button(B::East), "b12", {"b12", "back"}},
        {"d-pad up", button(B::DPadUp), "b02", {"b12", "back"}},
    };
    // The pad has to be connected before its buttons and axes are used.
    Input::Push(InputEvent::GamepadAdded(5));
    Frame();
    // This menu has no default, so without a selection to start from the first d-pad press would
    // select nothing.
    events.SetSelectedGameObject(&buttons.at("b00")->gameObject());
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        for (const InputEvent& event : step.events) {
            Input::Push(event);
        }
        Frame();
        EXPECT_EQ(SelectedName(), step.selected);
        EXPECT_EQ(clicks, step.clicks);
    }
}

// A press the interface acted on reads as not down for the rest of the frame, so the game
// behind the menu does not act on it as well; a press it did nothing with stays the game's.
TEST_F(NavigationTest, APressTheInterfaceActedOnIsUsedUp) {
    using B = GamepadButton;
    // Each case sets up its own selection and cancel button and releases its key at the end, so
    // unlike the tables above the cases do not depend on one another. Each names either a key or a
    // pad button.
    const struct {
        const char* name;
        bool selected;  // b02, on the right edge of the menu
        bool cancelButton;
        std::optional<KeyCode> key;
        std::optional<B> padButton;
        bool used;
    } cases[] = {
        {"Escape presses the cancel button", false, true, K::Escape, {}, true},
        {"Escape without a cancel button", false, false, K::Escape, {}, false},
        {"an arrow moves the selection", true, true, K::LeftArrow, {}, true},
        {"an arrow toward nothing while selecting", true, true, K::RightArrow, {}, true},
        {"an arrow with nothing to select", false, true, K::RightArrow, {}, false},
        {"Enter presses the selection", true, true, K::Return, {}, true},
        {"Enter with nothing selected", false, true, K::Return, {}, false},
        {"South presses the selection", true, true, {}, B::South, true},
        {"South with nothing selected", false, true, {}, B::South, false},
        {"East presses the cancel button", false, true, {}, B::East, true},
        {"the d-pad while selecting", true, true, {}, B::DPadDown, true},
        {"the d-pad with nothing to select", false, true, {}, B::DPadDown, false},
    };
    Input::Push(InputEvent::GamepadAdded(5));
    Frame();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        buttons.at("back")->isCancelButton = c.cancelButton;
        // Selecting null clears whatever the case before left selected.
        events.SetSelectedGameObject(c.selected ? &buttons.at("b02")->gameObject() : nullptr);
        // Only the press is pushed here; the release waits until the result has been read.
        if (c.key) {
            Input::Push(InputEvent::KeyDown(*c.key));
        } else {
            Input::Push(InputEvent::GamepadButtonDown(5, *c.padButton));
        }
        Frame();
        // Still the same frame's state: a press nobody used reads as down after Frame() has
        // returned, and a used one no longer does.
        EXPECT_EQ(c.key ? Input::GetKeyDown(*c.key)
                        : Input::state().GetGamepadButtonDown(5, *c.padButton),
                  !c.used);
        // The release and a frame of its own make the next case's press a new one, even with the
        // same key, as in the two Escape cases.
        if (c.key) {
            Input::Push(InputEvent::KeyUp(*c.key));
        } else {
            Input::Push(InputEvent::GamepadButtonUp(5, *c.padButton));
        }
        Frame();
    }
}

TEST_F(NavigationTest, SelectionIsSetAndClearedByCodeAndShowsOnTheButton) {
    // The fixture makes no explicit call to register its event system as the current one.
    EXPECT_EQ(EventSystem::current(), &events);
    // The direct calls return whether they did something, which is how these checks tell a press
    // from no effect.
    EXPECT_FALSE(events.Submit()) << "nothing selected";
    // Cancel needs no selection: it looks for the cancel button, here "back".
    EXPECT_TRUE(events.Cancel());
    buttons.at("back")->isCancelButton = false;
    EXPECT_FALSE(events.Cancel()) << "no cancel button";

    // Code may select a locked button although moves skip it; it cannot be pressed, but a move can
    // start from it.
    events.SetSelectedGameObject(&buttons.at("b11")->gameObject());
    EXPECT_FALSE(events.Submit()) << "a locked button is not pressed";
    EXPECT_TRUE(events.Move(MoveDirection::Right)) << "moves on from a locked selection";
    EXPECT_EQ(SelectedName(), "b12");
    // The button's state and tint are read after a frame has passed since the selection changed.
    Frame();
    EXPECT_EQ(buttons.at("b12")->state(), Button::State::Selected);
    EXPECT_EQ(buttons.at("b12")->tinted()->stateTint, buttons.at("b12")->selectedColor);

    events.SetSelectedGameObject(nullptr);
    Frame();
    EXPECT_EQ(SelectedName(), "");
    EXPECT_EQ(buttons.at("b12")->state(), Button::State::Normal);
    // With no selection and no default a move has no place to start, so it reports false.
    EXPECT_FALSE(events.Move(MoveDirection::Up)) << "no default";

    // A destroyed selection reads as none.
    events.SetSelectedGameObject(&buttons.at("b01")->gameObject());
    // No frame runs in between, so the selection must read as null as soon as the object is gone,
    // not after the next update.
    DestroyImmediate(&buttons.at("b01")->gameObject());
    EXPECT_EQ(events.currentSelectedGameObject(), nullptr);
}

TEST_F(NavigationTest, AWindowHoldingTheInputKeepsItFromTheGameButNotFromItsButtons) {
    // North is neither a press, a cancel nor a step for the interface, so it is the hold, not a
    // button, that decides whether the game sees it.
    GamepadPlayer::SetActions({.buttons = {{"Jump", {GamepadButton::North}}}, .axes = {}});
    Input::Push(InputEvent::GamepadAdded(0));
    auto* game = GameObject::Create("game")->AddComponent<KeyReader>();
    // The hold sits on the pop-up's own object and works while that is active, so opening and
    // closing the window switches it.
    popup->gameObject().AddComponent<InputHold>();
    popup->gameObject().SetActive(true);
    // Presses all go into one frame and releases into the next, so each input can be noticed once.
    // The pointer at (10, 10) is on no button.
    auto pressEverything = [this] {
        Input::Push(InputEvent::GamepadButtonDown(0, GamepadButton::North));
        Input::Push(InputEvent::KeyDown(K::Escape));
        Input::Push(InputEvent::MouseButtonDown(MouseButton::Right, {10, 10}));
        Input::Push(InputEvent::Wheel({0, 1}));
        Frame();
        Input::Push(InputEvent::GamepadButtonUp(0, GamepadButton::North));
        Input::Push(InputEvent::KeyUp(K::Escape));
        Input::Push(InputEvent::MouseButtonUp(MouseButton::Right, {10, 10}));
        Frame();
    };
    pressEverything();
    EXPECT_EQ(game->seen, std::vector<std::string>{});
    // The button "close" merely records its name here, so the window stays open and keeps holding
    // the input for the presses that follow.
    EXPECT_EQ(clicks, std::vector<std::string>{"close"}) << "Escape reached the window";
    // Nothing is selected yet: Down selects the pop-up's default "ok", and Return presses it.
    Press({K::DownArrow, K::Return});
    EXPECT_EQ(clicks, (std::vector<std::string>{"close", "ok"}));
    // The pad's own buttons still work the window.
    Input::Push(InputEvent::GamepadButtonDown(0, GamepadButton::South));
    Frame();
    Input::Push(InputEvent::GamepadButtonUp(0, GamepadButton::South));
    Frame();
    EXPECT_EQ(clicks, (std::vector<std::string>{"close", "ok", "ok"}));
    EXPECT_EQ(game->seen, std::vector<std::string>{});

    popup->gameObject().SetActive(false);
    pressEverything();
    // The list was still empty before this run, so these are its entries alone, in the order
    // Update() checks them; the frame of releases adds none.
    EXPECT_EQ(game->seen, (std::vector<std::string>{"escape", "right button", "wheel", "pad"}));

    // A destroyed window lets go as well.
    popup->gameObject().SetActive(true);
    // The hold is back as soon as the window is active again, with no frame in between.
    EXPECT_TRUE(Input::held());
    // Destroyed while still active, so the hold has to be released by the destruction itself;
    // otherwise the game would stay cut off from its input.
    DestroyImmediate(&popup->gameObject());
    EXPECT_FALSE(Input::held());
}

}  // namespace
}  // namespace engine::Testing
