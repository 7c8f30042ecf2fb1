#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

// Keeps an interface element over another one, also across canvases with their own cameras:
// every frame it moves to the point of its parent's rectangle under the target. The element
// is anchored at its parent's lower left corner.
class UIFollowObject : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> targetRect;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::RectTransform> rect_;
    engine::Ref<engine::Canvas> canvas_;
    engine::Ref<engine::Canvas> targetCanvas_;
};
