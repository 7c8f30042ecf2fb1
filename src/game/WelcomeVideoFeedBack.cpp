/*
 * Picks the intro during initialisation rather than at play time, so the step's duration is known
 * before it begins. Playing then only starts the player.
 */
#include "WelcomeVideoFeedBack.h"

#include "engine/core/Random.h"

float WelcomeVideoFeedBack::FeedbackDuration() const {
    return clip ? static_cast<float>(clip->length()) : 0.0f;
}

void WelcomeVideoFeedBack::Initialization(engine::FeedbackPlayer& owner, int index) {
    const std::string& name = videoNames[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(videoNames.size())))];
    // The folder is joined to the name without its extension, as in
    // "TockIntros/Brindle_Tock_Generic_Intro_01".
    clip = engine::VideoClip::Load(std::string(kFolder) + "/" + name.substr(0, name.rfind('.')));
    if (VideoPlayer) {
        VideoPlayer->SetClip(clip);
    }
    FeedbackStep::Initialization(owner, index);
}

void WelcomeVideoFeedBack::CustomPlayFeedback(engine::Vector3 /*position*/, float /*attenuation*/) {
    if (VideoPlayer) {
        VideoPlayer->Play();
    }
}
