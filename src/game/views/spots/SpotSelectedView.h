#pragma once

#include "ISpotSelectedReciever.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// Shows a marker on a selected spot.
class SpotSelectedView : public engine::Behaviour, public ISpotSelectedReciever {
public:
    // Setting: the marker.
    engine::Ref<engine::GameObject> selected;

    void SetSpotSelected(bool isSelected) override;

protected:
    void Awake() override;
};
