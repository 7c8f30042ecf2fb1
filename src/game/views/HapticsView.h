#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Object.h"
#include "engine/haptics/HapticReceiver.h"

// Applies the player's haptics switch (controls.haptics_disabled) to the receiver on its
// object: when it is created, on every change of the flag, and after every scene load while
// the view is enabled.
class HapticsView : public engine::Behaviour {
public:
    // Taken from its object when it is created.
    engine::Ref<engine::HapticReceiver> hapticReceiver;

    void Apply();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::EventConnection sceneLoaded_;
};
