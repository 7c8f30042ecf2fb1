#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/feedback/FeedbackStep.h"
#include "engine/math/Vector.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"

// A feedback step that plays one of the mascot's intros, chosen at random each time its
// player initialises; the step lasts as long as the intro.
class WelcomeVideoFeedBack final : public engine::FeedbackStep {
public:
    static constexpr const char* kFolder = "TockIntros";

    const std::array<std::string, 14> videoNames = {
        "Brindle_Tock_Generic_Intro_01.webM",   "Brindle_Tock_Generic_Intro_02.webM",
        "Brindle_Tock_Generic_Intro_03.webM",   "Brindle_Tock_Generic_Intro_04.webM",
        "Brindle_Tock_Generic_Intro_05.webM",   "Brindle_Tock_Generic_Intro_06.webM",
        "Brindle_Tock_Generic_Intro_07.webM",   "Brindle_Tock_Generic_Intro_08b.webM",
        "Brindle_Tock_Generic_Intro_09b.webM",  "Brindle_Tock_Generic_Intro_010b.webM",
        "Brindle_Tock_Generic_Intro_011b.webM", "Brindle_Tock_Generic_Intro_012b.webM",
        "Brindle_Tock_Generic_Intro_013b.webM", "Brindle_Tock_Generic_Intro_014b.webM"};

    engine::Ref<engine::VideoPlayer> VideoPlayer;
    // Not used by the step.
    engine::Ref<engine::GameObject> Display;
    // The intro chosen at initialisation; none when its file is missing.
    std::optional<engine::VideoClip> clip;

    // Seconds: the chosen intro's length, 0 without one.
    float FeedbackDuration() const;
    // Chooses the intro and gives it to the video player.
    void Initialization(engine::FeedbackPlayer& owner, int index) override;
    // Plays the video player; the position and the attenuation are not used.
    void CustomPlayFeedback(engine::Vector3 position, float attenuation);

    float Duration() const override { return FeedbackDuration(); }
    void Begin() override { CustomPlayFeedback({}, 1); }
};
