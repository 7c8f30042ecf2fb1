/*
 * Awake finds the button on the same object, and Start makes its click call DenyConsent, if there
 * is one.
 */
#include "DenyAnalyticsButton.h"

#include "engine/core/GameObject.h"
#include "game/controllers/analytics/AnalyticsController.h"

void DenyAnalyticsButton::Awake() {
    denyButton = gameObject().GetComponent<engine::Button>();
}

void DenyAnalyticsButton::Start() {
    if (engine::Button* button = denyButton.get()) {
        button->onClick.Add(&AnalyticsController::DenyConsent);
    }
}
