/*
 * Recolours a sprite from the music flag whenever the watched path reports a change.
 */
#include "AudioMuteVB.h"

#include "engine/core/GameObject.h"
#include "game/model/Vars.h"
#include "skeinworks/client/data/DataStore.h"

void AudioMuteVB::Awake() {
    // Taken before the listener is added, so that a Refresh it causes finds the sprite.
    spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
    Skein::DataStore::Instance().AddListener(
        dataPath, Skein::Callback<>::Of<&AudioMuteVB::Refresh>(this), true);
}

void AudioMuteVB::Refresh() {
    if (engine::SpriteRenderer* sprite = spriteRenderer.get()) {
        sprite->color = Vars::MusicDisabled() == buttonState ? offColor : onColor;
    }
}
