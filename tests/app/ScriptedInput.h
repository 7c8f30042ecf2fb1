#pragma once

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <deque>
#include <utility>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/math/Vector.h"

namespace AppTesting {

// SDL events a test's player gives the game at later frames, as a player's hands would.
class ScriptedInput {
public:
    // Pushes the events due by this frame into SDL's queue; called before each frame.
    void Pump() {
        const std::int64_t frame = engine::Time::frameCount();
        while (!scheduled_.empty() && scheduled_.front().first <= frame) {
            SDL_PushEvent(&scheduled_.front().second);
            scheduled_.pop_front();
        }
    }

    // `event`, `after` frames from now.
    void Schedule(int after, SDL_Event event) {
        scheduled_.emplace_back(engine::Time::frameCount() + after, event);
    }

    // A mouse event at a screen pixel (origin bottom left); a button event is the left
    // button's.
    static SDL_Event MouseEvent(Uint32 type, engine::Vector2 at) {
        SDL_Event event{};
        event.type = type;
        const int x = static_cast<int>(std::floor(at.x));
        const int y = engine::Screen::height() - 1 - static_cast<int>(std::floor(at.y));
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = x;
            event.button.y = y;
        }
        return event;
    }

    // The mouse moves there, then the left button goes down and up again.
    void Click(engine::Vector2 at) {
        Schedule(0, MouseEvent(SDL_MOUSEMOTION, at));
        Schedule(1, MouseEvent(SDL_MOUSEBUTTONDOWN, at));
        Schedule(3, MouseEvent(SDL_MOUSEBUTTONUP, at));
    }

private:
    std::deque<std::pair<std::int64_t, SDL_Event>> scheduled_;
};

}  // namespace AppTesting
