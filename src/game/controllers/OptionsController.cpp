/*
 * Writes the page's open flag or its chosen menu to Vars. No method sets both: choosing audio,
 * graphics or codes does not open the page, and ToggleOptions inverts the stored flag.
 */
#include "OptionsController.h"

#include "game/model/OptionsMenu.h"
#include "game/model/Vars.h"

void OptionsController::ShowOptions() {
    Vars::SetIsOptionsOpen(true);
}

void OptionsController::HideOptions() {
    Vars::SetIsOptionsOpen(false);
}

void OptionsController::ToggleOptions() {
    Vars::SetIsOptionsOpen(!Vars::IsOptionsOpen());
}

void OptionsController::ShowAudioOptions() {
    Vars::SetOptionsMenu(OptionsMenu::Audio);
}

void OptionsController::ShowGraphicsOptions() {
    Vars::SetOptionsMenu(OptionsMenu::Graphics);
}

void OptionsController::ShowCodesOptions() {
    Vars::SetOptionsMenu(OptionsMenu::Codes);
}
