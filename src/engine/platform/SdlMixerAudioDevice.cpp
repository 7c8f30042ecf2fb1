#include "SdlMixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <string>

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
// Enough for every named sound of a scene at once; more are added when they run out.
constexpr int kMixingChannels = 32;

// A sound decoded into SDL_mixer's chunk; freeing it halts any channel that plays it.
class MixerChunk final : public DecodedSound {
public:
    explicit MixerChunk(Mix_Chunk* chunk) : chunk_(chunk) {}
    ~MixerChunk() override { Mix_FreeChunk(chunk_); }
    MixerChunk(const MixerChunk&) = delete;
    MixerChunk& operator=(const MixerChunk&) = delete;

    Mix_Chunk* chunk() const { return chunk_; }

private:
    Mix_Chunk* chunk_;
};

SDL_RWops* StreamOf(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// A channel that plays nothing; when every channel is busy, more are made rather than a
// sound dropped.
int FreeChannel() {
    const int count = Mix_AllocateChannels(-1);
    for (int channel = 0; channel < count; ++channel) {
        if (!Mix_Playing(channel)) {
            return channel;
        }
    }
    Mix_AllocateChannels(count * 2);
    return count;
}

// Replaces the chunk's samples (in the device's format) by the same sound read as if it had
// been recorded at `pitch` times the device's rate, so it plays that many times as fast.
bool Resample(Mix_Chunk& chunk, float pitch, std::string& error) {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    const auto from = static_cast<int>(std::lround(static_cast<double>(rate) * pitch));
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, format, static_cast<Uint8>(channels), from, format,
                          static_cast<Uint8>(channels), rate) < 0) {
        error = std::string("cannot change its pitch (") + SDL_GetError() + ")";
        return false;
    }
    conversion.len = static_cast<int>(chunk.alen);
    // The mixer frees a chunk's samples with SDL_free when it owns them, as it does these.
    conversion.buf = static_cast<Uint8*>(
        SDL_malloc(static_cast<std::size_t>(conversion.len) * conversion.len_mult));
    if (!conversion.buf) {
        error = "cannot change its pitch (out of memory)";
        return false;
    }
    SDL_memcpy(conversion.buf, chunk.abuf, chunk.alen);
    if (SDL_ConvertAudio(&conversion) != 0) {
        error = std::string("cannot change its pitch (") + SDL_GetError() + ")";
        SDL_free(conversion.buf);
        return false;
    }
    if (chunk.allocated) {
        SDL_free(chunk.abuf);
    }
    chunk.abuf = conversion.buf;
    chunk.alen = static_cast<Uint32>(conversion.len_cvt);
    chunk.allocated = 1;
    return true;
}

}  // namespace

SdlMixerAudioDevice::~SdlMixerAudioDevice() {
    Close();
}

bool SdlMixerAudioDevice::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no sound device (") + SDL_GetError() + ")";
        return false;
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kBufferFrames) != 0) {
        error = std::string("cannot open the sound device (") + Mix_GetError() + ")";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kMixingChannels);
    open_ = true;
    return true;
}

void SdlMixerAudioDevice::Close() {
    if (!open_) {
        return;
    }
    Mix_HaltChannel(-1);
    StopMusic();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

bool SdlMixerAudioDevice::Probe(std::string_view bytes, std::string& error) {
    // Opening it as music reads only its header: the file is checked without decoding a whole
    // piece of music.
    Mix_Music* probe = Mix_LoadMUS_RW(StreamOf(bytes), 1);
    if (!probe) {
        error = Mix_GetError();
        return false;
    }
    Mix_FreeMusic(probe);
    return true;
}

std::shared_ptr<const DecodedSound> SdlMixerAudioDevice::Decode(std::string_view bytes, float pitch,
                                                                std::string& error) {
    Mix_Chunk* chunk = Mix_LoadWAV_RW(StreamOf(bytes), 1);
    if (!chunk) {
        error = Mix_GetError();
        return nullptr;
    }
    if (pitch != 1.0f && !Resample(*chunk, pitch, error)) {
        Mix_FreeChunk(chunk);
        return nullptr;
    }
    return std::make_shared<MixerChunk>(chunk);
}

int SdlMixerAudioDevice::PlayEffect(const DecodedSound& sound, float volume, bool loop,
                                    std::string& error) {
    const int channel = FreeChannel();
    // The volume goes first so that no sample is mixed at an earlier sound's volume.
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, static_cast<const MixerChunk&>(sound).chunk(), loop ? -1 : 0) <
        0) {
        error = Mix_GetError();
        return -1;
    }
    return channel;
}

void SdlMixerAudioDevice::StopChannel(int channel) {
    Mix_HaltChannel(channel);
}

bool SdlMixerAudioDevice::ChannelPlaying(int channel) const {
    return Mix_Playing(channel) != 0;
}

void SdlMixerAudioDevice::SetChannelVolume(int channel, float volume) {
    Mix_Volume(channel, MixerVolume(volume));
}

bool SdlMixerAudioDevice::PlayMusic(std::shared_ptr<const std::string> bytes, float volume,
                                    bool loop, std::string& error) {
    Mix_Music* music = Mix_LoadMUS_RW(StreamOf(*bytes), 1);
    if (!music) {
        error = Mix_GetError();
        return false;
    }
    StopMusic();
    music_ = music;
    musicBytes_ = std::move(bytes);
    Mix_VolumeMusic(MixerVolume(volume));
    // -1 loops for ever; 1 plays the piece once.
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
        error = Mix_GetError();
        StopMusic();
        return false;
    }
    return true;
}

void SdlMixerAudioDevice::StopMusic() {
    if (music_) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
    }
    music_ = nullptr;
    musicBytes_.reset();
}

bool SdlMixerAudioDevice::MusicPlaying() const {
    return Mix_PlayingMusic() != 0;
}

void SdlMixerAudioDevice::SetMusicVolume(float volume) {
    Mix_VolumeMusic(MixerVolume(volume));
}

}  // namespace engine
