/*
 * Both markers start hidden; each state given then shows at most one, since its hint has a single
 * value.
 */
#include "SpotHintView.h"

#include "SpotChild.h"

void SpotHintView::Awake() {
    ShowSpotChild(some, false);
    ShowSpotChild(all, false);
}

void SpotHintView::SetSpotState(ConstSpotState spotState) {
    ShowSpotChild(some, spotState.hint == HintType::Some);
    ShowSpotChild(all, spotState.hint == HintType::All);
}
