/*
 * Converts SDL events one at a time into engine events and pushes them to Input. Translate picks
 * the case by event type, and small file-local helpers map keys, buttons, positions and axes, so
 * the engine's side sees no SDL values but the pads' instance ids. Two tables last between calls:
 * the fingers now down with their small ids, and the opened pads. Down and added events fill them,
 * up and removed events empty them, and a lost focus clears the fingers. Motion or release of a
 * finger that is not in the table is dropped.
 */
#include "SdlInputEvents.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "engine/input/Input.h"
#include "engine/input/Utf8.h"

namespace engine {
namespace {

// Works on the key code, which follows the keyboard layout, not the key's place. Empty for a key
// the game does not read.
std::optional<KeyCode> KeyFor(SDL_Keycode sym) {
    // The three ranges rely on KeyCode listing letters, digits and function keys without gaps in
    // SDL's order: SDLK_c is 2 past SDLK_a, so it gives KeyCode::A + 2.
    if (sym >= SDLK_a && sym <= SDLK_z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sym - SDLK_a));
    }
    if (sym >= SDLK_0 && sym <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sym - SDLK_0));
    }
    if (sym >= SDLK_F1 && sym <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sym - SDLK_F1));
    }
    switch (sym) {
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_RETURN:
        // Both enter keys count as one, so the game cannot tell them apart.
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_KP_PLUS:
            return KeyCode::KeypadPlus;
        case SDLK_KP_MINUS:
            return KeyCode::KeypadMinus;
        default:
            return std::nullopt;
    }
}

std::optional<MouseButton> MouseButtonFor(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return MouseButton::Left;
        case SDL_BUTTON_RIGHT:
            return MouseButton::Right;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::Middle;
        default:
            return std::nullopt;
    }
}

// Window points (origin top left, y down) to drawable pixels (origin bottom left, y up).
Vector2 PixelsFromPoints(int x, int y, const SdlInputEvents::Surface& surface) {
    // The two sizes differ on high-density screens. The floor of 1 keeps a window of zero size
    // from dividing by zero.
    const float scaleX = static_cast<float>(surface.drawableWidth) /
                         static_cast<float>(std::max(surface.windowWidth, 1));
    const float scaleY = static_cast<float>(surface.drawableHeight) /
                         static_cast<float>(std::max(surface.windowHeight, 1));
    // The flip is done in points, before scaling: in a window 600 high with a drawable of 1200, y
    // = 150 becomes (600 - 150) * 2 = 900.
    return {static_cast<float>(x) * scaleX, static_cast<float>(surface.windowHeight - y) * scaleY};
}

// Touch coordinates run from 0 to 1 across the window, y down.
Vector2 PixelsFromTouch(float x, float y, const SdlInputEvents::Surface& surface) {
    // With a drawable 1200 high, y = 0.25 becomes 0.75 * 1200 = 900.
    return {x * static_cast<float>(surface.drawableWidth),
            (1.0f - y) * static_cast<float>(surface.drawableHeight)};
}

float AxisValue(SDL_GameControllerAxis axis, Sint16 raw) {
    // The raw range is lopsided: -32768 / 32767 falls just below -1, and the clamp brings it back.
    const float value = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    // SDL's sticks point down for positive y; the engine's point up.
    return axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY ? -value : value;
}

}  // namespace

SdlInputEvents::~SdlInputEvents() {
    CloseGamepads();
}

void SdlInputEvents::CloseGamepads() {
    for (const auto& [id, pad] : gamepads_) {
        SDL_GameControllerClose(pad);
    }
    // Emptied so that the destructor, running after an explicit call, does not close the same pads
    // twice.
    gamepads_.clear();
}

// Takes the lowest id that no finger in the table holds: with 0 and 2 taken it gives 1. The finger
// must not be in the table yet, or it would have two entries.
int SdlInputEvents::TakeFingerId(FingerKey finger) {
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [id](const auto& entry) { return entry.second == id; })) {
        ++id;
    }
    fingers_.emplace_back(finger, id);
    return id;
}

int SdlInputEvents::FingerId(FingerKey finger) const {
    const auto found = std::find_if(fingers_.begin(), fingers_.end(),
                                    [&finger](const auto& entry) { return entry.first == finger; });
    return found == fingers_.end() ? -1 : found->second;
}

void SdlInputEvents::FollowTextInputWish() {
    const bool wanted = Input::textInputWanted();
    // SDL is called just when its state differs from the wish, so repeated calls do not restart
    // text input.
    if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) {
        if (wanted) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }
}

