/*
 * Keeps one program-wide device and opens it on first need. A failed opening is remembered as
 * Silent, so later calls return null without retrying or warning again until Close resets the
 * state.
 */
#include "AudioDevice.h"

#include <string>

#include "engine/services/Services.h"

namespace engine {

AudioDevice::Slot& AudioDevice::Current() {
    static Slot slot;
    return slot;
}

void AudioDevice::Install(std::shared_ptr<IAudioDevice> device) {
    // Closes the old device while the slot still holds it.
    Close();
    Current().device = std::move(device);
}

IAudioDevice* AudioDevice::Ready() {
    Slot& slot = Current();
    if (slot.state == State::Closed) {
        std::string error;
        if (!slot.device) {
            error = "no sound device is installed";
        } else if (slot.device->Open(error)) {
            slot.state = State::Open;
        }
        if (slot.state != State::Open) {
            Services::Console().Warning("Audio: " + error + "; the game runs without sound");
            slot.state = State::Silent;
        }
    }
    return slot.state == State::Open ? slot.device.get() : nullptr;
}

void AudioDevice::Close() {
    Slot& slot = Current();
    if (slot.state == State::Open) {
        slot.device->Close();
    }
    slot.state = State::Closed;
    // Advances even if nothing was open; clips compare it to drop sounds decoded for an earlier
    // device.
    ++slot.generation;
}

int AudioDevice::Generation() {
    return Current().generation;
}

}  // namespace engine
