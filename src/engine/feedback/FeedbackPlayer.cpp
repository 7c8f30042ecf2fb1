#include "FeedbackPlayer.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

void FeedbackPlayer::Play() {
    if (!isActiveAndEnabled()) {
        return;
    }
    playing_ = true;
    startTime_ = Time::time();
    startFrame_ = Time::frameCount();
    begun_.assign(steps_.size(), false);
    BeginDueSteps();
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
    BeginDueSteps();
    playing_ = IsPlaying();
}

void FeedbackPlayer::OnDisable() {
    playing_ = false;
}

void FeedbackPlayer::BeginDueSteps() {
    begun_.resize(steps_.size(), false);  // steps added during a play begin in it
    const double elapsed = Time::time() - startTime_;
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        if (!begun_[i] && elapsed >= steps_[i]->delay) {
            begun_[i] = true;
            steps_[i]->Begin();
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
