/*
 * The marker starts hidden, then follows each selection value given.
 */
#include "SpotSelectedView.h"

#include "SpotChild.h"

void SpotSelectedView::Awake() {
    ShowSpotChild(selected, false);
}

void SpotSelectedView::SetSpotSelected(bool isSelected) {
    ShowSpotChild(selected, isSelected);
}
