/*
 * Translates the effects flag into one of two mixer levels, and sets it on enabling, at the start
 * and when the flag changes.
 */
#include "SfxView.h"

#include "engine/audio/AudioMixer.h"
#include "game/model/MusicDataPaths.h"
#include "game/model/Vars.h"
#include "skeinworks/client/data/DataStore.h"

void SfxView::OnEnable() {
    Apply();
}

void SfxView::Start() {
    Skein::DataStore::Instance().AddListener(MusicDataPaths::SFX_DISABLED,
                                             Skein::Callback<>::Of<&SfxView::Apply>(this), true);
    Apply();
}

void SfxView::Apply() {
    // In amplitude, 0 dB is a factor of 1 and -80 dB a factor of 0.0001.
    engine::AudioMixer::SetVolumeDecibels(engine::AudioMixer::kEffectsGroup,
                                          Vars::SfxDisabled() ? kOffDecibels : kOnDecibels);
}
