#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {

class Camera;
class RectTransform;

// The root of a tree of interface objects: how it meets the screen and in which order it
// is drawn and hit. It sits on an object made with a RectTransform. A canvas below another
// one is part of that canvas: only the outermost (root) canvas is sized, placed and sorted.
//
// A screen-space root canvas is kept at the screen's size: its rectangle measures
// Screen::width() / scaleFactor by Screen::height() / scaleFactor canvas units, pivot in
// the middle. An overlay canvas is placed so that world units are screen pixels (its lower
// left corner at the screen's origin, scaled by scaleFactor); a camera canvas fills its
// camera's view at planeDistance in front of it, facing the camera. A screen-space canvas
// belongs at the root of its scene. A world-space canvas is placed by the game.
class Canvas final : public Behaviour {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Root canvases are drawn in increasing order; the higher is in front.
    int sortingOrder = 0;
    // Screen pixels per canvas unit of a screen-space canvas; must be positive.
    float scaleFactor = 1.0f;
    // The camera of a screen-space camera canvas (none: it behaves as an overlay), or the
    // event camera of a world-space canvas (none: the main camera).
    Ref<Camera> worldCamera;
    // World units in front of the camera of a screen-space camera canvas.
    float planeDistance = 100.0f;

    RectTransform& rectTransform() const;
    bool isRootCanvas() const;
    // The camera through which screen points meet this canvas's tree (its root's): null for
    // an overlay, and for a world-space canvas without a camera and without a main camera.
    Camera* eventCamera() const;

    // Sizes and places a screen-space root canvas for the current screen, with the scale
    // factor an enabled CanvasScaler on its object chooses first; other canvases are left as
    // they are. A screen of no pixels leaves the last layout (so does a scale factor that is
    // not positive, a fault that asserts).
    void Layout();
    // The frame's layout phase: Layout() of every enabled root canvas, then the layout groups
    // of its tree (LayoutGroup::ArrangeTree).
    static void LayoutAll();
    // Enabled root canvases from back to front: by sorting order, then the one enabled later
    // in front.
    static std::vector<Canvas*> RootCanvasesInDrawingOrder();
    // Whether `object` holds a canvas that is switched off: nothing of its tree is drawn or
    // takes the pointer, also when it lies inside another canvas.
    static bool SwitchesOffTree(const GameObject& object);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const Canvas& root() const;
};

}  // namespace engine
