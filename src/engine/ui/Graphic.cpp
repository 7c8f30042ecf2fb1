/*
 * Supplies what interface graphics share: the required rectangle, the tinted colour, an empty
 * default draw and the material used when none is set.
 */
#include "Graphic.h"

#include <cassert>

#include "RectTransform.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace engine {

RectTransform& Graphic::rectTransform() const {
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    assert(rect && "Graphic::rectTransform: a graphic needs an object made with a RectTransform");
    return *rect;
}

Color Graphic::drawnColor() const {
    // Alpha multiplies too: a colour at alpha 0.5 under a tint at 0.5 is drawn at 0.25.
    return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b,
            color.a * stateTint.a};
}

void Graphic::Draw(IRenderDevice& /*device*/, const Canvas& /*rootCanvas*/) {}

std::unique_ptr<Material> Graphic::MakeDefaultMaterial() {
    auto material = std::make_unique<Material>(Shader::Find(kShaderName));
    material->SetColor("_Color", {1, 1, 1, 1});
    material->renderState = {.blend = BlendMode::Alpha, .depthTest = false, .depthWrite = false};
    return material;
}

}  // namespace engine
