#include "SoundSynth.h"

#include <ogg/ogg.h>
#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <numbers>
#include <system_error>
#include <tuple>
#include <utility>

namespace soundsynth {
namespace {

constexpr double kRate = kSampleRate;
constexpr double kPi = std::numbers::pi;

using Buffer = std::vector<double>;

long Samples(double seconds) {
    return std::lround(seconds * kRate);
}

double MidiToHz(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// A raised-cosine step from 0 to 1: its slope is zero at both ends, so fades have no corner.
double Smooth(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return 0.5 - 0.5 * std::cos(kPi * x);
}

// A fixed linear congruential generator: the same numbers on every platform and library,
// which the standard distributions do not promise.
class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed) {}
    std::uint32_t Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return state_;
    }
    double Unit() { return (Next() >> 8) / 16777216.0; }  // [0, 1)
    int Below(int n) { return static_cast<int>(Unit() * n); }

private:
    std::uint32_t state_;
};

struct Partial {
    double ratio;
    double amplitude;
};

// One tone: additive partials under an attack / exponential decay / release envelope. The
// envelope is exactly zero at the first and the last sample.
struct Voice {
    double hz = 440.0;
    double start = 0.0;   // seconds
    double length = 0.1;  // seconds
    double attack = 0.005;
    double decay = 0.0;  // time constant of the fall after the attack; 0 holds the level
    double release = 0.02;
    double level = 1.0;
    double glideTo = 1.0;  // frequency ratio reached after glideTime (1: no glide)
    double glideTime = 0.0;
    double darken = 0.0;  // upper partials fade faster by this rate per partial step
    std::vector<Partial> partials = {{1.0, 1.0}};
};

const std::vector<Partial> kSine = {{1.0, 1.0}};
const std::vector<Partial> kBell = {{1.0, 1.0}, {2.0, 0.25}, {4.2, 0.06}};
const std::vector<Partial> kWarm = {{1.0, 1.0}, {2.0, 0.2}, {3.0, 0.05}};
const std::vector<Partial> kSoftTriangle = {{1.0, 1.0}, {3.0, 0.11}, {5.0, 0.04}};
const std::vector<Partial> kPad = {{1.0, 1.0}, {2.0, 0.35}, {3.0, 0.15}, {4.0, 0.06}};

// Adds the voice into out. With wrap the buffer is a loop: what runs past the end (or starts
// before the beginning) lands at the other end, which is what makes the music seamless.
void AddVoice(Buffer& out, const Voice& voice, bool wrap) {
    const long count = Samples(voice.length);
    const long first = Samples(voice.start);
    const long size = static_cast<long>(out.size());
    std::vector<double> phases(voice.partials.size(), 0.0);
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double untilEnd = static_cast<double>(count - 1 - i) / kRate;
        double envelope = voice.attack > 0.0 ? Smooth(t / voice.attack) : 1.0;
        if (voice.decay > 0.0) {
            envelope *= std::exp(-std::max(0.0, t - voice.attack) / voice.decay);
        }
        envelope *= voice.release > 0.0 ? Smooth(untilEnd / voice.release) : 1.0;

        const double glide = voice.glideTime > 0.0 ? std::min(1.0, t / voice.glideTime) : 1.0;
        const double hz = voice.hz * std::pow(voice.glideTo, glide);
        double value = 0.0;
        for (std::size_t p = 0; p < voice.partials.size(); ++p) {
            const Partial& partial = voice.partials[p];
            const double brightness = std::exp(-t * voice.darken * (partial.ratio - 1.0));
            value += partial.amplitude * brightness * std::sin(phases[p]);
            phases[p] = std::fmod(phases[p] + 2.0 * kPi * hz * partial.ratio / kRate, 2.0 * kPi);
        }
        // Samples outside an unwrapped buffer are computed all the same, so the oscillators
        // keep their phase for the part that is inside.
        long index = first + i;
        if (wrap) {
            index = ((index % size) + size) % size;
        } else if (index < 0 || index >= size) {
            continue;
        }
        out[index] += voice.level * envelope * value;
    }
}

