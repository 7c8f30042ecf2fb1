/*
 * Remembers the last neighbour count it was given and writes it to the text on its own object, at
 * once if the object is active and the count has changed, otherwise at the next OnEnable.
 */
#include "NeighborCountView.h"

#include <string>

#include "engine/core/GameObject.h"

void NeighborCountView::Awake() {
    text_ = gameObject().GetComponent<engine::Text>();
}

void NeighborCountView::OnEnable() {
    ShowCount(previousColorNeighbors_);
}

void NeighborCountView::SetSpotState(ConstSpotState spotState) {
    const int count = spotState.currentColorNeighbors;
    if (gameObject().activeInHierarchy() && count != previousColorNeighbors_) {
        ShowCount(count);
    }
    // Stored while inactive too, since OnEnable shows this value.
    previousColorNeighbors_ = count;
}

void NeighborCountView::ShowCount(int count) {
    engine::Text* text = text_.get();
    if (text == nullptr) {
        return;
    }
    if (count > 0) {
        text->SetText(std::to_string(count));
        if (!text->enabled()) {
            text->SetEnabled(true);
        }
    } else if (text->enabled()) {
        text->SetText("");
        text->SetEnabled(false);
    }
}
