#pragma once

#include "engine/core/Behaviour.h"

// Keeps its object, and every component on it, alive for the whole run. A later copy (one
// placed in a scene that is loaded again) destroys its whole object at once, before the
// copy's other components do any creation work. Put it first on its object.
class StateInitSingletons : public engine::Behaviour {
public:
    // The kept instance; absent once destroyed, so a later copy takes over.
    static inline engine::Ref<StateInitSingletons> Instance;

protected:
    void Awake() override;
};