// Scales to the RMS target, then rounds off the peaks above a knee so nothing passes the
// ceiling. Limiting takes a little loudness away, so the two steps repeat until they agree.
std::vector<float> Normalise(const Buffer& in, double targetRms) {
    constexpr double kKnee = 0.6;
    constexpr double kRoom = kPeakCeiling - kKnee;
    Buffer work = in;
    for (int round = 0; round < 6; ++round) {
        double sum = 0.0;
        for (double sample : work) {
            sum += sample * sample;
        }
        const double rms = std::sqrt(sum / static_cast<double>(work.size()));
        if (rms <= 0.0) {
            break;
        }
        for (double& sample : work) {
            sample *= targetRms / rms;
            const double magnitude = std::abs(sample);
            if (magnitude > kKnee) {
                // tanh keeps slope 1 at the knee and never reaches the ceiling.
                sample =
                    std::copysign(kKnee + kRoom * std::tanh((magnitude - kKnee) / kRoom), sample);
            }
        }
    }
    return std::vector<float>(work.begin(), work.end());
}

Buffer Silence(double seconds) {
    return Buffer(static_cast<std::size_t>(Samples(seconds)), 0.0);
}

// --- effects -------------------------------------------------------------------------------

Buffer Button() {
    Buffer out = Silence(0.06);
    AddVoice(out,
             {.hz = 900.0,
              .length = 0.06,
              .attack = 0.002,
              .decay = 0.015,
              .release = 0.012,
              .glideTo = 0.66,
              .glideTime = 0.03,
              .partials = {{1.0, 1.0}, {2.0, 0.15}}},
             false);
    return out;
}

Buffer ButtonExit() {
    Buffer out = Silence(0.07);
    AddVoice(out,
             {.hz = 520.0,
              .length = 0.07,
              .attack = 0.004,
              .decay = 0.02,
              .release = 0.02,
              .glideTo = 0.64,
              .glideTime = 0.04,
              .partials = kSine},
             false);
    return out;
}

Buffer ButtonGame() {
    Buffer out = Silence(0.3);
    for (const auto& [note, start] : {std::pair{88, 0.0}, std::pair{95, 0.06}}) {
        AddVoice(out,
                 {.hz = MidiToHz(note),
                  .start = start,
                  .length = 0.3 - start,
                  .attack = 0.003,
                  .decay = 0.09,
                  .release = 0.06,
                  .darken = 12.0,
                  .partials = kBell},
                 false);
    }
    return out;
}

// Band-passed noise whose centre rises over the sound, over a quiet rising tone.
Buffer ScreenLiftAnim() {
    constexpr double kLength = 0.5;
    Buffer out = Silence(kLength);
    Random random(0x5eed1u);
    double low = 0.0;
    double band = 0.0;
    const std::size_t count = out.size();
    for (std::size_t i = 0; i < count; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(count - 1);
        const double centre = 400.0 * std::pow(10.0, x);  // 400 Hz to 4 kHz
        // Chamberlin state-variable filter; stable for these centres at 44.1 kHz.
        const double f = 2.0 * std::sin(kPi * centre / kRate);
        constexpr double kDamping = 0.5;
        const double noise = random.Unit() * 2.0 - 1.0;
        low += f * band;
        const double high = noise - low - kDamping * band;
        band += f * high;
        const double envelope = Smooth(x / 0.6) * Smooth((1.0 - x) / 0.4);
        out[i] = band * envelope;
    }
    AddVoice(out,
             {.hz = 220.0,
              .length = kLength,
              .attack = 0.3,
              .release = 0.2,
              .level = 0.15,
              .glideTo = 3.0,
              .glideTime = kLength,
              .partials = kSine},
             false);
    return out;
}

Buffer GameStart() {
    Buffer out = Silence(0.7);
    const std::array<int, 4> notes = {72, 76, 79, 84};  // C major, rising
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const double start = 0.1 * static_cast<double>(i);
        AddVoice(out,
                 {.hz = MidiToHz(notes[i]),
                  .start = start,
                  .length = 0.4,
                  .attack = 0.005,
                  .decay = 0.18,
                  .release = 0.1,
                  .darken = 4.0,
                  .partials = kWarm},
                 false);
    }
    return out;
}

