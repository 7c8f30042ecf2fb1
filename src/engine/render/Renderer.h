#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class Camera;
class IRenderDevice;

// Something that draws its object: a member of the scene's draw group while it is enabled
// on an active object, so every camera whose culling mask holds the object's layer has it
// draw. It leaves the group when disabled, deactivated or destroyed.
class Renderer : public Behaviour {
public:
    // Issues this renderer's draws. The device's view is already the camera's.
    virtual void Render(IRenderDevice& device, const Camera& camera) = 0;

protected:
    void OnEnable() final;
    void OnDisable() final;
};

}  // namespace engine
