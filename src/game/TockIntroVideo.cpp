/*
 * Prepares the intro's video surface on creation, then lets VideoSurface keep sound and canvas in
 * step with the player.
 */
#include "TockIntroVideo.h"

#include "VideoSurface.h"

void TockIntroVideo::Awake() {
    videoPlayer = gameObject().GetComponent<engine::VideoPlayer>();
    audioSource = gameObject().GetComponent<engine::AudioSource>();
    if (videoPlayer) {
        // Held here as a shared pointer, so Clear can still blank this texture once the player is
        // gone.
        targetTexture = videoPlayer->targetTexture;
    }
    if (videoPlayer && audioSource) {
        VideoSurface::SetUp(*videoPlayer, *audioSource);
    }
    Clear();
}

void TockIntroVideo::Clear() {
    VideoSurface::Clear(targetTexture.get());
}

void TockIntroVideo::LateUpdate() {
    VideoSurface::Follow(videoPlayer.get(), audioSource.get(), videoCanvas.get());
}

void TockIntroVideo::OnDisable() {
    Clear();
}
