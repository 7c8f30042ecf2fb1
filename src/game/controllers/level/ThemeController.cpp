/*
 * Forwards a theme id to Vars, keeping no state here.
 */
#include "ThemeController.h"

#include "game/model/Vars.h"

void ThemeController::SetTheme(const std::string& theme) {
    Vars::SetTheme(theme);
}
