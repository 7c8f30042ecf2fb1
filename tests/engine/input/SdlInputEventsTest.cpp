/*
 * Plays scripted SDL events through SdlInputEvents::Translate and checks what the static Input
 * class then reports, frame by frame. Small builders zero an SDL_Event and fill in the fields the
 * scripts need; a table of cases groups them into frames, each with its own check. The loop
 * translates a frame's events, calls Input::BeginFrame and only then runs the check, so that order
 * is what the expectations describe. Input is shared by all cases and is reset before each one,
 * while one translator lives through all frames of a case. A second test drives SDL's own text
 * input switch.
 */
#include "engine/platform/SdlInputEvents.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/input/Input.h"

namespace engine {
namespace {

// Coordinates are window points with y down, as SDL reports them. The default id is an ordinary
// mouse; SDL_TOUCH_MOUSEID marks motion that SDL made from a touch.
SDL_Event Motion(int x, int y, Uint32 mouse = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = mouse;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// A click carries its own position, so a script can move the mouse with clicks alone.
SDL_Event Click(Uint32 type, Uint8 button, int x, int y, Uint32 mouse = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.which = mouse;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// Fills both the whole and the precise count, as SDL does; the cast drops a fraction, so 0.5 would
// give y 0 and preciseY 0.5.
SDL_Event Wheel(float notches, Uint32 direction) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.y = static_cast<Sint32>(notches);
    event.wheel.preciseY = notches;
    event.wheel.direction = direction;
    return event;
}

// Here x and y are fractions of the window from 0 to 1 with y down, not points. The device
// SDL_MOUSE_TOUCHID marks a touch that SDL made from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// Sets the keycode and leaves the scancode zero, so a key can be recognised by its meaning only,
// not by its place on the keyboard.
SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    return event;
}

// SDL_strlcpy copies bytes without looking at UTF-8, so deliberately broken sequences reach the
// translator unchanged. It cuts text that does not fit and always ends it with a zero.
SDL_Event Typed(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, text, sizeof(event.text.text));
    return event;
}

// A focus loss is a subtype of the window event, so both the type and window.event have to be set.
SDL_Event FocusLost() {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    return event;
}

// SDL identifies the pad in button and axis events by its joystick instance id, not by a device
// index.
SDL_Event PadButton(Uint32 type, SDL_JoystickID pad, Uint8 button) {
    SDL_Event event{};
    event.type = type;
    event.cbutton.which = pad;
    event.cbutton.button = button;
    return event;
}

// The value runs from -32768 to 32767, and a stick pushed up gives a negative y.
SDL_Event PadAxis(SDL_JoystickID pad, Uint8 axis, Sint16 value) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.which = pad;
    event.caxis.axis = axis;
    event.caxis.value = value;
    return event;
}

// One frame: the events SDL reported since the previous frame, then what the frame must show.
struct Step {
    // May be empty: such a frame shows what is kept and what is dropped when nothing happens.
    std::vector<SDL_Event> events;
    std::function<void()> check;
};

// Steps build on each other: what one leaves held is still held in the next.
struct Case {
    const char* name;
    std::vector<Step> steps;
};

// Compares in list order, so a touch must also stand at the right place. The size check returns
// from this helper before the loop could index past a shorter list, but the calling check goes on.
void ExpectTouches(const std::vector<Touch>& expected) {
    const std::vector<Touch>& touches = Input::touches();
    ASSERT_EQ(touches.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(touches[i].fingerId, expected[i].fingerId);
        EXPECT_EQ(touches[i].position, expected[i].position);
        EXPECT_EQ(touches[i].deltaPosition, expected[i].deltaPosition);
        EXPECT_EQ(touches[i].phase, expected[i].phase);
    }
}

// A window of 400 × 300 points on a display with two pixels per point.
constexpr SdlInputEvents::Surface kSurface{
    .windowWidth = 400, .windowHeight = 300, .drawableWidth = 800, .drawableHeight = 600};

