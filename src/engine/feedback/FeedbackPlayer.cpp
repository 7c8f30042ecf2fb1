#include "FeedbackPlayer.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

void FeedbackPlayer::Initialization() {
    initializedSteps_ = 0;
    InitializeNewSteps();
}

void FeedbackPlayer::InitializeNewSteps() {
    // By index: a step's initialisation may add steps to this player.
    for (; initializedSteps_ < steps_.size(); ++initializedSteps_) {
        steps_[initializedSteps_]->Initialization(*this, static_cast<int>(initializedSteps_));
    }
}

void FeedbackPlayer::Start() {
    InitializeNewSteps();
}

void FeedbackPlayer::Play() {
    if (!isActiveAndEnabled()) {
        return;
    }
    InitializeNewSteps();
    EndRunningSteps();
    playing_ = true;
    startTime_ = Time::time();
    startFrame_ = Time::frameCount();
    states_.assign(steps_.size(), StepState::Waiting);
    AdvanceSteps();
    onPlay.Raise();
}

bool FeedbackPlayer::IsPlaying() const {
    if (!playing_) {
        return false;
    }
    // Read live rather than left to Update, so that it is right whatever runs first.
    return Time::frameCount() == startFrame_ || Time::time() - startTime_ < TotalDuration();
}

void FeedbackPlayer::Update() {
    if (!playing_) {
        return;
    }
    AdvanceSteps();
    playing_ = IsPlaying();
    if (!playing_) {
        // The play's end and a step's end are measured in different precisions: a step that
        // the rounding left with a sliver of time ends with the play.
        EndRunningSteps();
    }
}

void FeedbackPlayer::OnDisable() {
    EndRunningSteps();
    playing_ = false;
}

void FeedbackPlayer::AdvanceSteps() {
    states_.resize(steps_.size(), StepState::Waiting);  // steps added during a play begin in it
    const double elapsed = Time::time() - startTime_;
    // By index: a step's Begin may add steps to this player.
    for (std::size_t i = 0; i < steps_.size() && i < states_.size(); ++i) {
        FeedbackStep& step = *steps_[i];
        if (states_[i] == StepState::Waiting && elapsed >= step.delay) {
            states_[i] = StepState::Running;
            step.Begin();
        }
        if (states_[i] != StepState::Running) {
            continue;
        }
        const auto sinceBegin = static_cast<float>(elapsed - step.delay);
        if (sinceBegin >= step.Duration()) {
            states_[i] = StepState::Ended;
            step.End();
        } else {
            step.Advance(sinceBegin);
        }
    }
}

void FeedbackPlayer::EndRunningSteps() {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i] == StepState::Running) {
            states_[i] = StepState::Ended;
            steps_[i]->End();
        }
    }
}

float FeedbackPlayer::TotalDuration() const {
    float total = 0;
    for (const auto& step : steps_) {
        total = std::max(total, step->delay + step->Duration());
    }
    return total;
}

}  // namespace engine