// An event makes at most one push. Positions are converted with the surface passed in this call,
// so it should hold the window's present size.
void SdlInputEvents::Translate(const SDL_Event& event, const Surface& surface) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const auto key = KeyFor(event.key.keysym.sym);
            if (!key) {
                break;
            }
            // Held keys repeat: a repeat is no new press.
            if (event.key.repeat != 0) {
                // The repeat goes out as its own kind of event, so that text editing can use it
                // while press counts stay right.
                if (event.type == SDL_KEYDOWN) {
                    Input::Push(InputEvent::KeyRepeat(*key));
                }
                break;
            }
            Input::Push(event.type == SDL_KEYDOWN ? InputEvent::KeyDown(*key)
                                                  : InputEvent::KeyUp(*key));
            break;
        }
        case SDL_TEXTINPUT:
            // What a keyboard layout or an input method composed; bytes that are not UTF-8
            // never reach the game.
            if (std::string typed = utf8::Sanitized(event.text.text); !typed.empty()) {
                Input::Push(InputEvent::TextTyped(std::move(typed)));
            }
            break;
        case SDL_MOUSEMOTION:
            // SDL also reports touches as mouse events under this id; letting them through would
            // count one touch twice.
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                Input::Push(InputEvent::MouseMotion(
                    PixelsFromPoints(event.motion.x, event.motion.y, surface)));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const auto button = MouseButtonFor(event.button.button);
            if (event.button.which == SDL_TOUCH_MOUSEID || !button) {
                break;
            }
            const Vector2 at = PixelsFromPoints(event.button.x, event.button.y, surface);
            Input::Push(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::MouseButtonDown(*button, at)
                                                          : InputEvent::MouseButtonUp(*button, at));
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) {
                break;
            }
            // Turns a flipped wheel back: preciseY = 1 becomes -1. The precise values keep
            // fractions of a notch.
            const float direction = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Input::Push(InputEvent::Wheel(
                {event.wheel.preciseX * direction, event.wheel.preciseY * direction}));
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // The reverse case: touches SDL makes from the mouse, which already arrives as mouse
            // events.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) {
                break;
            }
            // Finger ids are told apart per touch device, so the key needs both parts.
            const FingerKey finger{event.tfinger.touchId, event.tfinger.fingerId};
            const Vector2 at = PixelsFromTouch(event.tfinger.x, event.tfinger.y, surface);
            if (event.type == SDL_FINGERDOWN) {
                // A second down for a finger already in the table is ignored, and it keeps its id.
                if (FingerId(finger) < 0) {
                    Input::Push(InputEvent::TouchDown(TakeFingerId(finger), at));
                }
                break;
            }
            // A finger that went down before the focus was lost was cancelled: it is gone.
            const int id = FingerId(finger);
            if (id < 0) {
                break;
            }
            if (event.type == SDL_FINGERMOTION) {
                Input::Push(InputEvent::TouchMove(id, at));
            } else {
                Input::Push(InputEvent::TouchUp(id, at));
                // Frees the small id for the next finger that goes down.
                std::erase_if(fingers_,
                              [&finger](const auto& entry) { return entry.first == finger; });
            }
            break;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Later motion and up events of these fingers find no id and are dropped; new
                // touches count from 0 again.
                fingers_.clear();
                Input::Push(InputEvent::FocusLost());
            }
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // `which` is the device index here; the pad is known by its instance id after.
            if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
                const SDL_JoystickID id =
                    SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
                // Opening a pad that is already open returns the same pad with one more reference.
                // The close gives that reference back, the first entry stays valid, and the game
                // hears of the pad once.
                if (!gamepads_.emplace(id, pad).second) {
                    SDL_GameControllerClose(pad);
                    break;
                }
                Input::Push(InputEvent::GamepadAdded(id));
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Here `which` is the instance id, the key of the table. A pad that was never opened
            // here is passed over.
            if (const auto found = gamepads_.find(event.cdevice.which); found != gamepads_.end()) {
                SDL_GameControllerClose(found->second);
                gamepads_.erase(found);
                Input::Push(InputEvent::GamepadRemoved(event.cdevice.which));
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            // Buttons past the last one of the directional pad are dropped before the cast.
            if (event.cbutton.button > SDL_CONTROLLER_BUTTON_DPAD_RIGHT) {
                break;
            }
            // The engine's buttons are in SDL's order.
            const auto button = static_cast<GamepadButton>(event.cbutton.button);
            Input::Push(event.type == SDL_CONTROLLERBUTTONDOWN
                            ? InputEvent::GamepadButtonDown(event.cbutton.which, button)
                            : InputEvent::GamepadButtonUp(event.cbutton.which, button));
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            // AXIS_MAX is the number of SDL's axes, not an axis itself.
            if (event.caxis.axis >= SDL_CONTROLLER_AXIS_MAX) {
                break;
            }
            const auto axis = static_cast<SDL_GameControllerAxis>(event.caxis.axis);
            // The cast relies on GamepadAxis following SDL's order, as the buttons do.
            Input::Push(InputEvent::GamepadAxisMotion(event.caxis.which,
                                                      static_cast<GamepadAxis>(axis),
                                                      AxisValue(axis, event.caxis.value)));
            break;
        }
        default:
            break;
    }
}

}  // namespace engine
