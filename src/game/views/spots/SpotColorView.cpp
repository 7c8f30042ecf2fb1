/*
 * OnEnable starts the animation and the feedback, and Update then follows the feedback in two
 * steps: it waits until it sees it playing, then until it has stopped, and calls the pool's
 * callback.
 */
#include "SpotColorView.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

void SpotColorView::SetMaterial(std::shared_ptr<engine::Material> material) {
    if (auto* renderer = gameObject().GetComponent<engine::MeshRenderer>()) {
        renderer->SetMaterial(std::move(material));
    }
}

void SpotColorView::Awake() {
    animator_ = gameObject().GetComponent<engine::Animator>();
}

void SpotColorView::OnEnable() {
    // Still true from the last run when the object is reused; left so, Update could take a
    // feedback that has not started yet for one that has ended.
    isPlaying_ = false;
    if (engine::Animator* animator = animator_.get()) {
        animator->Play();
    }
    if (engine::FeedbackPlayer* effects = correctEffects.get()) {
        effects->Play();
    }
}

void SpotColorView::Update() {
    const engine::FeedbackPlayer* effects = correctEffects.get();
    if (effects == nullptr) {
        return;
    }
    if (!isPlaying_) {
        isPlaying_ = effects->IsPlaying();
        return;
    }
    if (!effects->IsPlaying() && repool_) {
        // The pool deactivates this object: the next placement plays again from OnEnable.
        repool_();
    }
}
