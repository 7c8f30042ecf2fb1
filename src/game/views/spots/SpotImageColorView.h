#pragma once

#include "ISpotDataReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/math/Color.h"

// Tints the interface image on its object in the spot's colour.
class SpotImageColorView : public engine::Behaviour, public ISpotDataReceiver {
public:
    // Sets the colour now and, on an active object, once more at the end of the frame, over
    // whatever the frame's layout or animation wrote in between.
    void SetSpotData(const SpotData& spotData) override;

private:
    engine::Coroutine SetColorAfterFrame(engine::Color color);
    void SetImageColor(const engine::Color& color);
};
