#pragma once

#include <SDL.h>

#include <optional>
#include <string>

namespace AppTesting {

// SDL's virtual game controller, plugged in and pressed as a player's hands would: a press
// goes down now and up a few frames later.
class VirtualPad {
public:
    std::string error;  // why the pad could not be plugged in or out, if it could not

    // `rumble`, when given, hears what the game asks of the motors, with `userdata`.
    void PlugIn(int (*rumble)(void* userdata, Uint16 low, Uint16 high) = nullptr,
                void* userdata = nullptr) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test pad";
        desc.Rumble = rumble;
        desc.userdata = userdata;
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        pad_ = index < 0 ? nullptr : SDL_JoystickOpen(index);
        if (pad_ == nullptr) {
            error = std::string("no virtual pad: ") + SDL_GetError();
            return;
        }
        // A trigger's rest is the low end of its axis.
        SDL_JoystickSetVirtualAxis(pad_, SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
        SDL_JoystickSetVirtualAxis(pad_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
    }
    void Unplug() {
        SDL_JoystickClose(pad_);
        pad_ = nullptr;
        if (SDL_JoystickDetachVirtual(0) < 0) {
            error = std::string("could not unplug: ") + SDL_GetError();
        }
    }

    // Whether the pad is still busy with a press: call before each frame.
    bool Busy() {
        if (!release_) {
            return false;
        }
        if (++heldFor_ >= 3) {
            SDL_JoystickSetVirtualButton(pad_, *release_, 0);
            release_.reset();
        }
        return true;
    }
    void Press(SDL_GameControllerButton button) {
        if (pad_ != nullptr) {
            SDL_JoystickSetVirtualButton(pad_, button, 1);
            release_ = button;
            heldFor_ = 0;
        }
    }

private:
    // Open while plugged in; SDL closes it, and unplugs the pad, when the game shuts it down.
    SDL_Joystick* pad_ = nullptr;
    std::optional<SDL_GameControllerButton> release_;
    int heldFor_ = 0;
};

}  // namespace AppTesting
