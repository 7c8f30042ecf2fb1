#pragma once

#include "engine/render/IOverlayPass.h"

namespace engine {

class Canvas;
class Transform;

// Draws the interface over the cameras' picture: every enabled root canvas
// (Canvas::RootCanvasesInDrawingOrder, back to front), and in each the enabled graphics of
// its active objects in hierarchy order (a parent before its children, siblings in order),
// so that what is hit first is also drawn in front. The depth left by the cameras is cleared
// first: a world-space canvas is drawn over the scene. An overlay canvas (and a camera canvas
// without a camera) is seen with world units as screen pixels; a camera canvas through its
// camera; a world-space canvas through its event camera, and not at all without one.
//
// The pass joins the render pipeline's overlays while any canvas is enabled (Canvas does
// that), so a scene needs nothing but its canvases.
class CanvasRenderPass final : public IOverlayPass {
public:
    static CanvasRenderPass& Instance();

    void DrawOverlay(IRenderDevice& device) override;

private:
    static void DrawTree(IRenderDevice& device, const Transform& node, const Canvas& root);
};

}  // namespace engine
