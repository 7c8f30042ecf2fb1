#pragma once

namespace engine {

class FeedbackPlayer;

// One thing a FeedbackPlayer plays: it begins `delay` seconds of game time after the player
// starts and takes Duration() seconds from then. A step that changes something for a while
// (a scale, a colour) follows its time in Advance and puts it back in End.
class FeedbackStep {
public:
    virtual ~FeedbackStep() = default;

    float delay = 0;

    // Before the first play of the player that holds it, and again whenever the player
    // initialises again: `owner` is that player, `index` the step's place in its list.
    virtual void Initialization(FeedbackPlayer& /*owner*/, int /*index*/) {}
    // Read from the step's Initialization on.
    virtual float Duration() const = 0;
    // Called once per play, when the step's delay has passed.
    virtual void Begin() = 0;
    // After Begin, at most once a frame while the step runs: `elapsed` is the game time since
    // it began, from 0 up to below Duration().
    virtual void Advance(float /*elapsed*/) {}
    // Once per play after Begin: when its duration has passed, or when the play ends early
    // (the player deactivated, disabled or destroyed) or starts again.
    virtual void End() {}
    // When the step is added to `player`: a step that needs a component (a sound's source)
    // adds it to the player's object here.
    virtual void AddedTo(FeedbackPlayer& /*player*/) {}
};

}  // namespace engine
