#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {

// A scene's effect to play on a moment of the game (a win, a good or bad code, a page
// turning). What it plays (particles, animations, sounds) is scene data listening on
// onPlay; the game's code only asks for it to be played. A player whose object is inactive
// or whose component is disabled plays nothing.
class FeedbackPlayer final : public Behaviour {
public:
    Event<> onPlay;

    void PlayFeedbacks();
};

}  // namespace engine
