#include "Image.h"

#include "RectTransform.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// The sprite's rectangle in texture coordinates.
Rect SpriteUvs(const Sprite& sprite) {
    const auto width = static_cast<float>(sprite.texture->width());
    const auto height = static_cast<float>(sprite.texture->height());
    return {sprite.rect.x / width, sprite.rect.y / height, sprite.rect.width / width,
            sprite.rect.height / height};
}

const std::shared_ptr<Texture2D>& White() {
    static const std::shared_ptr<Texture2D> white = Texture2D::whiteTexture();
    return white;
}

// Sets the texture only when it changed: a material's texture is looked up, not rewritten.
void Bind(Material& material, const std::shared_ptr<Texture2D>& texture) {
    if (material.GetTexture(Graphic::kMainTexture) != texture) {
        material.SetTexture(Graphic::kMainTexture, texture);
    }
}

}  // namespace

void Image::SetMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
}

void Image::Draw(IRenderDevice& device, const Canvas& /*rootCanvas*/) {
    const RectTransform& rect = rectTransform();
    const bool textured = sprite && sprite->texture;
    quad_.Set(rect.rect(), textured ? SpriteUvs(*sprite) : Rect{0, 0, 1, 1}, color);
    Material* drawn = material_.get();
    if (!drawn) {
        if (!defaultMaterial_) {
            defaultMaterial_ = MakeDefaultMaterial();
        }
        drawn = defaultMaterial_.get();
        // The default material is this image's own: what it holds is known without a lookup.
        const std::shared_ptr<Texture2D>& texture = textured ? sprite->texture : White();
        if (texture.get() != defaultTexture_) {
            drawn->SetTexture(kMainTexture, texture);
            defaultTexture_ = texture.get();
        }
    } else if (textured) {
        Bind(*drawn, sprite->texture);
    }
    drawn->Draw(device, quad_.mesh(), rect.localToWorldMatrix());
}

}  // namespace engine
