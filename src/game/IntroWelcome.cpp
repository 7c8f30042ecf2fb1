/*
 * Plays the welcome feedback once at start, unless none is assigned or the user is new.
 */
#include "IntroWelcome.h"

#include "game/model/Vars.h"

void IntroWelcome::Start() {
    if (welcome && !Vars::IsNewUser()) {
        welcome->PlayFeedbacks();
    }
}
