#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace soundsynth {

// Every sound is mono at this rate.
inline constexpr int kSampleRate = 44100;

// Loudness targets (RMS over the whole sound, full scale = 1). Music sits a little below the
// effects so that effects stay audible over it.
inline constexpr float kEffectRms = 0.10f;
inline constexpr float kMusicRms = 0.07f;
// No sample goes above this after limiting; the margin keeps the lossy codec's overshoot
// away from full scale.
inline constexpr float kPeakCeiling = 0.89f;

enum class Kind {
    Effect,  // starts and ends at silence
    Music,   // a loop: its last sample flows into its first
};

struct Sound {
    std::string name;
    Kind kind = Kind::Effect;
    std::vector<float> samples;
};

// A sound that cannot be made or written; the message names the sound or the file.
class SoundSynthError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The names of every sound the game plays, effects first.
const std::vector<std::string_view>& SoundNames();

// Synthesises one sound, normalised to its kind's loudness target. Throws SoundSynthError for
// a name that is not in SoundNames().
Sound Make(std::string_view name);

// The samples as an Ogg Vorbis stream (quality 0.4) with the given stream serial number. The
// same samples and serial give the same bytes.
std::string EncodeOgg(const std::vector<float>& samples, int serial);

// Makes every sound and writes it as "<folder>/<name>.ogg", creating the folder.
void WriteAll(const std::filesystem::path& folder);

// A note of a jingle: a MIDI note number that starts `start` seconds in and rings for
// `length` seconds.
struct Note {
    int midi = 60;
    double start = 0;
    double length = 0.3;
};

// A short tune of bell tones (the mascot's videos), `seconds` long, at the effects' loudness.
std::vector<float> Jingle(const std::vector<Note>& notes, double seconds);

}  // namespace soundsynth
