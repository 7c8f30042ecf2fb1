/*
 * Draws a frame in fixed layers: a base clear where one is needed, each camera's view of the draw
 * group, the post passes, then the overlays. Both pass lists hold plain pointers and are shared by
 * the whole program.
 */
#include "RenderPipeline.h"

#include <algorithm>

#include "Camera.h"
#include "DrawGroup.h"
#include "IOverlayPass.h"
#include "IRenderDevice.h"
#include "Renderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"

namespace engine {
namespace {

// By index: a pass that leaves the list while drawing shortens it.
void DrawPasses(const std::vector<IOverlayPass*>& passes, IRenderDevice& device) {
    for (std::size_t i = 0; i < passes.size(); ++i) {
        passes[i]->DrawOverlay(device);
    }
}

}  // namespace

std::vector<IOverlayPass*>& RenderPipeline::Overlays() {
    // Made on first use, so a pass may register during static initialisation, whatever the order
    // of the source files.
    static std::vector<IOverlayPass*> overlays;
    return overlays;
}

void RenderPipeline::AddOverlay(IOverlayPass& pass) {
    Overlays().push_back(&pass);
}

void RenderPipeline::RemoveOverlay(IOverlayPass& pass) {
    // Matches by address and removes every entry of the pass; one that is not listed changes
    // nothing.
    std::erase(Overlays(), &pass);
}

std::vector<IOverlayPass*>& RenderPipeline::PostPasses() {
    static std::vector<IOverlayPass*> passes;
    return passes;
}

void RenderPipeline::AddPostPass(IOverlayPass& pass) {
    PostPasses().push_back(&pass);
}

void RenderPipeline::RemovePostPass(IOverlayPass& pass) {
    std::erase(PostPasses(), &pass);
}

void RenderPipeline::Render(IRenderDevice& device) {
    const PixelRect screen{0, 0, Screen::width(), Screen::height()};
    // A list of this frame's own: cameras enabled or disabled while drawing do not change the loop
    // below.
    const std::vector<Camera*> cameras = Camera::allCameras();
    if (cameras.empty() || cameras.front()->clearFlags != CameraClearFlags::SolidColor) {
        device.SetView({screen});
        device.Clear(Camera::kDefaultBackground, true);
    } else if (cameras.front()->pixelRect() != screen) {
        // The bars around a first camera that draws only a part of the screen.
        device.SetView({screen});
        device.Clear(kBarColor, true);
    }
    // The group's live list, not a copy, so a renderer that joins at the end while a camera draws
    // is still reached by that camera.
    const std::vector<Renderer*>& renderers = DrawGroup::Scene().members();
    for (const Camera* camera : cameras) {
        // Set before the clear, which applies to the current view.
        device.SetView(
            {camera->pixelRect(), camera->worldToCameraMatrix(), camera->projectionMatrix()});
        switch (camera->clearFlags) {
            case CameraClearFlags::SolidColor:
                device.Clear(camera->backgroundColor, true);
                break;
            case CameraClearFlags::Depth:
                // Keeps the colours drawn so far but forgets their depth, so this camera's picture
                // lands on top of them.
                device.Clear(std::nullopt, true);
                break;
            case CameraClearFlags::Nothing:
                break;
        }
        // By index: a renderer that leaves the group while drawing shortens the list.
        for (std::size_t i = 0; i < renderers.size(); ++i) {
            Renderer* renderer = renderers[i];
            if (camera->DrawsLayer(renderer->gameObject().layer())) {
                renderer->Render(device, *camera);
            }
        }
    }
    // The view is still the one set last, usually the last camera's, so a pass that needs another
    // sets it itself.
    DrawPasses(PostPasses(), device);
    DrawPasses(Overlays(), device);
}

}  // namespace engine
