/*
 * Wraps raw samples in an in-memory WAV file, a 44-byte header and then the data, so that Decoded
 * can treat them like a loaded file.
 */
#include <cassert>

#include "AudioClip.h"

namespace engine {
namespace {

// Appends `value` in little-endian order, `size` bytes of it.
void Put(std::string& bytes, std::uint32_t value, int size) {
    // Shifting makes the result independent of the host's byte order: 0x1234 in 2 bytes becomes
    // 0x34, 0x12.
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

}  // namespace

AudioClip AudioClip::FromSamples(std::string name, std::span<const std::int16_t> samples, int rate,
                                 int channels) {
    assert(rate > 0 && channels > 0 && "AudioClip::FromSamples: a rate and channels are needed");
    constexpr std::uint32_t kSampleBytes = 2;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * kSampleBytes);
    const auto frameBytes = static_cast<std::uint32_t>(channels) * kSampleBytes;
    std::string bytes;
    bytes.reserve(44 + dataSize);
    bytes += "RIFF";
    // This size leaves out the first 8 bytes of the file: 44 - 8 = 36.
    Put(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    Put(bytes, 16, 4);
    Put(bytes, 1, 2);  // PCM
    Put(bytes, static_cast<std::uint32_t>(channels), 2);
    Put(bytes, static_cast<std::uint32_t>(rate), 4);
    // Bytes per second: stereo at 48000 frames is 48000 * 4 = 192000.
    Put(bytes, static_cast<std::uint32_t>(rate) * frameBytes, 4);
    Put(bytes, frameBytes, 2);
    Put(bytes, kSampleBytes * 8, 2);
    bytes += "data";
    Put(bytes, dataSize, 4);
    for (const std::int16_t sample : samples) {
        // The unsigned cast keeps the bit pattern: -2 becomes 0xFFFE, written as FE FF.
        Put(bytes, static_cast<std::uint16_t>(sample), 2);
    }
    auto data = std::make_shared<Data>();
    data->name = std::move(name);
    data->bytes = std::make_shared<const std::string>(std::move(bytes));
    return AudioClip(std::move(data));
}

}  // namespace engine
