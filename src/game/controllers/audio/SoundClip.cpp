/*
 * Fills in missing clips from disk, one entry at a time, so that one failed load does not stop the
 * rest.
 */
#include "SoundClip.h"

#include "engine/services/Services.h"

void LoadMissingClips(std::vector<SoundClip>& sounds, const std::string& folder) {
    if (folder.empty()) {
        return;
    }
    for (SoundClip& entry : sounds) {
        if (entry.clip) {
            continue;
        }
        // Joined without a separator, so `folder` must bring its own trailing slash.
        auto loaded =
            engine::AudioClip::Load(folder + (entry.file.empty() ? entry.name : entry.file));
        if (loaded) {
            entry.clip = std::move(loaded).Value();
        } else {
            engine::Services::Console().Error(loaded.Error());
        }
    }
}
