#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/Text.h"

namespace engine {
class RectTransform;
}

// Sizes its layout rectangle to a text's preferred size plus padding, every frame. A text that
// wraps keeps to its own rectangle's width; the height always follows the text, which is drawn
// whole, never cut. Without a text to follow it logs an error and switches itself off.
class PanelAutoSizer final : public engine::Behaviour {
public:
    engine::Ref<engine::Text> targetText;
    engine::Vector2 padding{10, 10};  // layout units

protected:
    void Awake() override;
    void Update() override;

private:
    engine::RectTransform* rectTransform = nullptr;
};
