#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/video/VideoPlayer.h"

// What the mascot's video surfaces (the celebration and the intro) share: a video player
// drawing into a texture shown by a canvas object, its sound through an audio source of the
// same object.
class VideoSurface {
public:
    // The player's sound goes to `source`; the player starts only when asked.
    static void SetUp(engine::VideoPlayer& player, engine::AudioSource& source);
    // Clears `texture` to transparent black, so an old frame never shows; without a texture
    // nothing happens.
    static void Clear(engine::Texture2D* texture);
    // The sound follows the effects settings (silent while they are off, at their volume
    // otherwise); the canvas is active while the player plays and inactive otherwise. Any of
    // the objects may be gone.
    static void Follow(const engine::VideoPlayer* player, engine::AudioSource* source,
                       engine::GameObject* canvas);
};
