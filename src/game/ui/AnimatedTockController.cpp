/*
 * Chooses a mascot's animator controller by theme id from a table built out of the scene's list.
 * The table is filled on waking or at the first lookup, whichever comes first.
 */
#include "AnimatedTockController.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

void AnimatedTockController::Awake() {
    FillDictionary();
}

void AnimatedTockController::FillDictionary() {
    for (const auto& controller : animatorControllers) {
        if (controller) {
            // Keeps an entry that is already there, so Awake() running after an early lookup
            // changes nothing.
            themeAnimatorDictionary.try_emplace(controller->name(), controller);
        }
    }
}

std::shared_ptr<const engine::AnimatorController> AnimatedTockController::GetAnimatorController(
    const std::string& theme) {
    // A mascot made inactive has not been woken yet: its table is filled on first need.
    if (themeAnimatorDictionary.empty()) {
        FillDictionary();
    }
    const auto found = themeAnimatorDictionary.find(theme);
    return found == themeAnimatorDictionary.end() ? nullptr : found->second;
}

void AnimatedTockController::UseThemeController(const std::string& theme) {
    const auto controller = GetAnimatorController(theme);
    auto* animator = gameObject().GetComponent<engine::Animator>();
    if (controller && animator != nullptr) {
        // Passed by name, so the animator must be able to find a controller under that name.
        animator->SetController(controller->name());
    }
}
