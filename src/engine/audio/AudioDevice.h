#pragma once

#include <memory>

#include "IAudioDevice.h"

namespace engine {

// The sound device the engine plays through, class-wide: main() installs the platform's,
// tests install theirs. It is opened on first use; when none is installed or it cannot be
// opened, one warning is logged and the engine runs silently until Close() or the next
// Install(). Main thread only.
class AudioDevice {
public:
    // Closes the device installed before and puts `device` (null for none) in its place.
    static void Install(std::shared_ptr<IAudioDevice> device);
    // The open device, opened on the first call after Install() or Close(); null while the
    // engine runs silently.
    static IAudioDevice* Ready();
    // Stops every sound and closes the device; the next Ready() tries again. For shutdown and
    // tests.
    static void Close();
    // Changes each time the device closes: decoded sounds and playing channels of an earlier
    // generation are no longer valid.
    static int Generation();

private:
    enum class State { Closed, Open, Silent };
    struct Slot {
        std::shared_ptr<IAudioDevice> device;
        State state = State::Closed;
        int generation = 0;
    };
    static Slot& Current();
};

}  // namespace engine
