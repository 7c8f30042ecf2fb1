/*
 * Turns a game time into a delayed call of ShowHighlight, which plays the sound and shows the
 * outline; each new time replaces the one before.
 */
#include "SpotHighlightView.h"

#include <algorithm>

#include "SpotChild.h"
#include "game/controllers/audio/AudioController.h"
#include "game/model/Vars.h"

void SpotHighlightView::Awake() {
    ShowSpotChild(highlighted, false);
}

void SpotHighlightView::SetHighlight(double highlightTime) {
    if (highlightTime == prevHighlightTime_) {
        return;
    }
    CancelInvoke();
    ShowSpotChild(highlighted, false);
    if (highlightTime >= 0) {
        // At game time 10, a highlight time of 12.5 gives a delay of 2.5; one of 8 has passed and
        // gives 0.
        const double delay = std::max(0.0, highlightTime - Vars::GameCurrentTime());
        Invoke(kShowHighlight, static_cast<float>(delay), [this] { ShowHighlight(); });
    }
    prevHighlightTime_ = highlightTime;
}

void SpotHighlightView::ShowHighlight() {
    AudioController::PlayOnInstance(AudioController::kSpotOutline);
    ShowSpotChild(highlighted, true);
}
