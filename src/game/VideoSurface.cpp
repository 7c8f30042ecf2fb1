#include "VideoSurface.h"

#include <algorithm>

#include "game/model/Vars.h"

void VideoSurface::SetUp(engine::VideoPlayer& player, engine::AudioSource& source) {
    player.SetTargetAudioSource(0, &source);
    player.playOnAwake = false;
}

void VideoSurface::Clear(engine::Texture2D* texture) {
    if (!texture) {
        return;
    }
    std::fill(texture->pixels().begin(), texture->pixels().end(), 0);
    texture->Apply();
}

void VideoSurface::Follow(const engine::VideoPlayer* player, engine::AudioSource* source,
                          engine::GameObject* canvas) {
    const bool playing = player && player->isPlaying();
    // Also while nothing plays: the next video's sound starts at the right volume, not at the
    // last one's for its first frame.
    if (source) {
        source->SetVolume(Vars::SfxDisabled() ? 0.0f : Vars::SfxVolume());
    }
    if (canvas) {
        canvas->SetActive(playing);
    }
}
