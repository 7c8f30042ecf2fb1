/*
 * Deactivates its object at start for a new user and otherwise leaves it untouched.
 */
#include "HideIfNewUser.h"

#include "engine/core/GameObject.h"
#include "game/model/Vars.h"

void HideIfNewUser::Start() {
    if (Vars::IsNewUser()) {
        gameObject().SetActive(false);
    }
}
