/*
 * Forwards a bound value to a text component, looked up anew on each change; without one the value
 * is dropped.
 */
#include "ScoreView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void ScoreView::Awake() {
    Skein::Props::Inject(*this);
    props_->AddListener(path, Skein::Callback<std::string>::Of<&ScoreView::OnScoreChange>(this),
                        true);
}

void ScoreView::OnScoreChange(std::string value) {
    if (auto* label = gameObject().GetComponent<engine::Text>()) {
        label->SetText(std::move(value));
    }
}
