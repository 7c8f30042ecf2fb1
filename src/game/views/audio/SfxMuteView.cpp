/*
 * Keeps the effects track in line with two stored values through two listeners: the flag leads to
 * Apply, the volume to OnVolume. Both read the current values from Vars when called.
 */
#include "SfxMuteView.h"

#include "engine/audio/SoundManager.h"
#include "game/model/MusicDataPaths.h"
#include "game/model/Vars.h"
#include "skeinworks/client/data/DataStore.h"

using engine::SoundManager;
using engine::SoundTrack;

void SfxMuteView::Start() {
    Skein::DataStore& store = Skein::DataStore::Instance();
    store.AddListener(MusicDataPaths::SFX_DISABLED,
                      Skein::Callback<>::Of<&SfxMuteView::Apply>(this), true);
    store.AddListener(MusicDataPaths::SFX_VOLUME,
                      Skein::Callback<>::Of<&SfxMuteView::OnVolume>(this), false);
}

void SfxMuteView::Apply() {
    SoundManager& manager = SoundManager::Instance();
    if (Vars::SfxDisabled()) {
        manager.MuteTrack(SoundTrack::Sfx);
        return;
    }
    manager.UnmuteTrack(SoundTrack::Sfx);
    // Needed after unmuting, because OnVolume skips the changes made while effects are off.
    manager.SetTrackVolume(SoundTrack::Sfx, Vars::SfxVolume());
}

void SfxMuteView::OnVolume() {
    // A volume changed while effects are off waits for Apply.
    if (!Vars::SfxDisabled()) {
        SoundManager::Instance().SetTrackVolume(SoundTrack::Sfx, Vars::SfxVolume());
    }
}
