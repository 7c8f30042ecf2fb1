/*
 * Awake finds the button on the same object, and Start makes its click call GiveConsent, if there
 * is one.
 */
#include "AcceptAnalyticsButton.h"

#include "engine/core/GameObject.h"
#include "game/controllers/analytics/AnalyticsController.h"

void AcceptAnalyticsButton::Awake() {
    acceptButton = gameObject().GetComponent<engine::Button>();
}

void AcceptAnalyticsButton::Start() {
    if (engine::Button* button = acceptButton.get()) {
        button->onClick.Add(&AnalyticsController::GiveConsent);
    }
}
