/*
 * Jumps a colour to the flash value and blends it back to the one saved at Begin. Read and Write
 * choose the target on each call: the material when there is one, otherwise the graphic if it
 * still exists. Advance and End both rely on the colour Begin saved.
 */
#include "FlashStep.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace engine {

FlashStep::FlashStep(std::shared_ptr<Material> material, std::string property, Color color,
                     float duration)
    : material_(std::move(material)),
      property_(std::move(property)),
      color_(color),
      duration_(std::max(duration, 0.0f)) {}

FlashStep::FlashStep(Ref<Graphic> graphic, Color color, float duration)
    : graphic_(graphic), color_(color), duration_(std::max(duration, 0.0f)) {}

Color FlashStep::Read() const {
    if (material_) {
        return material_->GetColor(property_);
    }
    if (const Graphic* graphic = graphic_.get()) {
        return graphic->color;
    }
    return {};
}

void FlashStep::Write(const Color& color) {
    if (material_) {
        material_->SetColor(property_, color);
    } else if (Graphic* graphic = graphic_.get()) {
        graphic->color = color;
    }
}

void FlashStep::Begin() {
    // Read before the write below; the other way round, the flash colour itself would be restored.
    found_ = Read();
    Write(color_);
}

void FlashStep::Advance(float elapsed) {
    // Advance runs only while elapsed is below Duration(), so a zero duration never reaches this
    // division.
    const float t = elapsed / duration_;
    Write({Mathf::Lerp(color_.r, found_.r, t), Mathf::Lerp(color_.g, found_.g, t),
           Mathf::Lerp(color_.b, found_.b, t), Mathf::Lerp(color_.a, found_.a, t)});
}

void FlashStep::End() {
    Write(found_);
}

}  // namespace engine
