#pragma once

#include <memory>

#include "ILedColorReceiver.h"
#include "engine/core/Behaviour.h"

// One LED of the colour wheel: shows its light through the Image on its object.
class LedColorView : public engine::Behaviour, public ILedColorReceiver {
public:
    // Gives the image the material now and, when the LED is in the scene, once more at the
    // end of the frame, after everything that frame may have done to the image.
    void SetLedColor(std::shared_ptr<engine::Material> material) override;

private:
    void ApplyTo(std::shared_ptr<engine::Material> material) const;
    engine::Coroutine ApplyAtEndOfFrame(std::shared_ptr<engine::Material> material);
};
