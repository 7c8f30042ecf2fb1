#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

class Canvas;
class IRenderDevice;
class Material;
class RectTransform;

// Something a canvas shows on an interface object, over the object's rectangle. While
// enabled on an active object with `raycastTarget` set, it makes its object's rectangle a
// target of the pointer. A plain Graphic draws nothing: an invisible target.
class Graphic : public Behaviour {
public:
    bool raycastTarget = true;
    // The tint of what the graphic draws.
    Color color{1, 1, 1, 1};
    // What `color` is multiplied by, component by component, as it is drawn: the tint of a
    // button's state (Button). White leaves the colour as it is.
    Color stateTint{1, 1, 1, 1};

    // `color` times `stateTint`: the colour the graphic is drawn in.
    Color drawnColor() const;

    // The object's rectangle; the object must have been made with a RectTransform.
    RectTransform& rectTransform() const;

    // Issues this graphic's draws, in its canvas's view; called by the canvas pass for an
    // enabled graphic on an active object with a RectTransform. `rootCanvas` is the root of
    // its canvas tree: its scale factor gives the screen pixels of one canvas unit.
    virtual void Draw(IRenderDevice& device, const Canvas& rootCanvas);

    // The shader of a graphic drawn without a material of its own: its texture ("_MainTex")
    // times "_Color" times the vertex colour.
    static constexpr const char* kShaderName = "Unlit";
    // The texture property that a graphic's picture is set as.
    static constexpr const char* kMainTexture = "_MainTex";

protected:
    // A new material of that shader, "_Color" white (the graphic's colour is the vertex
    // colour), blended over what is drawn by its alpha, without depth: the interface is
    // drawn in hierarchy order.
    static std::unique_ptr<Material> MakeDefaultMaterial();
};

}  // namespace engine