// Plays very often: a pure, low-ish sine with a rounded attack, so it never sounds sharp.
Buffer SpotOutline() {
    Buffer out = Silence(0.08);
    AddVoice(out,
             {.hz = MidiToHz(84),
              .length = 0.08,
              .attack = 0.003,
              .decay = 0.014,
              .release = 0.03,
              .partials = kSine},
             false);
    return out;
}

Buffer Win() {
    Buffer out = Silence(1.5);
    const std::array<int, 4> arpeggio = {72, 76, 79, 84};
    for (std::size_t i = 0; i < arpeggio.size(); ++i) {
        AddVoice(out,
                 {.hz = MidiToHz(arpeggio[i]),
                  .start = 0.12 * static_cast<double>(i),
                  .length = 0.32,
                  .attack = 0.005,
                  .decay = 0.15,
                  .release = 0.1,
                  .level = 0.8,
                  .darken = 4.0,
                  .partials = kBell},
                 false);
    }
    for (int note : {72, 76, 79, 84, 88}) {  // the held C major chord that answers it
        AddVoice(out,
                 {.hz = MidiToHz(note),
                  .start = 0.48,
                  .length = 1.02,
                  .attack = 0.02,
                  .decay = 0.5,
                  .release = 0.4,
                  .level = 0.45,
                  .darken = 2.0,
                  .partials = kWarm},
                 false);
    }
    return out;
}

Buffer Lose() {
    Buffer out = Silence(1.0);
    // E, C, A: a falling A minor triad, the last note held.
    for (const auto& [note, start, length] :
         {std::tuple{76, 0.0, 0.35}, std::tuple{72, 0.22, 0.4}, std::tuple{69, 0.45, 0.55}}) {
        AddVoice(out,
                 {.hz = MidiToHz(note),
                  .start = start,
                  .length = length,
                  .attack = 0.02,
                  .decay = 0.3,
                  .release = 0.12,
                  .partials = kSoftTriangle},
                 false);
    }
    return out;
}

// --- music ---------------------------------------------------------------------------------

struct Track {
    int beatSamples;                         // whole samples, so bars and the loop length are exact
    std::vector<std::array<int, 3>> chords;  // one triad a bar (MIDI notes)
    std::vector<int> scale;                  // the melody's notes, low to high
    int stepsPerBeat;
    double restChance;
    std::uint32_t seed;
};

// Pads hold each bar's chord, a bass note marks its root and a plucked melody walks the
// pentatonic scale, landing on a chord tone at the start of every bar. Everything is added
// with wrap: the tails of the last bar ring into the first, so the loop point is inaudible.
Buffer Music(const Track& track) {
    constexpr int kBeatsPerBar = 4;
    const double beat = track.beatSamples / kRate;
    const double bar = beat * kBeatsPerBar;
    Buffer out(track.chords.size() * kBeatsPerBar * static_cast<std::size_t>(track.beatSamples),
               0.0);
    Random random(track.seed);
    int position = static_cast<int>(track.scale.size()) / 2;

    for (std::size_t b = 0; b < track.chords.size(); ++b) {
        const std::array<int, 3>& chord = track.chords[b];
        const double barStart = bar * static_cast<double>(b);
        constexpr double kOverlap = 0.6;  // seconds of crossfade between chords
        for (int note : chord) {
            for (double detune : {0.998, 1.002}) {  // two slightly apart voices shimmer
                AddVoice(out,
                         {.hz = MidiToHz(note) * detune,
                          .start = barStart - kOverlap / 2,
                          .length = bar + kOverlap,
                          .attack = kOverlap,
                          .release = kOverlap,
                          .level = 0.1,
                          .partials = kPad},
                         true);
            }
        }
        AddVoice(out,
                 {.hz = MidiToHz(chord[0] - 12),
                  .start = barStart,
                  .length = bar * 0.95,
                  .attack = 0.02,
                  .decay = 1.2,
                  .release = 0.3,
                  .level = 0.35,
                  .partials = {{1.0, 1.0}, {2.0, 0.2}}},
                 true);

        const int steps = kBeatsPerBar * track.stepsPerBeat;
        const double step = beat / track.stepsPerBeat;
        for (int s = 0; s < steps; ++s) {
            if (s == 0) {
                // The nearest scale note that belongs to the chord.
                int best = position;
                int bestDistance = 1 << 20;
                for (int i = 0; i < static_cast<int>(track.scale.size()); ++i) {
                    const bool inChord = std::any_of(chord.begin(), chord.end(), [&](int n) {
                        return (track.scale[i] - n) % 12 == 0;
                    });
                    if (inChord && std::abs(i - position) < bestDistance) {
                        best = i;
                        bestDistance = std::abs(i - position);
                    }
                }
                position = best;
            } else if (random.Unit() < track.restChance) {
                continue;
            } else {
                const int moves[] = {-2, -1, -1, 1, 1, 2};
                position = std::clamp(position + moves[random.Below(6)], 0,
                                      static_cast<int>(track.scale.size()) - 1);
            }
            AddVoice(out,
                     {.hz = MidiToHz(track.scale[position]),
                      .start = barStart + step * s,
                      .length = step * 2.0,
                      .attack = 0.01,
                      .decay = 0.4,
                      .release = 0.15,
                      .level = 0.3,
                      .darken = 2.5,
                      .partials = kBell},
                     true);
        }
    }
    return out;
}

