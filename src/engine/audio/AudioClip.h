#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "DecodedSound.h"
#include "IAudioDevice.h"
#include "engine/services/LoadResult.h"

namespace engine {

// A sound file of the game's resources, named by path without extension like the other
// resources: "a/b" is the first of "<root>/a/b.ogg", ".flac" and ".wav" that exists. The
// encoded bytes are kept; a source that plays the clip as an effect decodes it once per
// pitch, on its first play at that pitch, and a streamed source decodes it while it plays.
// Copies share the data.
class AudioClip {
public:
    static constexpr std::array<std::string_view, 3> kExtensions = {".ogg", ".flac", ".wav"};
    // The largest sound file, in bytes: the sound device reads a clip's bytes through a
    // reader that counts them in an int.
    static constexpr std::uintmax_t kMaxFileBytes = std::numeric_limits<std::int32_t>::max();

    // From the folder "assets" beside the executable.
    static LoadResult<AudioClip> Load(std::string_view path);
    // A path is refused unless it is relative and its pieces are names other than "." and
    // "..". With the sound device open the file must be a sound the device plays; while the
    // engine runs silently it only has to be readable. A file over kMaxFileBytes is refused
    // before it is read.
    static LoadResult<AudioClip> Load(const std::filesystem::path& root, std::string_view path);
    // A clip of 16-bit samples, `channels` of them interleaved per frame at `rate` frames a
    // second, named `name` in messages: the sound of another kind of file (a video's),
    // decoded by its own reader. Kept as a WAV file, which every device plays.
    static AudioClip FromSamples(std::string name, std::span<const std::int16_t> samples, int rate,
                                 int channels);

    const std::string& name() const { return data_->name; }

private:
    friend class AudioSource;
    struct Decoding {
        float pitch;
        std::shared_ptr<const DecodedSound> sound;
    };
    struct Data {
        std::string name;
        std::shared_ptr<const std::string> bytes;
        // For the device of generation decodedGeneration.
        std::vector<Decoding> decoded;
        int decodedGeneration = 0;
    };
    explicit AudioClip(std::shared_ptr<Data> data) : data_(std::move(data)) {}

    // The clip decoded at `pitch` for `device`, the open one, or null (logged) when it cannot
    // be decoded.
    const DecodedSound* Decoded(IAudioDevice& device, float pitch) const;

    std::shared_ptr<Data> data_;
};

}  // namespace engine
