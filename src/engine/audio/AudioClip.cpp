/*
 * Loads encoded sound files and decodes them on demand. Load goes from the cheap checks to the
 * costly ones (path, file, size, contents) and returns the first failure. Decoded fills a cache,
 * kept per pitch in the data that copies of a clip share, and empties it when the device
 * generation changes.
 */
#include "AudioClip.h"

#include <cerrno>
#include <cstring>

#include "AudioDevice.h"
#include "engine/services/FileText.h"
#include "engine/services/ResourcePaths.h"
#include "engine/services/Services.h"

namespace engine {
namespace {

std::string Quoted(std::string_view path) {
    return "\"" + std::string(path) + "\"";
}

}  // namespace

LoadResult<AudioClip> AudioClip::Load(std::string_view path) {
    return Load(ResourcePaths::BesideExecutable(), path);
}

LoadResult<AudioClip> AudioClip::Load(const std::filesystem::path& root, std::string_view path) {
    if (!ResourcePaths::IsResourcePath(path)) {
        return LoadResult<AudioClip>::Failure(ResourcePaths::NotAPath("audio", path));
    }
    std::string lookedFor;
    const std::optional<std::filesystem::path> file =
        ResourcePaths::FindFile(root, path, kExtensions, lookedFor);
    if (!file) {
        return LoadResult<AudioClip>::Failure("no audio resource " + Quoted(path) +
                                              " (looked for " + lookedFor + ")");
    }
    std::error_code sizeError;
    // A size that cannot be read is no failure here; the read below decides.
    if (const std::uintmax_t size = std::filesystem::file_size(*file, sizeError);
        !sizeError && size > kMaxFileBytes) {
        return LoadResult<AudioClip>::Failure(
            "audio resource " + Quoted(path) + " (" + file->string() +
            ") is too large: " + std::to_string(size) + " bytes, more than the " +
            std::to_string(kMaxFileBytes) + " a sound may have");
    }
    std::optional<std::string> bytes = ReadFileText(*file);
    if (!bytes) {
        return LoadResult<AudioClip>::Failure("cannot read audio resource " + Quoted(path) + " (" +
                                              file->string() + "): " + std::strerror(errno));
    }
    std::string reason;
    // Ready may open the device, so loading a clip can be what first starts sound. When it returns
    // null the probe is skipped and any readable file passes.
    if (IAudioDevice* device = AudioDevice::Ready(); device && !device->Probe(*bytes, reason)) {
        return LoadResult<AudioClip>::Failure("audio resource " + Quoted(path) + " (" +
                                              file->string() + ") is not a sound: " + reason);
    }
    auto data = std::make_shared<Data>();
    data->name = std::string(path);
    data->bytes = std::make_shared<const std::string>(std::move(*bytes));
    return LoadResult<AudioClip>::Success(AudioClip(std::move(data)));
}

const DecodedSound* AudioClip::Decoded(IAudioDevice& device, float pitch) const {
    // The method is const but the shared data is not, so a decode made through one copy serves the
    // others.
    Data& data = *data_;
    if (data.decodedGeneration != AudioDevice::Generation()) {
        data.decoded.clear();
        data.decodedGeneration = AudioDevice::Generation();
    }
    for (const Decoding& decoding : data.decoded) {
        // Compared exactly: pitches 1.0 and 1.01 are decoded and kept separately.
        if (decoding.pitch == pitch) {
            return decoding.sound.get();
        }
    }
    std::string error;
    auto sound = device.Decode(*data.bytes, pitch, error);
    if (!sound) {
        Services::Console().Error("Audio: cannot decode " + Quoted(data.name) + ": " + error);
        // Failures are not remembered, so the next call decodes and logs again.
        return nullptr;
    }
    data.decoded.push_back({pitch, std::move(sound)});
    // Growing the vector moves the owning pointers, not the sounds, so pointers returned earlier
    // stay valid until the cache is emptied or the clip's data goes.
    return data.decoded.back().sound.get();
}

}  // namespace engine
