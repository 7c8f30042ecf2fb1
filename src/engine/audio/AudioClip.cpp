#include "AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "AudioDevice.h"
#include "engine/platform/FileResources.h"
#include "engine/platform/FileText.h"
#include "engine/services/Services.h"

namespace engine {
namespace {

std::string Quoted(std::string_view path) {
    return "\"" + std::string(path) + "\"";
}

SDL_RWops* StreamOf(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

AudioClip::Data::~Data() {
    // A chunk of an earlier device generation belongs to no open device: freeing its memory
    // is still right, and Mix_FreeChunk halts any channel that plays it.
    if (chunk) {
        Mix_FreeChunk(chunk);
    }
}

LoadResult<AudioClip> AudioClip::Load(std::string_view path) {
    return Load(FileResources::BesideExecutable(), path);
}

LoadResult<AudioClip> AudioClip::Load(const std::filesystem::path& root, std::string_view path) {
    if (!FileResources::IsResourcePath(path)) {
        return LoadResult<AudioClip>::Failure(FileResources::NotAPath("audio", path));
    }
    std::string lookedFor;
    for (const std::string_view extension : kExtensions) {
        std::filesystem::path file = root / path;
        file += extension;
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) {
            lookedFor += (lookedFor.empty() ? "" : ", ") + file.string();
            continue;
        }
        std::optional<std::string> bytes = ReadFileText(file);
        if (!bytes) {
            return LoadResult<AudioClip>::Failure("cannot read audio resource " + Quoted(path) +
                                                  " (" + file.string() +
                                                  "): " + std::strerror(errno));
        }
        auto data = std::make_shared<Data>();
        data->name = std::string(path);
        data->bytes = std::make_shared<const std::string>(std::move(*bytes));
        if (AudioDevice::Ready()) {
            // Opening it as music reads only its header: the file is checked without
            // decoding a whole piece of music.
            Mix_Music* probe = Mix_LoadMUS_RW(StreamOf(*data->bytes), 1);
            if (!probe) {
                return LoadResult<AudioClip>::Failure("audio resource " + Quoted(path) + " (" +
                                                      file.string() +
                                                      ") is not a sound: " + Mix_GetError());
            }
            Mix_FreeMusic(probe);
        }
        return LoadResult<AudioClip>::Success(AudioClip(std::move(data)));
    }
    return LoadResult<AudioClip>::Failure("no audio resource " + Quoted(path) + " (looked for " +
                                          lookedFor + ")");
}

Mix_Chunk* AudioClip::Chunk() const {
    Data& data = *data_;
    if (data.chunk && data.chunkGeneration != AudioDevice::Generation()) {
        Mix_FreeChunk(data.chunk);
        data.chunk = nullptr;
    }
    if (!data.chunk) {
        data.chunk = Mix_LoadWAV_RW(StreamOf(*data.bytes), 1);
        data.chunkGeneration = AudioDevice::Generation();
        if (!data.chunk) {
            Services::Console().Error("Audio: cannot decode " + Quoted(data.name) + ": " +
                                      Mix_GetError());
        }
    }
    return data.chunk;
}

}  // namespace engine
