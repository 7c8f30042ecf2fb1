#pragma once

#include "engine/core/Behaviour.h"

// Applies every write of "settings.consent" to the analytics client, whoever makes it: an
// answer in the consent dialogue, and also a reset of the stored data, which takes the answer
// back and so switches collection off again. Put on the object kept across scenes.
class AnalyticsConsentListener : public engine::Behaviour {
public:
    // Granted switches collection on; anything else switches it off.
    void Apply();

protected:
    void Awake() override;
};
