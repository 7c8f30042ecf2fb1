#pragma once

#include <memory>
#include <string>

#include "FeedbackStep.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A flash: a colour jumps to `color` at Begin and fades back, in a straight line over
// `duration` seconds, to the colour it had at Begin, which it has again at the end. The
// colour is a material's colour property or an interface graphic's colour; an absent target
// (no material, a destroyed graphic) is left alone.
class FlashStep final : public FeedbackStep {
public:
    FlashStep(std::shared_ptr<Material> material, std::string property, Color color,
              float duration);
    FlashStep(Ref<Graphic> graphic, Color color, float duration);

    float Duration() const override { return duration_; }
    void Begin() override;
    void Advance(float elapsed) override;
    void End() override;

private:
    Color Read() const;
    void Write(const Color& color);

    std::shared_ptr<Material> material_;
    std::string property_;
    Ref<Graphic> graphic_;
    Color color_;
    float duration_;
    Color found_;
};

}  // namespace engine
