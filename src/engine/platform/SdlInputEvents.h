#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

union SDL_Event;
struct _SDL_GameController;

namespace engine {

// Turns SDL's events into the engine's input events (engine/input) and pushes them to
// Input. This is the one place that knows SDL's conventions: window points become drawable
// pixels with y flipped so the origin is at the bottom left, touch coordinates (0 to 1 over
// the window) become pixels, SDL's 64-bit finger ids become the lowest free small id, the
// wheel's flipped direction is undone, and the mouse events SDL makes from touches (and the
// touches it makes from the mouse) are dropped.
class SdlInputEvents {
public:
    // The window's size in points and its drawable area's size in pixels.
    struct Surface {
        int windowWidth = 1;
        int windowHeight = 1;
        int drawableWidth = 1;
        int drawableHeight = 1;
    };

    SdlInputEvents() = default;
    ~SdlInputEvents();
    SdlInputEvents(const SdlInputEvents&) = delete;
    SdlInputEvents& operator=(const SdlInputEvents&) = delete;

    // Events that are not input (and input the game does not read) are ignored.
    void Translate(const SDL_Event& event, const Surface& surface);
    // Turns SDL's text input on or off as the game wants typed text or not
    // (Input::textInputWanted); due before the events are read.
    static void FollowTextInputWish();
    // Closes the gamepads it opened; due before SDL's game-controller subsystem stops.
    void CloseGamepads();

private:
    using FingerKey = std::pair<std::int64_t, std::int64_t>;  // touch device, finger

    int TakeFingerId(FingerKey finger);
    // The small id of a finger that is down, or -1.
    int FingerId(FingerKey finger) const;

    std::vector<std::pair<FingerKey, int>> fingers_;
    // Opened gamepads by SDL's instance id.
    std::map<std::int32_t, _SDL_GameController*> gamepads_;
};

}  // namespace engine
