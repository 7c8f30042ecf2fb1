#pragma once

namespace engine {

// A sound decoded by an audio device for playing as an effect; only the device that made it
// plays it. Releasing it frees the decoded samples (and stops a channel still playing them).
class DecodedSound {
public:
    virtual ~DecodedSound() = default;
};

}  // namespace engine
