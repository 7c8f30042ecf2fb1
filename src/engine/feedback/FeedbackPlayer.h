#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "FeedbackStep.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {

// A scene's effect to play on a moment of the game (a win, a wrong guess, a spot showing
// its colour): a list of steps, each beginning its own delay after Play, and the onPlay
// event for whatever else listens. Times are game time.
//
// IsPlaying is true from Play, in the same frame and even with no steps, until the last
// step has ended: the frame whose time reaches the latest delay plus duration, and never
// before the frame after Play. A running step is advanced once a frame and ended in the frame
// its duration has passed. A player whose object is inactive or whose component is disabled
// plays nothing; deactivating it ends its play: running steps end at once, and steps not yet
// begun never begin.
class FeedbackPlayer final : public Behaviour {
public:
    Event<> onPlay;

    template <class Step, class... Args>
    Step& AddStep(Args&&... args) {
        auto step = std::make_unique<Step>(std::forward<Args>(args)...);
        Step& added = *step;
        steps_.push_back(std::move(step));
        added.AddedTo(*this);
        return added;
    }

    // Initialises every step again (a step that chooses something at initialisation chooses
    // anew). The player initialises its steps by itself before its first frame, and a step
    // added later before the play that first has it.
    void Initialization();
    // Starts from the beginning, also while playing (running steps end first): the steps
    // whose delay is 0 begin now.
    void Play();
    // The same as Play.
    void PlayFeedbacks() { Play(); }
    bool IsPlaying() const;

    // The first step of type Step, or nullptr: a scene points a step made with the player at
    // what it acts on once that exists.
    template <class Step>
    Step* FindStep() const {
        for (const auto& step : steps_) {
            if (auto* found = dynamic_cast<Step*>(step.get())) {
                return found;
            }
        }
        return nullptr;
    }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    enum class StepState { Waiting, Running, Ended };

    // Begins the steps whose delay has passed, advances the running ones and ends those whose
    // duration has passed.
    void AdvanceSteps();
    void EndRunningSteps();
    // Initialises the steps that have not been.
    void InitializeNewSteps();
    float TotalDuration() const;

    std::vector<std::unique_ptr<FeedbackStep>> steps_;
    std::vector<StepState> states_;     // per step, in this play
    std::size_t initializedSteps_ = 0;  // the first steps of the list that were initialised
    bool playing_ = false;
    double startTime_ = 0;
    std::int64_t startFrame_ = 0;
};

}  // namespace engine
