/*
 * Gives the player's object an audio source and plays it at Begin. AddedTo has to run first, since
 * until then there is no source and Begin does nothing.
 */
#include "SoundStep.h"

#include "FeedbackPlayer.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"

namespace engine {

void SoundStep::AddedTo(FeedbackPlayer& player) {
    auto* source = player.gameObject().AddComponent<AudioSource>();
    source->clip = clip_;
    source->outputAudioMixerGroup = std::string(AudioMixer::kEffectsGroup);
    source_ = source;
}

void SoundStep::Begin() {
    if (AudioSource* source = source_.get()) {
        source->Play();
    }
}

}  // namespace engine
