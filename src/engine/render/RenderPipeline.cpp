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

std::vector<IOverlayPass*>& RenderPipeline::Overlays() {
    static std::vector<IOverlayPass*> overlays;
    return overlays;
}

void RenderPipeline::AddOverlay(IOverlayPass& pass) {
    Overlays().push_back(&pass);
}

void RenderPipeline::RemoveOverlay(IOverlayPass& pass) {
    std::erase(Overlays(), &pass);
}

void RenderPipeline::Render(IRenderDevice& device) {
    const PixelRect screen{0, 0, Screen::width(), Screen::height()};
    const std::vector<Camera*> cameras = Camera::allCameras();
    if (cameras.empty() || cameras.front()->clearFlags != CameraClearFlags::SolidColor) {
        device.SetView({screen});
        device.Clear(Camera::kDefaultBackground, true);
    }
    const std::vector<Renderer*>& renderers = DrawGroup::Scene().members();
    for (const Camera* camera : cameras) {
        device.SetView({screen, camera->worldToCameraMatrix(), camera->projectionMatrix()});
        switch (camera->clearFlags) {
            case CameraClearFlags::SolidColor:
                device.Clear(camera->backgroundColor, true);
                break;
            case CameraClearFlags::Depth:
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
    for (std::size_t i = 0; i < Overlays().size(); ++i) {
        Overlays()[i]->DrawOverlay(device);
    }
}

}  // namespace engine
