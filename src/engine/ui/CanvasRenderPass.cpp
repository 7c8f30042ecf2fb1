/*
 * Draws the enabled root canvases over the screen, from back to front. DrawOverlay sets one view
 * for each canvas, and DrawTree then draws the objects below it, parents before children and
 * siblings in order, so later ones cover earlier ones. One shared instance serves every canvas;
 * Canvas registers and removes it.
 */
#include "CanvasRenderPass.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "Canvas.h"
#include "Graphic.h"
#include "RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/IRenderDevice.h"

namespace engine {
namespace {

// Half the depth an overlay canvas's view spans: nothing of it is clipped by depth.
constexpr float kOverlayDepth = 1e6f;

}  // namespace

CanvasRenderPass& CanvasRenderPass::Instance() {
    static CanvasRenderPass pass;
    return pass;
}

void CanvasRenderPass::DrawOverlay(IRenderDevice& device) {
    const std::vector<Canvas*> canvases = Canvas::RootCanvasesInDrawingOrder();
    if (canvases.empty()) {
        return;
    }
    const PixelRect screen{0, 0, Screen::width(), Screen::height()};
    // The view is set to the whole screen before the clear, ahead of the canvases' own views.
    device.SetView({screen});
    device.Clear(std::nullopt, true);
    // Maps world units to pixels with the origin at the lower left: on a screen 1920 wide, x = 0
    // lands on the left edge, 960 in the middle and 1920 on the right edge. This matches how
    // Canvas::Layout places overlays.
    const RenderView overlay{
        screen, glm::mat4{1.0f},
        glm::orthoLH_NO(0.0f, static_cast<float>(screen.width), 0.0f,
                        static_cast<float>(screen.height), -kOverlayDepth, kOverlayDepth)};
    for (const Canvas* canvas : canvases) {
        const Camera* camera = canvas->eventCamera();
        if (canvas->renderMode == Canvas::RenderMode::WorldSpace && !camera) {
            continue;
        }
        // A camera canvas whose camera is missing gets the overlay view, in line with the overlay
        // placement Canvas::Layout gives it.
        device.SetView(camera ? RenderView{camera->pixelRect(), camera->worldToCameraMatrix(),
                                           camera->projectionMatrix()}
                              : overlay);
        DrawTree(device, canvas->transform(), *canvas);
    }
}

void CanvasRenderPass::DrawTree(IRenderDevice& device, const Transform& node, const Canvas& root) {
    const GameObject& object = node.gameObject();
    // Reached only through active parents: the object's own flag decides.
    if (!object.activeSelf() || Canvas::SwitchesOffTree(object)) {
        return;
    }
    // An object without a RectTransform draws nothing itself, but its children are still visited.
    if (dynamic_cast<const RectTransform*>(&node)) {
        for (const auto& component : object.components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            // The component's own flag is enough here, because the walk has already established
            // that the object is active.
            if (graphic && graphic->enabled()) {
                graphic->Draw(device, root);
            }
        }
    }
    // By index: the list is read again at each step.
    const auto& children = node.children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        DrawTree(device, *children[i], root);
    }
}

}  // namespace engine
