#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace engine {

class IOverlayPass;
class IRenderDevice;

// The frame's drawing. Every enabled camera, in order of depth (ties in the order they were
// enabled), sets its viewport and view, clears its viewport as its flags say and has the
// scene's renderers on its layers draw, in the order they joined; then the post passes
// (full-screen effects over the cameras' picture), then the overlay passes (the interface),
// each in the order they were added. Where the first camera does not clear the colour (or
// there is no camera), the frame starts from the default background; where it clears only
// a part of the screen, the rest is cleared to the bars' colour first.
class RenderPipeline {
public:
    static constexpr Color kBarColor{0, 0, 0, 1};

    static void Render(IRenderDevice& device);

    // A pass stays until removed; its owner removes it before it goes.
    static void AddOverlay(IOverlayPass& pass);
    static void RemoveOverlay(IOverlayPass& pass);
    // The same for post passes.
    static void AddPostPass(IOverlayPass& pass);
    static void RemovePostPass(IOverlayPass& pass);

private:
    static std::vector<IOverlayPass*>& Overlays();
    static std::vector<IOverlayPass*>& PostPasses();
};

}  // namespace engine