Buffer MusicHome() {
    // 72 beats a minute, eight bars of C, Am, F, G on the C major pentatonic.
    return Music({.beatSamples = 36750,
                  .chords = {{60, 64, 67},
                             {57, 60, 64},
                             {53, 57, 60},
                             {55, 59, 62},
                             {60, 64, 67},
                             {57, 60, 64},
                             {53, 57, 60},
                             {55, 59, 62}},
                  .scale = {72, 74, 76, 79, 81, 84, 86, 88},
                  .stepsPerBeat = 1,
                  .restChance = 0.35,
                  .seed = 0x407eu});
}

Buffer MusicGame() {
    // 100 beats a minute, twelve bars of Am, F, C, G on the A minor pentatonic.
    std::vector<std::array<int, 3>> chords;
    for (int round = 0; round < 3; ++round) {
        chords.insert(chords.end(), {{57, 60, 64}, {53, 57, 60}, {55, 60, 64}, {55, 59, 62}});
    }
    return Music({.beatSamples = 26460,
                  .chords = chords,
                  .scale = {69, 72, 74, 76, 79, 81, 84, 86},
                  .stepsPerBeat = 2,
                  .restChance = 0.45,
                  .seed = 0x6a3eu});
}

Buffer MusicHome2() {
    // 80 beats a minute, six bars of F, Am, G, C on the C major pentatonic: the menu's
    // second, shorter piece.
    return Music(
        {.beatSamples = 33075,
         .chords =
             {{53, 57, 60}, {57, 60, 64}, {55, 59, 62}, {55, 60, 64}, {53, 57, 60}, {55, 59, 62}},
         .scale = {72, 74, 76, 79, 81, 84, 86, 88},
         .stepsPerBeat = 1,
         .restChance = 0.4,
         .seed = 0x4e2au});
}

Buffer MusicGame2() {
    // 90 beats a minute, eight bars of F, G, Am, Em on the A minor pentatonic: the board's
    // second piece.
    std::vector<std::array<int, 3>> chords;
    for (int round = 0; round < 2; ++round) {
        chords.insert(chords.end(), {{53, 57, 60}, {55, 59, 62}, {57, 60, 64}, {55, 59, 64}});
    }
    return Music({.beatSamples = 29400,
                  .chords = chords,
                  .scale = {69, 72, 74, 76, 79, 81, 84, 86},
                  .stepsPerBeat = 2,
                  .restChance = 0.5,
                  .seed = 0x9b71u});
}

struct Recipe {
    std::string_view name;
    Kind kind;
    Buffer (*make)();
};

