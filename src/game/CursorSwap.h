#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/render/Camera.h"

// The board's 3D cursor in place of the system cursor: made from the template, it follows
// the mouse 17 units in front of the camera and shows while the mouse is the control in use.
// The system cursor shows only while the mouse is outside the screen, and again once this
// component is disabled or gone, so the screens after the board keep a cursor.
class CursorSwap : public engine::Behaviour {
public:
    // World units in front of the camera.
    static constexpr float kDepth = 17.0f;
    // Where the cursor goes while the mouse has no position: far out of view.
    static constexpr engine::Vector3 kParked{0, 0, 99999};

    // Settings: the cursor's template (its first child is the part that shows) and the camera
    // it is placed with.
    engine::Prefab cursor;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::GameObject> instantiatedObject;

    // Shows or hides the cursor's visible part.
    void SetVisible(bool visible);

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnControlsTypeChanged();
    void Place();
};
