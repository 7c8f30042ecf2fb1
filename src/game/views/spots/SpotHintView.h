#pragma once

#include "ISpotStateReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// Shows a spot's hint: one marker when some of its hidden neighbours have the selected
// colour, another when all of them have.
class SpotHintView : public engine::Behaviour, public ISpotStateReceiver {
public:
    // Settings: the two markers.
    engine::Ref<engine::GameObject> some;
    engine::Ref<engine::GameObject> all;

    void SetSpotState(ConstSpotState spotState) override;

protected:
    void Awake() override;
};
