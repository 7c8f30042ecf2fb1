/*
 * Starts a random celebration on request and keeps its canvas and sound in step with the player.
 * Start finds the player on this object, and until then PlayRandomVideo returns at once. The
 * surface work is left to VideoSurface, whose Clear and Follow accept missing objects.
 */
#include "VideoManager.h"

#include "VideoSurface.h"
#include "engine/core/Random.h"
#include "engine/services/ResourcePaths.h"
#include "engine/services/Services.h"
#include "engine/video/VideoClip.h"

namespace {

// Cuts at the last dot, for clips loaded by a path without extension: "a.b.webm" gives "a.b", and
// a name with no dot comes back whole.
std::string WithoutExtension(const std::string& file) {
    return file.substr(0, file.rfind('.'));
}

}  // namespace

void VideoManager::Start() {
    videoPlayer = gameObject().GetComponent<engine::VideoPlayer>();
    audioSource = gameObject().GetComponent<engine::AudioSource>();
    if (videoPlayer && audioSource) {
        VideoSurface::SetUp(*videoPlayer, *audioSource);
    }
    Clear();
}

void VideoManager::PlayRandomVideo() {
    if (!videoPlayer) {
        return;
    }
    const std::string& name = videoNames[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(videoNames.size())))];
    if (engine::Services::Application().Platform() == engine::RuntimePlatform::Web) {
        // The web build streams its videos from the folder shipped beside the game.
        videoPlayer->SetUrl(engine::ResourcePaths::BesideExecutable().string() + "/" + kFolder +
                            "/" + name);
    } else {
        videoPlayer->SetClip(
            engine::VideoClip::Load(std::string(kFolder) + "/" + WithoutExtension(name)));
    }
    videoPlayer->Play();
}

void VideoManager::Clear() {
    VideoSurface::Clear(videoPlayer ? videoPlayer->targetTexture.get() : nullptr);
}

void VideoManager::LateUpdate() {
    VideoSurface::Follow(videoPlayer.get(), audioSource.get(), videoCanvas.get());
}

// Blanks the texture so the last frame drawn is not left in it.
void VideoManager::OnDisable() {
    Clear();
}
