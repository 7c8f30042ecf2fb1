#include "BgHomeView.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/services/Services.h"

void BgHomeView::Start() {
    animatorComp = gameObject().GetComponent<engine::Animator>();
    if (engine::Animator* animator = animatorComp.get()) {
        clipEnded_ = animator->clipEnded.Connect(*this, [this, animator](const std::string&) {
            if (animator->currentState() == kPlayState) {
                AnimationFinishedEvent();
            }
        });
    }
}

void BgHomeView::PlayAnimation() {
    engine::Services::Console().Info(kPlayLog);
    if (engine::Animator* animator = animatorComp.get()) {
        animator->Play(kPlayState);
        return;
    }
    // Asked before the first frame, or on a background without its animation: the way into
    // the game must still open.
    engine::Services::Console().Warning(kNoAnimatorWarning);
    AnimationFinishedEvent();
}

void BgHomeView::AnimationFinishedEvent() {
    engine::Services::Console().Info(kFinishedLog);
    engine::SceneManager::LoadScene(kGameScene);
}
