/*
 * Fits a panel around its text: Awake finds the panel's rectangle and checks the target, then
 * Update measures the text and resizes the panel. If the text goes away later, the panel keeps its
 * last size.
 */
#include "PanelAutoSizer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/services/Services.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void PanelAutoSizer::Awake() {
    rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
    if (!targetText) {
        engine::Services::Console().Error(
            "PanelAutoSizer: the target text component is not "
            "assigned on \"" +
            gameObject().name() + "\"");
        SetEnabled(false);
    }
}

void PanelAutoSizer::Update() {
    engine::Text* text = targetText.get();
    const auto* textRect =
        text != nullptr ? dynamic_cast<const engine::RectTransform*>(&text->transform()) : nullptr;
    if (rectTransform == nullptr || textRect == nullptr) {
        return;
    }
    const engine::Rect room = textRect->rect();
    const engine::Vector2 preferred = text->preferredSize();
    float width = preferred.x + padding.x;
    if (text->wrap) {
        // The cap includes the padding, so the text keeps its full width: preferred 300, room 200
        // and padding 10 give min(310, 210) = 210.
        width = std::min(width, room.width + padding.x);
    }
    rectTransform->SetSizeDelta({width, preferred.y + padding.y});
}
