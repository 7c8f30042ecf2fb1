#pragma once

#include "FeedbackStep.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

namespace engine {

// Plays a clip once on the "effects" group of the mixer, through a source of its own that it
// adds to the player's object. The play is not waited for (it lasts nothing), and like every
// source's it stops when that object is deactivated.
class SoundStep final : public FeedbackStep {
public:
    explicit SoundStep(AudioClip clip) : clip_(std::move(clip)) {}

    float Duration() const override { return 0; }
    void Begin() override;
    void AddedTo(FeedbackPlayer& player) override;

private:
    AudioClip clip_;
    Ref<AudioSource> source_;
};

}  // namespace engine
