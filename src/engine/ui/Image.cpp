/*
 * Draws a sprite, or plain white, as one tinted quad over the object's rectangle. Each draw
 * refreshes the quad, picks the set material or the default one, and hands it the texture before
 * drawing.
 */
#include "Image.h"

#include "RectTransform.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// The sprite's rectangle in texture coordinates.
Rect SpriteUvs(const Sprite& sprite) {
    const auto width = static_cast<float>(sprite.texture->width());
    // A sprite at x 64, 64 wide, in a texture 256 wide starts at 0.25 and spans 0.25.
    const auto height = static_cast<float>(sprite.texture->height());
    return {sprite.rect.x / width, sprite.rect.y / height, sprite.rect.width / width,
            sprite.rect.height / height};
}

}  // namespace

void Image::SetMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
}

void Image::Draw(IRenderDevice& device, const Canvas& /*rootCanvas*/) {
    const RectTransform& rect = rectTransform();
    const bool textured = sprite && sprite->texture;
    quad_.Set(rect.rect(), textured ? SpriteUvs(*sprite) : Rect{0, 0, 1, 1}, drawnColor());
    Material* drawn = material_.get();
    if (!drawn) {
        // Made on the first draw that needs it, then kept; it belongs to this image alone, so
        // setting its texture affects no other image.
        if (!defaultMaterial_) {
            defaultMaterial_ = MakeDefaultMaterial();
        }
        drawn = defaultMaterial_.get();
        drawn->SetTexture(kMainTexture, textured ? sprite->texture : Texture2D::whiteTexture());
    } else if (textured) {
        drawn->SetTexture(kMainTexture, sprite->texture);
    }
    drawn->Draw(device, quad_.mesh(), rect.localToWorldMatrix());
}

}  // namespace engine
