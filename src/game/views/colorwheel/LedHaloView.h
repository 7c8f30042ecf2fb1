#pragma once

#include "ColorPickerWheelVB.h"
#include "IColorIndexReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The glow around one LED of the colour wheel: shown exactly while the wheel lights the LED's
// colour. Lit and dimmed LEDs differ in brightness alone, which a dark colour hardly shows;
// the glow tells them apart whatever the colour.
class LedHaloView : public engine::Behaviour, public IColorIndexReceiver {
public:
    // The glow, a child of the LED.
    engine::Ref<engine::GameObject> halo;

    void SetColorIndex(int index) override { colorIndex_ = index; }

protected:
    void Awake() override;
    // After the frame's selection changes: the wheel relights its LEDs as it hears of them.
    void LateUpdate() override;

private:
    engine::Ref<ColorPickerWheelVB> wheel_;
    int colorIndex_ = -1;
};
