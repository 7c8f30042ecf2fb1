#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class RectTransform;
}

// Sizes its layout rectangle to its children stacked one above the other, every frame: as
// wide as the widest direct child and as high as all of them together, both from the
// children's sizes relative to their anchors (a child narrower than nothing counts as 0 wide).
class MirrorChildContentSize final : public engine::Behaviour {
protected:
    void Awake() override;
    void Update() override;

private:
    engine::RectTransform* rectTransform = nullptr;
};