// Points become drawable pixels by the ratio of the two sizes, and y is turned to grow upwards:
// the point (10, 20) gives (10 * 2, 600 - 20 * 2) = (20, 560).
TEST(SdlInputEvents, ScriptedEventsGiveTheFrameInputState) {
    using enum TouchPhase;
    const std::vector<Case> cases = {
        {"the mouse in drawable pixels with y flipped once",
         {{{Motion(10, 20)}, [] { EXPECT_EQ(Input::mousePosition(), Vector3(20, 560, 0)); }},
          {{Click(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 300)},
           [] {
               // The bottom left corner, point (0, 300), is the origin: 600 - 300 * 2 = 0.
               EXPECT_EQ(Input::mousePosition(), Vector3(0, 0, 0));
               EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Left));
               EXPECT_TRUE(Input::GetMouseButton(MouseButton::Left));
               EXPECT_FALSE(Input::GetMouseButton(MouseButton::Right));
           }},
          {{Click(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 400, 0)},
           [] {
               // The top right corner, point (400, 0), gives the full drawable size.
               EXPECT_EQ(Input::mousePosition(), Vector3(800, 600, 0));
               EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Left));
               EXPECT_FALSE(Input::GetMouseButton(MouseButton::Left));
           }}}},
        {"the mouse that SDL makes from touches and the touches it makes from the mouse",
         {{{Click(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10, SDL_TOUCH_MOUSEID),
            Motion(50, 50, SDL_TOUCH_MOUSEID),
            Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)},
           [] {
               // Without the check on the made-up ids, one finger would also act as a mouse, and
               // one mouse as a finger. Everything stays as Reset left it.
               EXPECT_FALSE(Input::GetMouseButton(MouseButton::Left));
               EXPECT_EQ(Input::mousePosition(), Vector3(0, 0, 0));
               EXPECT_EQ(Input::touchCount(), 0);
           }}}},
        {"the wheel summed over the frame, up positive, flipped devices undone",
         {{{Wheel(1, SDL_MOUSEWHEEL_NORMAL), Wheel(2, SDL_MOUSEWHEEL_NORMAL)},
           [] { EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 3)); }},
          {{Wheel(1, SDL_MOUSEWHEEL_FLIPPED)},
           [] { EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, -1)); }},
          {{}, [] { EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0)); }}}},
        {"fingers get the lowest free small id and touch coordinates become pixels",
         {{{Finger(SDL_FINGERDOWN, 987654321, 0.25f, 0.25f),
            Finger(SDL_FINGERDOWN, 42, 0.5f, 0.5f)},
           [] {
               // The SDL ids become 0 and 1 in order of arrival. The first finger is at 0.25 * 800
               // = 200 and 600 - 0.25 * 600 = 450.
               ExpectTouches({{0, {200, 450}, {0, 0}, Began}, {1, {400, 300}, {0, 0}, Began}});
           }},
          {{Finger(SDL_FINGERMOTION, 987654321, 0.5f, 0.25f)},
           [] {
               // The finger moved by (0.5 - 0.25) * 800 = 200 pixels. A finger without events
               // stays in the list as Stationary with a zero delta.
               ExpectTouches(
                   {{0, {400, 450}, {200, 0}, Moved}, {1, {400, 300}, {0, 0}, Stationary}});
           }},
          {{Finger(SDL_FINGERUP, 987654321, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 7, 0, 1)},
           [] {
               // The lifted finger is listed once more as Ended, yet its id is already free for
               // the finger landing in the same frame. Two entries therefore share id 0 and differ
               // by phase.
               ExpectTouches({{0, {400, 450}, {0, 0}, Ended},
                              {1, {400, 300}, {0, 0}, Stationary},
                              {0, {0, 0}, {0, 0}, Began}});
           }},
          {{},
           [] {
               // The list keeps the order of arrival and is not sorted by id, so id 1 stands
               // before the newer id 0.
               ExpectTouches(
                   {{1, {400, 300}, {0, 0}, Stationary}, {0, {0, 0}, {0, 0}, Stationary}});
           }}}},
        {"a key pressed and released between two frames",
         {{{Key(SDL_KEYDOWN, SDLK_BACKSPACE), Key(SDL_KEYUP, SDLK_BACKSPACE)},
           [] {
               // Both edges are kept although the key is up again when the frame begins; comparing
               // the held state of two frames would miss the tap.
               EXPECT_TRUE(Input::GetKeyDown(KeyCode::Backspace));
               EXPECT_TRUE(Input::GetKeyUp(KeyCode::Backspace));
               EXPECT_FALSE(Input::GetKey(KeyCode::Backspace));
           }},
          {{},
           [] {
               EXPECT_FALSE(Input::GetKeyDown(KeyCode::Backspace));
               EXPECT_FALSE(Input::GetKeyUp(KeyCode::Backspace));
           }}}},
        {"held keys repeat without going down again; keys by their meaning",
         {{{Key(SDL_KEYDOWN, SDLK_ESCAPE), Key(SDL_KEYDOWN, SDLK_q), Key(SDL_KEYDOWN, SDLK_5),
            Key(SDL_KEYDOWN, SDLK_F12), Key(SDL_KEYDOWN, SDLK_KP_MINUS),
            Key(SDL_KEYDOWN, SDLK_F13)},
           [] {
               for (KeyCode key : {KeyCode::Escape, KeyCode::Q, KeyCode::Alpha5, KeyCode::F12,
                                   KeyCode::KeypadMinus}) {
                   EXPECT_TRUE(Input::GetKeyDown(key)) << static_cast<int>(key);
               }
               EXPECT_FALSE(Input::GetKeyDown(KeyCode::P));
           }},
          {{Key(SDL_KEYDOWN, SDLK_ESCAPE, 1)},
           [] {
               // SDL reports a repeat as another key-down event, so only its repeat flag keeps it
               // from counting as a new press.
               EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
               EXPECT_TRUE(Input::GetKeyRepeat(KeyCode::Escape));
               EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
           }},
          // A repeat's key up, and a repeat of a key that is not held, are no repeats.
          {{Key(SDL_KEYUP, SDLK_q, 1), Key(SDL_KEYDOWN, SDLK_p, 1)},
           [] {
               // A repeat lasts one frame: Escape repeated in the frame before, not in this one.
               EXPECT_FALSE(Input::GetKeyRepeat(KeyCode::Escape));
               EXPECT_FALSE(Input::GetKeyRepeat(KeyCode::P));
               // Q went down in the first frame, and a key up that carries the repeat flag does
               // not release it.
               EXPECT_TRUE(Input::GetKey(KeyCode::Q));
           }}}},
        {"losing the focus releases every held key, button and finger",
         {{{Key(SDL_KEYDOWN, SDLK_a), Click(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 0, 0),
            Finger(SDL_FINGERDOWN, 5, 0, 0)},
           [] {
               EXPECT_TRUE(Input::GetKey(KeyCode::A));
               EXPECT_TRUE(Input::GetMouseButton(MouseButton::Right));
               EXPECT_FALSE(Input::focusLost());
           }},
          {{FocusLost()},
           [] {
               // Key and button end with an ordinary release, so code waiting for GetKeyUp or
               // GetMouseButtonUp still gets it. The finger ends as Canceled, which tells it from
               // a real lift.
               EXPECT_TRUE(Input::focusLost());
               EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
               EXPECT_FALSE(Input::GetKey(KeyCode::A));
               EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Right));
               EXPECT_FALSE(Input::GetMouseButton(MouseButton::Right));
               ExpectTouches({{0, {0, 600}, {0, 0}, Canceled}});
           }},
          // The cancelled finger is gone: its id is free again, and its later motion and
          // lift are not new touches.
          {{Finger(SDL_FINGERDOWN, 9, 1, 1), Finger(SDL_FINGERMOTION, 5, 0.5f, 0.5f),
            Finger(SDL_FINGERUP, 5, 0.5f, 0.5f), Key(SDL_KEYUP, SDLK_a)},
           [] {
               EXPECT_FALSE(Input::focusLost());
               // The focus loss already released A, so its late key up gives no second release.
               EXPECT_FALSE(Input::GetKeyUp(KeyCode::A));
               ExpectTouches({{0, {800, 0}, {0, 0}, Began}});
           }}}},
        {"typed text in the order it came, whole characters of UTF-8, bad bytes left out",
         {{{Typed("a"), Typed("\xC3\xA9"), Typed("\xE6\x97\xA5\xF0\x9F\x8E\xA8")},
           [] { EXPECT_EQ(Input::inputString(), "a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x8E\xA8"); }},
          {{}, [] { EXPECT_EQ(Input::inputString(), ""); }},
          // A stray continuation byte, a cut sequence, an overlong '/' and a surrogate.
          {{Typed("\x80x\xE6\x97"), Typed("\xC0\xAF"), Typed("\xED\xA0\x80y")},
           [] { EXPECT_EQ(Input::inputString(), "xy"); }}}},
        {"the editing keys, and the keypad's Enter as Enter",
         {{{Key(SDL_KEYDOWN, SDLK_DELETE), Key(SDL_KEYDOWN, SDLK_HOME), Key(SDL_KEYDOWN, SDLK_END),
            Key(SDL_KEYDOWN, SDLK_KP_ENTER)},
           [] {
               // No event of the main Enter key is sent, so Return can come only from the keypad.
               for (KeyCode key : {KeyCode::Delete, KeyCode::Home, KeyCode::End, KeyCode::Return}) {
                   EXPECT_TRUE(Input::GetKeyDown(key)) << static_cast<int>(key);
               }
           }}}},
        {"gamepad buttons and axes, sticks up positive",
         {{{PadButton(SDL_CONTROLLERBUTTONDOWN, 3, SDL_CONTROLLER_BUTTON_A),
            PadAxis(3, SDL_CONTROLLER_AXIS_LEFTY, -32768),
            PadAxis(3, SDL_CONTROLLER_AXIS_LEFTX, 32767)},
           [] {
               const InputState& state = Input::state();
               // The pad is known from its button and axis events alone, and keeps SDL's id 3
               // instead of getting a small one as fingers do.
               EXPECT_EQ(state.gamepads(), std::vector<int>{3});
               EXPECT_TRUE(state.GetGamepadButtonDown(3, GamepadButton::South));
               EXPECT_FALSE(state.GetGamepadButton(0, GamepadButton::South));
               // The two ends differ in size, 32768 and 32767, yet both must give exactly 1; y
               // also changes its sign.
               EXPECT_EQ(state.GetGamepadAxis(3, GamepadAxis::LeftY), 1.0f);
               EXPECT_EQ(state.GetGamepadAxis(3, GamepadAxis::LeftX), 1.0f);
           }},
          {{PadButton(SDL_CONTROLLERBUTTONUP, 3, SDL_CONTROLLER_BUTTON_A)},
           [] {
               EXPECT_TRUE(Input::state().GetGamepadButtonUp(3, GamepadButton::South));
               // No axis event came in this frame, so the last value has to be kept.
               EXPECT_EQ(Input::state().GetGamepadAxis(3, GamepadAxis::LeftY), 1.0f);
           }}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Input::Reset();
        SdlInputEvents translator;
        for (std::size_t frame = 0; frame < c.steps.size(); ++frame) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            for (const SDL_Event& event : c.steps[frame].events) {
                translator.Translate(event, kSurface);
            }
            Input::BeginFrame();
            c.steps[frame].check();
        }
    }
    // Leaves nothing held for tests that run later in the same process.
    Input::Reset();
}

TEST(SdlInputEvents, TextInputFollowsWhetherTheGameWantsTypedText) {
    // The offscreen driver needs no display. The hint must come before the video subsystem starts,
    // since that is when SDL picks its driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // SDL starts with it on.
    SDL_StartTextInput();
    Input::Reset();
    // The first false meets text input switched on and has to stop it; the second true repeats the
    // wish and must leave it active.
    for (const bool wanted : {false, true, true, false}) {
        Input::SetTextInputWanted(wanted);
        SdlInputEvents::FollowTextInputWish();
        EXPECT_EQ(SDL_IsTextInputActive() == SDL_TRUE, wanted);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace engine
