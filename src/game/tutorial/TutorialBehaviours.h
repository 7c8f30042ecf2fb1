#pragma once

#include <cstddef>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/PostProcessVolume.h"

// The game scene's look during the tutorial: the fade layer shows while the player picks a
// colour; when the player is to find the starting point, the fade goes and the picture's
// edges darken in a rounded vignette, until the player moves on to clicking a spot. Picking
// the palette's third colour (the starting point's) completes that step.
//
// The vignette is looked up, and its authored values recorded, after the first call for the
// current step: a scene that starts at the starting point keeps its authored vignette until
// the step changes.
class TutorialBehaviours : public engine::Behaviour {
public:
    static constexpr float kStartingPointIntensity = 0.3f;
    static constexpr float kStartingPointSmoothness = 0.3f;
    // The palette index of the starting point's colour.
    static constexpr std::size_t kStartingPointColor = 2;

    engine::GameObject* layerFade = nullptr;
    engine::Ref<engine::PostProcessVolume> volume;

    void OnStepChange();
    // Both do nothing when no vignette was found.
    void ChangeVignette(float intensity, float smoothness, bool rounded);
    void RevertVignette();

    // Null until looked up, and when the volume has none.
    engine::Vignette* vignette() const;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    bool vignetteFound_ = false;
    float vignetteIntensity = 0;
    float vignetteSmoothness = 0;
    bool isRounded = false;
    bool warnedShortPalette_ = false;
};
