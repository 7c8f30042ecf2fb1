/*
 * Names the store keys through which Vars reads and writes the audio switches, volumes and current
 * music id.
 */
#pragma once

// Store paths of music and sound effects.
class MusicDataPaths {
public:
    static constexpr const char* MUSIC_DISABLED = "music.disabled";
    static constexpr const char* MUSIC_ID = "music.id";
    static constexpr const char* SFX_DISABLED = "sfx.disabled";
    static constexpr const char* MUSIC_VOLUME = "music.volume";
    static constexpr const char* SFX_VOLUME = "sfx.volume";
};
