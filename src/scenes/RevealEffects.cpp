#include "GameSceneParts.h"

#include "GameScenes.h"
#include "SceneHelpers.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <glm/geometric.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/feedback/DelayStep.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/HapticStep.h"
#include "engine/feedback/ParticlesStep.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "game/controllers/audio/AudioController.h"
#include "game/views/GameBoardVB.h"
#include "game/views/board/FullBoardView.h"
#include "game/views/spots/SpotColorView.h"
#include "game/views/spots/SpotParticleColorView.h"

namespace {

using engine::GameObject;

// A white square with rounded corners on transparent, as the board draws its spots: the
// reveal pop's shape, tinted by its material.
std::shared_ptr<engine::Texture2D> RoundedSquare() {
    constexpr int kTexels = 32;
    constexpr float kRadius = 6;  // texels
    return scenes::PaintedTexture(kTexels, [](engine::Vector2 centre) {
        // Distance of the texel's centre beyond the corner circle, zero along the edges.
        const auto inset = [](float at) {
            return std::max(0.0f, kRadius - std::min(at, kTexels - at));
        };
        const float beyond = std::hypot(inset(centre.x), inset(centre.y)) - kRadius;
        return engine::Color{1, 1, 1, std::clamp(0.5f - beyond, 0.0f, 1.0f)};
    });
}

// A thin white ring on transparent, touching the picture's edges: the glint that a right
// guess sends out from its spot, tinted by its material.
std::shared_ptr<engine::Texture2D> Ring() {
    constexpr int kTexels = 64;
    constexpr float kHalfWidth = 3;  // texels
    return scenes::PaintedTexture(kTexels, [](engine::Vector2 centre) {
        const float fromMiddle = glm::length(centre - engine::Vector2{kTexels / 2.0f});
        const float fromRing = std::abs(fromMiddle - (kTexels / 2.0f - kHalfWidth - 1));
        return engine::Color{1, 1, 1, std::clamp(kHalfWidth + 0.5f - fromRing, 0.0f, 1.0f)};
    });
}

// The effect at a spot whose colour comes into view: the spot pops in its colour, swelling
// past its edges over the gaps and settling back in a quarter of a second, a light ring
// spreads from it and fades, and a few sparks of that colour fly off across the board. The
// pop's feedback times the effect: it goes back to its pool when the last spark has died.
engine::Prefab RevealBurst() {
    constexpr float kSpot = FullBoardView::kSpotUnits;
    auto glintLook = std::make_shared<engine::Material>(engine::Shader::Find("Unlit"));
    glintLook->SetTexture("_MainTex", Ring());
    glintLook->SetColor("_Color", GameScenes::kGlintColor);
    glintLook->renderState.blend = engine::BlendMode::Alpha;
    glintLook->renderState.depthWrite = false;
    return engine::Prefab("RevealBurst", [glintLook](GameObject& root) {
        GameObject* sparks = GameObject::Create("Sparks");
        sparks->transform().SetParent(&root.transform(), false);
        sparks->transform().SetLocalPosition({0, 0, GameScenes::kMarkerZ});
        // The emission cone's axis (+z) turned towards the camera and opened almost flat, so
        // that the sparks spread over the board around the spot.
        sparks->transform().SetRotation(engine::Quaternion{0, 0, 1, 0});
        auto* particles = sparks->AddComponent<engine::ParticleSystem>();
        particles->duration = 0.05f;
        particles->burstCount = 6;
        particles->startLifetime = {0.25f, 0.4f};
        particles->startSpeed = {45, 90};
        particles->startSize = {2.5f, 4};
        particles->shape = engine::EmissionShape::Cone;
        particles->coneAngle = 85;
        particles->sizeAtEnd = 0.2f;
        particles->colorAtEnd = {1, 1, 1, 0};
        sparks->AddComponent<engine::ParticleSystemRenderer>();
        root.AddComponent<SpotParticleColorView>();

        GameObject* glint = GameObject::Create("Glint");
        glint->transform().SetParent(&root.transform(), false);
        glint->transform().SetLocalPosition({0, 0, GameScenes::kMarkerZ * 0.75f});
        auto* glintDrawer = glint->AddComponent<engine::MeshRenderer>();
        glintDrawer->mesh = engine::Mesh::Quad();
        glintDrawer->SetMaterial(glintLook);
        // From just outside the pop at its widest out to a spot beyond the spot's edges.
        auto spread = std::make_shared<engine::AnimationClip>("Spread", 0.35f);
        spread->SetScaleCurve(engine::AnimationCurve({{0, 1.5f * kSpot}, {0.35f, 3 * kSpot}}));
        spread->SetCurve(engine::AnimatedProperty::ColorA,
                         engine::AnimationCurve({{0, GameScenes::kGlintColor.a}, {0.35f, 0}}));
        glint->AddComponent<engine::Animator>()->AddState("Spread", spread);

        GameObject* pop = GameObject::Create("Pop");
        pop->transform().SetParent(&root.transform(), false);
        pop->transform().SetLocalPosition({0, 0, GameScenes::kMarkerZ / 2});
        pop->AddComponent<engine::MeshRenderer>()->mesh = engine::Mesh::Quad();
        // Gone at its end: the board shows the spot's colour beneath.
        auto clip = std::make_shared<engine::AnimationClip>("Pop", 0.25f);
        clip->SetScaleCurve(engine::AnimationCurve({{0, kSpot},
                                                    {0.08f, GameScenes::kRevealPopScale * kSpot},
                                                    {0.25f, kSpot},
                                                    {0.25f, 0}}));
        pop->AddComponent<engine::Animator>()->AddState("Pop", clip);
        auto* timing = pop->AddComponent<engine::FeedbackPlayer>();
        timing->AddStep<engine::DelayStep>(clip->length);
        // A frame late: the sparks take the colour of the spot given after the pop is enabled.
        timing->AddStep<engine::ParticlesStep>(particles).delay = 0.01f;
        pop->AddComponent<SpotColorView>()->correctEffects = timing;
    });
}

}  // namespace

namespace scenes {

// The pooled reveal effects over the board, and the two board-wide feedbacks of a reveal: a
// light tick of the controller while waves keep coming, and a soft chime with it when a long
// reveal shows its last spots.
void AddRevealEffects() {
    GameObject* effects = GameObject::Create("RevealEffects");
    auto* view = effects->AddComponent<GameBoardVB>();
    view->effectParent = effects;
    view->revealEffect = RevealBurst();
    view->colorMaterial = std::make_shared<engine::Material>(engine::Shader::Find("Unlit"));
    view->colorMaterial->SetTexture("_MainTex", RoundedSquare());
    view->colorMaterial->renderState.blend = engine::BlendMode::Alpha;
    view->colorMaterial->renderState.depthWrite = false;

    auto* continuous =
        GameObject::Create("ContinuousRevealEffects")->AddComponent<engine::FeedbackPlayer>();
    continuous->AddStep<engine::HapticStep>(engine::HapticPreset::LightImpact);
    view->continuousRevealEffect = continuous;

    auto* finalEffects =
        GameObject::Create("FinalRevealEffects")->AddComponent<engine::FeedbackPlayer>();
    finalEffects->AddStep<engine::HapticStep>(engine::HapticPreset::LightImpact);
    AddSoundStep(*finalEffects, AudioController::kSpotOutline);
    view->finalRevealEffect = finalEffects;
}

}  // namespace scenes
