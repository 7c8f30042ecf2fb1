#include "WheelSprites.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// A square picture whose alpha at each texel is `coverage` of its distance from the centre,
// as a fraction of the radius.
std::shared_ptr<engine::Sprite> RoundPicture(int texels,
                                             const std::function<float(float)>& coverage) {
    auto texture = std::make_shared<engine::Texture2D>(
        texels, texels, engine::TextureSettings{.width = texels, .height = texels});
    const float radius = static_cast<float>(texels) / 2;
    for (int y = 0; y < texels; ++y) {
        for (int x = 0; x < texels; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - radius;
            const float dy = static_cast<float>(y) + 0.5f - radius;
            const float alpha = std::clamp(coverage(std::hypot(dx, dy) / radius), 0.0f, 1.0f);
            texture->SetPixel(x, y, {1, 1, 1, alpha});
        }
    }
    texture->Apply();
    const auto side = static_cast<float>(texels);
    return std::make_shared<engine::Sprite>(
        engine::Sprite{.texture = texture, .rect = {0, 0, side, side}, .pixelsPerUnit = 100});
}

}  // namespace

std::shared_ptr<engine::Sprite> WheelSprites::Led() {
    // Solid to 70 % of the radius, then fading out to the edge: a lamp, not a coin.
    return RoundPicture(kLedTexels, [](float distance) { return (1 - distance) / 0.3f; });
}

std::shared_ptr<engine::Sprite> WheelSprites::Halo() {
    // The hole's edge two texels soft; full for a tenth of the radius, then fading out.
    constexpr float kSoft = 2.0f / (kLedTexels / 2.0f);
    constexpr float kFull = kHaloInner + 0.1f;
    return RoundPicture(kLedTexels, [](float distance) {
        return std::min((distance - kHaloInner) / kSoft, (1 - distance) / (1 - kFull));
    });
}

std::shared_ptr<engine::Sprite> WheelSprites::Ring() {
    // Edges two texels soft at either side of the band.
    constexpr float kSoft = 2.0f / (kRingTexels / 2.0f);
    return RoundPicture(kRingTexels, [](float distance) {
        return std::min(distance - kRingInner, 1 - distance) / kSoft;
    });
}
