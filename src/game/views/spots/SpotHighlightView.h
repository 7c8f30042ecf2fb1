#pragma once

#include "ISpotHighlightReciever.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// Outlines a spot from a game time on, with the "spotOutline" sound, by a delayed call.
class SpotHighlightView : public engine::Behaviour, public ISpotHighlightReciever {
public:
    static constexpr const char* kShowHighlight = "ShowHighlight";

    // Setting: the outline.
    engine::Ref<engine::GameObject> highlighted;

    // A time already given changes nothing; a negative time hides the outline.
    void SetHighlight(double highlightTime) override;

protected:
    void Awake() override;

private:
    void ShowHighlight();

    double prevHighlightTime_ = -1;
};
