#pragma once

#include <memory>

#include "CanvasQuad.h"
#include "Graphic.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace engine {

// A picture over its object's whole rectangle: the sprite's part of its texture (or plain
// white without one), tinted by `color`. Without a material of its own it draws with the
// default one (Graphic::kShaderName, blended by alpha). With a material, the image's colour
// reaches its shader as the vertex colour and the sprite's texture (when there is one) is set
// as its "_MainTex" for the draw, so one material serves images of different sprites; the
// material's render state is its own.
class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;

    // Null goes back to the default material.
    void SetMaterial(std::shared_ptr<Material> material);
    // The material set, or null when the image draws with the default one.
    Material* material() const { return material_.get(); }

    void Draw(IRenderDevice& device, const Canvas& rootCanvas) override;

private:
    std::shared_ptr<Material> material_;
    std::unique_ptr<Material> defaultMaterial_;
    CanvasQuad quad_;
};

}  // namespace engine