constexpr std::array<Recipe, 12> kRecipes = {{
    {"button", Kind::Effect, Button},
    {"buttonExit", Kind::Effect, ButtonExit},
    {"buttonGame", Kind::Effect, ButtonGame},
    {"screenLiftAnim", Kind::Effect, ScreenLiftAnim},
    {"gameStart", Kind::Effect, GameStart},
    {"spotOutline", Kind::Effect, SpotOutline},
    {"win", Kind::Effect, Win},
    {"lose", Kind::Effect, Lose},
    {"music_home", Kind::Music, MusicHome},
    {"music_game", Kind::Music, MusicGame},
    {"music_home2", Kind::Music, MusicHome2},
    {"music_game2", Kind::Music, MusicGame2},
}};

// A stable serial number per name (FNV-1a), so a file's bytes do not depend on the list order.
int SerialFor(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return static_cast<int>(hash & 0x7fffffffu);
}

}  // namespace

const std::vector<std::string_view>& SoundNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> result;
        for (const Recipe& recipe : kRecipes) {
            result.push_back(recipe.name);
        }
        return result;
    }();
    return names;
}

Sound Make(std::string_view name) {
    for (const Recipe& recipe : kRecipes) {
        if (recipe.name == name) {
            const double target = recipe.kind == Kind::Music ? kMusicRms : kEffectRms;
            return {std::string(name), recipe.kind, Normalise(recipe.make(), target)};
        }
    }
    throw SoundSynthError("no sound is called \"" + std::string(name) + "\"");
}

std::string EncodeOgg(const std::vector<float>& samples, int serial) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, kSampleRate, 0.4f) != 0) {
        vorbis_info_clear(&info);
        throw SoundSynthError("the Vorbis encoder refused mono at 44100 Hz");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    std::string bytes;
    const auto appendPage = [&bytes](const ogg_page& page) {
        bytes.append(reinterpret_cast<const char*>(page.header),
                     static_cast<std::size_t>(page.header_len));
        bytes.append(reinterpret_cast<const char*>(page.body),
                     static_cast<std::size_t>(page.body_len));
    };

    ogg_packet header;
    ogg_packet commentHeader;
    ogg_packet codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    // The headers get pages of their own, as decoders expect.
    while (ogg_stream_flush(&stream, &page) != 0) {
        appendPage(page);
    }

    constexpr std::size_t kChunk = 4096;
    std::size_t offset = 0;
    bool ended = false;
    while (!ended) {
        const std::size_t count = std::min(kChunk, samples.size() - offset);
        if (count == 0) {
            vorbis_analysis_wrote(&dsp, 0);  // end of stream
        } else {
            float** channels = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(offset), count, channels[0]);
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            offset += count;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    appendPage(page);
                    ended = ended || ogg_page_eos(&page) != 0;
                }
            }
        }
    }

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return bytes;
}

void WriteAll(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw SoundSynthError(folder.string() + ": cannot create the folder: " + error.message());
    }
    for (std::string_view name : SoundNames()) {
        const std::string bytes = EncodeOgg(Make(name).samples, SerialFor(name));
        const std::filesystem::path file = folder / (std::string(name) + ".ogg");
        // Written beside the file and renamed over it, so a failed write never leaves a
        // truncated sound where the game would load it.
        std::filesystem::path part = file;
        part += ".part";
        std::ofstream stream(part, std::ios::binary | std::ios::trunc);
        stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        stream.close();
        if (stream) {
            std::filesystem::rename(part, file, error);
        }
        if (!stream || error) {
            std::filesystem::remove(part, error);
            throw SoundSynthError(file.string() + ": cannot write the file");
        }
    }
}

std::vector<float> Jingle(const std::vector<Note>& notes, double seconds) {
    Buffer out = Silence(seconds);
    for (const Note& note : notes) {
        AddVoice(out,
                 {.hz = MidiToHz(note.midi),
                  .start = note.start,
                  .length = std::min(note.length, seconds - note.start),
                  .attack = 0.004,
                  .decay = 0.22,
                  .release = 0.05,
                  .darken = 6.0,
                  .partials = kBell},
                 false);
    }
    return Normalise(out, kEffectRms);
}

}  // namespace soundsynth
