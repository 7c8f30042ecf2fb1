/*
 * Helpers for tests of the synthesised sounds: they supply a sound by name, turn Ogg Vorbis bytes
 * back into samples and measure how loud those samples are. Made keeps its results in one cache
 * for the whole program, so the tests share the same read-only Sound. DecodeOgg yields the first
 * channel as floats, which Rms and Peak can then measure.
 */
#pragma once

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "soundsynth/SoundSynth.h"

namespace soundsynth::Testing {

// Synthesis takes a while in sanitizer builds: every sound is made once per test program.
inline const Sound& Made(std::string_view name) {
    // The transparent comparison lets find take the string_view without building a string. Map
    // nodes do not move, so a returned reference stays valid while later sounds are added.
    static std::map<std::string, Sound, std::less<>> cache;
    auto found = cache.find(name);
    if (found == cache.end()) {
        found = cache.emplace(std::string(name), Make(name)).first;
    }
    return found->second;
}

struct Decoded {
    int channels = 0;
    long rate = 0;
    std::vector<float> samples;  // the first channel
};

// Reads an Ogg Vorbis stream from memory with libvorbisfile, as a player would.
inline std::optional<Decoded> DecodeOgg(const std::string& bytes) {
    struct Source {
        const std::string* bytes;
        std::size_t offset;
    } source{&bytes, 0};
    ov_callbacks callbacks{};
    // Only reading is supplied; with no seek function libvorbisfile treats the stream as
    // unseekable and reads it front to back.
    callbacks.read_func = [](void* into, std::size_t size, std::size_t count,
                             void* opaque) -> std::size_t {
        auto* from = static_cast<Source*>(opaque);
        const std::size_t n = std::min(size * count, from->bytes->size() - from->offset);
        std::memcpy(into, from->bytes->data() + from->offset, n);
        from->offset += n;
        return size == 0 ? 0 : n / size;
    };
    OggVorbis_File file;
    if (ov_open_callbacks(&source, &file, nullptr, 0, callbacks) != 0) {
        return std::nullopt;
    }
    Decoded decoded;
    // The info belongs to the open file, so its values are copied before ov_clear.
    const vorbis_info* info = ov_info(&file, -1);
    decoded.channels = info->channels;
    decoded.rate = info->rate;
    int section = 0;
    for (;;) {
        float** channels = nullptr;
        // The count is per channel and may be well below 4096; 0 is the end and a negative value a
        // fault in the stream, which discards what was decoded so far.
        const long count = ov_read_float(&file, &channels, 4096, &section);
        if (count < 0) {
            ov_clear(&file);
            return std::nullopt;
        }
        if (count == 0) {
            break;
        }
        // The buffers belong to the decoder and are reused by the next read, so the samples are
        // copied now.
        decoded.samples.insert(decoded.samples.end(), channels[0], channels[0] + count);
    }
    ov_clear(&file);
    return decoded;
}

// Needs at least one sample, since the sum is divided by their number.
inline double Rms(const std::vector<float>& samples) {
    double sum = 0.0;
    for (float sample : samples) {
        sum += static_cast<double>(sample) * sample;
    }
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

inline float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

}  // namespace soundsynth::Testing
