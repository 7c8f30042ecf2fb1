#pragma once

namespace engine {

class IRenderDevice;

// Drawn over the cameras' picture once they have all drawn: a full-screen effect (a post
// pass) or a canvas of the interface (an overlay). The pass sets its own view.
class IOverlayPass {
public:
    virtual ~IOverlayPass() = default;
    virtual void DrawOverlay(IRenderDevice& device) = 0;
};

}  // namespace engine
