#pragma once

#include <memory>
#include <string>

struct _Mix_Music;

namespace engine {

// The sound device, class-wide. It is opened on first use; when it cannot be opened (no
// sound card, no audio server) one warning is logged and the engine runs silently until
// Close(). Main thread only.
class AudioDevice {
public:
    // True when the device is open; opens it on the first call after start or Close().
    static bool Ready();
    // Stops every sound and closes the device; the next Ready() tries again. For shutdown
    // and tests.
    static void Close();
    // Changes each time the device closes: decoded sounds and playing channels of an
    // earlier generation are no longer valid.
    static int Generation() { return generation_; }

    // The one streamed music track: `music` replaces (and frees) the current one; `bytes`
    // are the encoded file it streams from and live as long as it does. Null clears it.
    static void ReplaceMusic(_Mix_Music* music, std::shared_ptr<const std::string> bytes);

private:
    enum class State { Closed, Open, Silent };
    static State state_;
    static int generation_;
    static _Mix_Music* music_;
    static std::shared_ptr<const std::string> musicBytes_;
};

}  // namespace engine
