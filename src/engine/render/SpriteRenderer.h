#pragma once

#include <memory>

#include "Material.h"
#include "Mesh.h"
#include "Renderer.h"
#include "Sprite.h"
#include "engine/math/Color.h"

namespace engine {

// Draws its sprite as a quad of the sprite's size centred on its object, tinted by `color`,
// with the "Unlit" shader, blended over what is drawn by its alpha; depth is tested, not
// written. Nothing is drawn without a sprite and its texture.
class SpriteRenderer : public Renderer {
public:
    static constexpr const char* kShaderName = "Unlit";

    std::shared_ptr<const Sprite> sprite;
    Color color{1, 1, 1, 1};

    void Render(IRenderDevice& device, const Camera& camera) override;

private:
    std::unique_ptr<Material> material_;
    Mesh mesh_{MeshData::Quad()};
};

}  // namespace engine
