#pragma once

#include <memory>

#include "AudioTestSupport.h"
#include "ScopedEnvironment.h"
#include "engine/platform/SdlMixerAudioDevice.h"

namespace engine::Testing {

// The engine's audio on the SDL2_mixer device with SDL's dummy driver: sounds are mixed in
// real time, but nothing is heard and no sound card is needed.
class SdlAudioTest : public AudioTest {
protected:
    void SetUp() override {
        environment_.Set("SDL_AUDIODRIVER", "dummy");
        AudioTest::SetUp();
        AudioDevice::Install(std::make_shared<SdlMixerAudioDevice>());
    }

private:
    ScopedEnvironment environment_;
};

}  // namespace engine::Testing
