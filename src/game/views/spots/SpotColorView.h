#pragma once

#include <functional>
#include <memory>

#include "IPooledEffect.h"
#include "ISpotMaterialReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/feedback/FeedbackPlayer.h"

// The colour burst of a reveal effect: its mesh draws in the spot's colour, and each time the
// object is enabled it plays its animation and its feedback. Once the feedback has played
// to its end the effect goes back to its pool, so it lives exactly as long as its feedback;
// one whose feedback never starts stays out.
class SpotColorView : public engine::Behaviour, public ISpotMaterialReceiver, public IPooledEffect {
public:
    // Setting: the feedback that times the effect.
    engine::Ref<engine::FeedbackPlayer> correctEffects;

    // The mesh renderer on this object draws with `material`, shared.
    void SetMaterial(std::shared_ptr<engine::Material> material) override;
    const std::function<void()>& Repool() const override { return repool_; }
    void SetRepool(std::function<void()> repool) override { repool_ = std::move(repool); }

    bool isPlaying() const { return isPlaying_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    // The animation on this object, found when created; may be absent.
    engine::Ref<engine::Animator> animator_;
    bool isPlaying_ = false;
    std::function<void()> repool_;
};
