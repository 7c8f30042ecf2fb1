/*
 * Spot data and spot state arrive separately, and each is stored before Reevaluate works out the
 * looks from both. Grey and empty are shown there directly, while the coloured look is first
 * brought by a delayed call to ShowCorrectColor. Later evaluations read from the coloured child
 * itself whether that has happened.
 */
#include "SpotStateView.h"

#include <algorithm>

#include "SpotChild.h"
#include "game/controllers/audio/AudioController.h"
#include "game/model/Vars.h"

void SpotStateView::Awake() {
    ShowSpotChild(revealedObj, false);
    ShowSpotChild(coloredObj, false);
    ShowSpotChild(emptyObj, false);
}

void SpotStateView::SetSpotData(const SpotData& spotData) {
    spotData_ = spotData;
    Reevaluate();
}

void SpotStateView::SetSpotState(ConstSpotState spotState) {
    isRevealed_ = spotState.isRevealed;
    showColor_ = spotState.showColor;
    showColorTime_ = spotState.showColorTime;
    Reevaluate();
}

void SpotStateView::Reevaluate() {
    // The coloured look is only kept here while the colour is due; ShowCorrectColor brings it.
    const bool showCorrect = showColor_ && IsSpotChildShown(coloredObj);
    const bool showEmpty = isRevealed_ && spotData_.isEmpty;
    // Grey gives way to both other looks. An uncovered spot that is not empty and whose colour is
    // due in 2 seconds stays grey until the delayed call, because showCorrect is still false.
    const bool showRevealed = isRevealed_ && !showEmpty && !showCorrect;
    if (showCorrect != prevShowCorrect_ || showRevealed != prevShowRevealed_ ||
        showEmpty != prevShowEmpty_) {
        ShowSpotChild(coloredObj, showCorrect);
        ShowSpotChild(revealedObj, showRevealed);
        ShowSpotChild(emptyObj, showEmpty);
        prevShowCorrect_ = showCorrect;
        prevShowRevealed_ = showRevealed;
        prevShowEmpty_ = showEmpty;
    }
    if (!IsSpotChildShown(coloredObj) && showColor_) {
        // A repeated state with the same due time leaves the pending call alone; a different time
        // replaces it, so that the effects do not play twice.
        if (showingColorAt_ != showColorTime_) {
            if (showingColorAfterDelay_) {
                CancelInvoke();
            }
            // A due time already past gives no negative delay: due at 12.5 with the clock at 12
            // waits 0.5 seconds, due at 11 waits 0.
            const double delay = std::max(0.0, showColorTime_ - Vars::GameCurrentTime());
            Invoke(kShowCorrectColor, static_cast<float>(delay), [this] { ShowCorrectColor(); });
        }
        showingColorAfterDelay_ = true;
        showingColorAt_ = showColorTime_;
    } else if (showingColorAfterDelay_) {
        // The colour was withdrawn while its call was still pending, so the call must not fire.
        CancelInvoke();
        showingColorAfterDelay_ = false;
    }
}

void SpotStateView::ShowCorrectColor() {
    // Cleared first, as the call is no longer pending and later evaluations must not try to cancel
    // it.
    showingColorAfterDelay_ = false;
    ShowSpotChild(coloredObj, true);
    ShowSpotChild(revealedObj, false);
    ShowSpotChild(emptyObj, false);
    if (engine::FeedbackPlayer* effects = correctEffects.get()) {
        effects->Play();
    }
    AudioController::PlayOnInstance(AudioController::kSpotOutline);
}
