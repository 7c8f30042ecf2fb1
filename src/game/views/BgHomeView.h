#pragma once

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

// The home screen's animated background: played on the way into the game, whose end opens
// the board.
class BgHomeView : public engine::Behaviour {
public:
    // The state whose clip lifts the background away; its end opens the board.
    static constexpr const char* kPlayState = "1";
    static constexpr const char* kPlayLog = "THIS";
    static constexpr const char* kFinishedLog = "done!";
    static constexpr const char* kNoAnimatorWarning =
        "BgHomeView: no animator on the background; the board opens at once";
    static constexpr const char* kGameScene = "game";

    // The object's animator, found before the first frame.
    engine::Ref<engine::Animator> animatorComp;
    std::shared_ptr<engine::Sprite> BgSprite;

    void PlayAnimation();
    // Called when the clip of the play state ends.
    void AnimationFinishedEvent();

protected:
    void Start() override;

private:
    engine::EventConnection clipEnded_;
};
