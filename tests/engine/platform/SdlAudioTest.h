#pragma once

#include <stdlib.h>

#include <memory>
#include <optional>
#include <string>

#include "AudioTestSupport.h"
#include "engine/platform/SdlMixerAudioDevice.h"

namespace engine::Testing {

// The engine's audio on the SDL2_mixer device with SDL's dummy driver: sounds are mixed in
// real time, but nothing is heard and no sound card is needed.
class SdlAudioTest : public AudioTest {
protected:
    void SetUp() override {
        if (const char* driver = getenv("SDL_AUDIODRIVER")) {
            savedDriver_ = driver;
        }
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        AudioTest::SetUp();
        AudioDevice::Install(std::make_shared<SdlMixerAudioDevice>());
    }

    void TearDown() override {
        AudioTest::TearDown();
        if (savedDriver_) {
            setenv("SDL_AUDIODRIVER", savedDriver_->c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }

private:
    std::optional<std::string> savedDriver_;
};

}  // namespace engine::Testing
