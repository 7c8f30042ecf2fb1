/*
 * Rebuilds the sprite's quad on every draw but uploads it only when it differs from the last one,
 * so changes to the sprite show without any notice. The material is made on the first draw that
 * has a texture.
 */
#include "SpriteRenderer.h"

#include "Shader.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// The quad of `sprite`: its size in world units, its rectangle's texels.
MeshData SpriteQuad(const Sprite& sprite) {
    MeshData data = MeshData::Quad();
    // 200 × 100 texels at 100 per unit make 2 × 1 units.
    const Vector2 size = Vector2{sprite.rect.width, sprite.rect.height} / sprite.pixelsPerUnit;
    const Vector2 texels{static_cast<float>(sprite.texture->width()),
                         static_cast<float>(sprite.texture->height())};
    const Vector2 uvMin = Vector2{sprite.rect.x, sprite.rect.y} / texels;
    const Vector2 uvSize = Vector2{sprite.rect.width, sprite.rect.height} / texels;
    for (std::size_t i = 0; i < data.positions.size(); ++i) {
        data.positions[i] *= Vector3{size, 1};
        // In a texture 128 wide, a rectangle at x = 64 and 32 wide maps u from 0.5 to 0.75.
        data.uvs[i] = uvMin + data.uvs[i] * uvSize;
    }
    return data;
}

}  // namespace

void SpriteRenderer::Render(IRenderDevice& device, const Camera& /*camera*/) {
    if (!sprite || !sprite->texture) {
        return;
    }
    if (!material_) {
        material_ = std::make_unique<Material>(Shader::Find(kShaderName));
        material_->renderState = {
            .blend = BlendMode::Alpha, .depthTest = true, .depthWrite = false};
    }
    MeshData quad = SpriteQuad(*sprite);
    if (quad != mesh_.data()) {
        mesh_.SetData(std::move(quad));
    }
    // Set on each draw because the sprite and colour are public and may have changed.
    material_->SetTexture("_MainTex", sprite->texture);
    material_->SetColor("_Color", color);
    material_->Draw(device, mesh_, transform().localToWorldMatrix());
}

}  // namespace engine
