#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Behaviour.h"

// A theme card's mascot, which moves as its theme: each theme's moves are the animator
// controller named after the theme's id.
class AnimatedTockController : public engine::Behaviour {
public:
    // Setting of the scene: the controllers the mascot may take, each registered by name.
    std::vector<std::shared_ptr<const engine::AnimatorController>> animatorControllers;
    // Controller name → controller; the first of two with one name stays.
    std::map<std::string, std::shared_ptr<const engine::AnimatorController>>
        themeAnimatorDictionary;

    // The controller named `theme`, or null.
    std::shared_ptr<const engine::AnimatorController> GetAnimatorController(
        const std::string& theme);
    // Gives the object's animator the theme's controller; without one it keeps its own.
    void UseThemeController(const std::string& theme);

protected:
    void Awake() override;

private:
    void FillDictionary();
};
