#include "AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/services/Services.h"

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
// Enough for every named sound of a scene at once; more are added when they run out.
constexpr int kMixingChannels = 32;

}  // namespace

AudioDevice::State AudioDevice::state_ = AudioDevice::State::Closed;
int AudioDevice::generation_ = 0;
_Mix_Music* AudioDevice::music_ = nullptr;
std::shared_ptr<const std::string> AudioDevice::musicBytes_;

bool AudioDevice::Ready() {
    if (state_ == State::Closed) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Services::Console().Warning(std::string("Audio: no sound device (") + SDL_GetError() +
                                        "); the game runs without sound");
            state_ = State::Silent;
        } else if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kBufferFrames) != 0) {
            Services::Console().Warning(std::string("Audio: cannot open the sound device (") +
                                        Mix_GetError() + "); the game runs without sound");
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            state_ = State::Silent;
        } else {
            Mix_AllocateChannels(kMixingChannels);
            state_ = State::Open;
        }
    }
    return state_ == State::Open;
}

void AudioDevice::Close() {
    if (state_ == State::Open) {
        Mix_HaltChannel(-1);
        ReplaceMusic(nullptr, nullptr);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    state_ = State::Closed;
    ++generation_;
}

void AudioDevice::ReplaceMusic(_Mix_Music* music, std::shared_ptr<const std::string> bytes) {
    if (music_) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
    }
    music_ = music;
    musicBytes_ = std::move(bytes);
}

}  // namespace engine
