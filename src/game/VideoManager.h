#pragma once

#include <array>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/video/VideoPlayer.h"

// Plays one of the mascot's celebrations, chosen at random, through the video player and the
// audio source of its own object; `videoCanvas` shows it exactly while it plays.
class VideoManager final : public engine::Behaviour {
public:
    static constexpr const char* kFolder = "TockCelebrations";

    const std::array<std::string, 5> videoNames = {
        "Brindle_Tock_Celebration_01.webm", "Brindle_Tock_Celebration_02.webm",
        "Brindle_Tock_Celebration_03.webm", "Brindle_Tock_Celebration_04.webm",
        "Brindle_Tock_Celebration_05.webm"};

    engine::Ref<engine::GameObject> videoCanvas;
    // Taken before the first frame.
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::AudioSource> audioSource;

    // A missing video plays nothing and logs nothing.
    void PlayRandomVideo();
    // Clears the player's current target texture to transparent black; without one nothing
    // happens.
    void Clear();

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
};
