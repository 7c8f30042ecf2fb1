#pragma once

#include "ISpotStateReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// Writes how many of a spot's neighbours have the selected colour with the text on its
// object: the digit for 1 to 8, nothing (the text disabled) for 0.
class NeighborCountView : public engine::Behaviour, public ISpotStateReceiver {
public:
    // A count given while the object is inactive is shown when it is next enabled.
    void SetSpotState(ConstSpotState spotState) override;

    int previousColorNeighbors() const { return previousColorNeighbors_; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ShowCount(int count);

    engine::Ref<engine::Text> text_;
    int previousColorNeighbors_ = 0;
};
