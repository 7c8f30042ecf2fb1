#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"
#include "engine/video/VideoPlayer.h"

// The surface of the mascot's intro: it keeps the picture and the sound of the video player
// of its own object (something else plays it), and `videoCanvas` shows it exactly while it
// plays.
class TockIntroVideo final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> videoCanvas;
    // Taken when the component is created.
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::AudioSource> audioSource;
    std::shared_ptr<engine::Texture2D> targetTexture;

    // Clears the texture kept at creation to transparent black.
    void Clear();

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
};
