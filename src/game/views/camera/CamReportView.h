#pragma once

#include "engine/core/Behaviour.h"

// Publishes where the rendering camera stands at "game.cam_position", every frame. Placed
// after the camera rig on the rendering camera's object, it reports the position the rig gave
// the camera in this frame.
class CamReportView : public engine::Behaviour {
protected:
    void LateUpdate() override;
};
