#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// Asks for the player's analytics consent while none is stored: shows the dialogue of the
// layout chosen when the view starts (the phone's or the desktop's) while
// "settings.consent" is neither Granted nor Denied, and hides both once it is.
class ConsentDialogueView : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> mobileConsent;
    engine::Ref<engine::GameObject> desktopConsent;
    // From "env.mobile" before the first frame; a later change does not move the dialogue.
    bool mobileDisplay = false;

    void OnConsentChanged();
    // Activates the dialogue of the layout, then deactivates the other.
    void Show();
    void Hide();

protected:
    void Start() override;
};
