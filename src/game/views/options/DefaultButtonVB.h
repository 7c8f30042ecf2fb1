#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/IDefaultSelectable.h"
#include "game/model/ControlsType.h"

// The button of a screen that takes the focus first: with a gamepad it is selected when the
// pad takes over, when it shows and whenever nothing is selected; with the keyboard the first
// arrow pressed while nothing is selected selects it.
class DefaultButtonVB : public engine::Behaviour, public engine::IDefaultSelectable {
public:
    // The store's listener: the previous and the new control type.
    void OnControlsTypeChanged(ControlsType previous, ControlsType current);

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Select();
};
