#include "SceneHelpers.h"

#include <memory>

#include "MenuLook.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "game/views/BgHomeView.h"

namespace scenes {

namespace {

// Seconds the background takes to lift out of view.
constexpr float kLiftSeconds = 0.45f;
// A slow breath of the backdrop's brightness while it waits.
constexpr float kBreathSeconds = 6;

}  // namespace

engine::GameObject* AddHomeBackground(engine::GameObject* canvas) {
    engine::Image* backdrop = look::AddFill(canvas, "Background", look::kBackdrop);
    engine::GameObject* background = &backdrop->gameObject();
    backdrop->raycastTarget = false;

    auto idle = std::make_shared<engine::AnimationClip>("Idle", kBreathSeconds, true);
    const float dim = look::kBackdrop.b;
    idle->SetCurve(engine::AnimatedProperty::ColorB,
                   engine::AnimationCurve(
                       {{0, dim}, {kBreathSeconds / 2, dim + kHomeBreath}, {kBreathSeconds, dim}}));
    // Up by a whole reference screen: out of view in landscape and portrait alike.
    auto lift = std::make_shared<engine::AnimationClip>("Lift", kLiftSeconds);
    lift->SetCurve(
        engine::AnimatedProperty::LocalPositionY,
        engine::AnimationCurve::EaseInOut(0, 0, kLiftSeconds, look::kReferenceResolution.y * 2));
    auto* animator = background->AddComponent<engine::Animator>();
    animator->AddState("Idle", idle);
    animator->AddState(BgHomeView::kPlayState, lift);
    background->AddComponent<BgHomeView>();
    return background;
}

}  // namespace scenes
