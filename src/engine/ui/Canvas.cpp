/*
 * Keeps the list of enabled canvases and fits the screen-space root canvases to the screen.
 * Enabling adds a canvas to the list and disabling removes it; the shared render pass is
 * registered just while the list is not empty. LayoutAll, the render pass and the raycaster all
 * take their canvases from RootCanvasesInDrawingOrder, so layout, drawing and hit testing agree on
 * which canvases count and in what order.
 */
#include "Canvas.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "CanvasRenderPass.h"
#include "CanvasScaler.h"
#include "LayoutGroup.h"
#include "RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"

namespace engine {
namespace {

// In the order they were enabled.
std::vector<Canvas*>& Enabled() {
    // A static inside the function is made on first use, so it does not depend on the order in
    // which other files' statics are set up.
    static std::vector<Canvas*> canvases;
    return canvases;
}

}  // namespace

void Canvas::OnEnable() {
    // Must be tested before the push: only the first enabled canvas registers the pass.
    if (Enabled().empty()) {
        RenderPipeline::AddOverlay(CanvasRenderPass::Instance());
    }
    Enabled().push_back(this);
    // Sized at once, so that what starts with it sees the screen's size before the first
    // layout phase.
    Layout();
}

void Canvas::OnDisable() {
    std::erase(Enabled(), this);
    if (Enabled().empty()) {
        RenderPipeline::RemoveOverlay(CanvasRenderPass::Instance());
    }
}

RectTransform& Canvas::rectTransform() const {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    assert(rect && "Canvas::rectTransform: a canvas needs an object made with a RectTransform");
    return *rect;
}

bool Canvas::isRootCanvas() const {
    const Transform* parent = transform().parent();
    return !parent || !parent->gameObject().GetComponentInParent<Canvas>();
}

const Canvas& Canvas::root() const {
    const Canvas* root = this;
    // Walks to the top without stopping, so the last canvas found is the outermost. Disabled
    // canvases count as well.
    for (const Transform* at = transform().parent(); at; at = at->parent()) {
        if (const Canvas* above = at->gameObject().GetComponent<Canvas>()) {
            root = above;
        }
    }
    return *root;
}

bool Canvas::SwitchesOffTree(const GameObject& object) {
    const Canvas* canvas = object.GetComponent<Canvas>();
    return canvas != nullptr && !canvas->enabled();
}

Camera* Canvas::eventCamera() const {
    // The root's mode and camera decide, so a nested canvas's own settings have no effect here.
    const Canvas& top = root();
    switch (top.renderMode) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return top.worldCamera.get();
        case RenderMode::WorldSpace:
            return top.worldCamera ? top.worldCamera.get() : Camera::main();
    }
    return nullptr;
}

void Canvas::Layout() {
    if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) {
        return;
    }
    const auto width = static_cast<float>(Screen::width());
    const auto height = static_cast<float>(Screen::height());
    if (width <= 0 || height <= 0) {
        return;
    }
    const auto* scaler = gameObject().GetComponent<CanvasScaler>();
    if (scaler && scaler->enabled()) {
        const float scaled =
            scaler->ScaleFactorFor(Screen::width(), Screen::height(), Screen::dpi());
        // A result that is zero, negative, infinite or NaN is dropped and the previous factor
        // stays.
        if (scaled > 0 && std::isfinite(scaled)) {
            scaleFactor = scaled;
        }
    }
    assert(scaleFactor > 0 && "Canvas::Layout: the scale factor must be positive");
    // Written as a negation so that NaN is caught too; the assert is gone in release builds, and
    // the division below needs a positive factor.
    if (!(scaleFactor > 0)) {
        return;
    }
    RectTransform& rect = rectTransform();
    rect.SetPivot({0.5f, 0.5f});
    // At 1920 by 1080 with a factor of 2 the canvas measures 960 by 540 units. The overlay scale
    // of 2 brings it back to 1920 by 1080 pixels around its centre (960, 540).
    rect.SetSizeDelta(Vector2{width, height} / scaleFactor);
    const Camera* camera = worldCamera.get();
    if (renderMode == RenderMode::ScreenSpaceOverlay || !camera) {
        rect.SetPosition({width / 2, height / 2, 0});
        rect.SetRotation(Quaternion{1, 0, 0, 0});
        rect.SetLocalScale(Vector3{scaleFactor});
        return;
    }
    const Transform& eye = camera->transform();
    // The height the camera sees at planeDistance. An orthographic size is half that height; for
    // perspective it is twice the distance times the tangent of half the field of view.
    const float viewHeight =
        camera->orthographic ? 2 * camera->orthographicSize
                             : 2 * planeDistance * std::tan(glm::radians(camera->fieldOfView) / 2);
    rect.SetPosition(eye.position() + eye.rotation() * Vector3{0, 0, planeDistance});
    rect.SetRotation(eye.rotation());
    // The factor cancels out, so the canvas is viewHeight tall whatever its value. With a view
    // height of 10, a factor of 2 and 1080 pixels, the scale is 20 / 1080, and 540 units times
    // that give 10.
    rect.SetLocalScale(Vector3{viewHeight * scaleFactor / height});
}

void Canvas::LayoutAll() {
    for (Canvas* canvas : RootCanvasesInDrawingOrder()) {
        canvas->Layout();
        // The groups run after Layout because they arrange children within the size it has just
        // set.
        LayoutGroup::ArrangeTree(canvas->transform());
    }
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawingOrder() {
    std::vector<Canvas*> roots;
    std::copy_if(Enabled().begin(), Enabled().end(), std::back_inserter(roots),
                 [](const Canvas* canvas) { return canvas->isRootCanvas(); });
    // The sort must be stable: canvases with equal sortingOrder keep the order in which they were
    // enabled.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return roots;
}

}  // namespace engine
