#include "GameSceneParts.h"

#include "GameScenes.h"
#include "SceneHelpers.h"

#include <algorithm>
#include <memory>

#include <glm/geometric.hpp>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/FlashStep.h"
#include "engine/feedback/HapticStep.h"
#include "engine/feedback/ScaleStep.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "game/controllers/audio/AudioController.h"
#include "game/views/board/FullBoardView.h"
#include "game/views/camera/BoardCameraView.h"
#include "game/views/markers/TargetSpotView.h"
#include "game/views/markers/WrongParticleColorView.h"
#include "game/views/markers/WrongParticleView.h"

namespace {

using engine::GameObject;

// The colour of the wrong guess's cross.
constexpr engine::Color kWrongMarkColor{0.96f, 0.34f, 0.30f, 1};

// A square outline, kReticleTexels across with a border kReticleBorder texels wide, white on
// transparent: the reticle's look, tinted by its material.
std::shared_ptr<engine::Texture2D> ReticleOutline() {
    constexpr int kReticleTexels = 32;
    constexpr float kReticleBorder = 3;
    return scenes::PaintedTexture(kReticleTexels, [](engine::Vector2 centre) {
        const float edge =
            std::min({centre.x, centre.y, kReticleTexels - centre.x, kReticleTexels - centre.y});
        return edge < kReticleBorder ? engine::Color{1, 1, 1, 1} : engine::Color{1, 1, 1, 0};
    });
}

// A cross of two diagonal strokes, white inside a dark outline on transparent: the mark of a
// wrong guess, tinted by its material. The outline keeps it readable over any colour.
std::shared_ptr<engine::Texture2D> CrossMark() {
    static constexpr int kTexels = 64;
    // In half sides of the picture: how far each stroke reaches from the middle, the half
    // width of its white core and of its outline, and the outline's shade.
    static constexpr float kArm = 0.62f;
    static constexpr float kCore = 0.12f;
    static constexpr float kOutline = 0.2f;
    static constexpr float kOutlineShade = 0.12f;
    static constexpr float kTexel = 2.0f / kTexels;
    return scenes::PaintedTexture(kTexels, [](engine::Vector2 centre) {
        const engine::Vector2 q = centre / (kTexels / 2.0f) - 1.0f;
        const auto toStroke = [&q](engine::Vector2 direction) {
            const float along = std::clamp(glm::dot(q, direction), -kArm, kArm);
            return glm::length(q - along * direction);
        };
        const float diagonal = 0.70710678f;
        const float distance =
            std::min(toStroke({diagonal, diagonal}), toStroke({diagonal, -diagonal}));
        const float core = std::clamp((kCore - distance) / kTexel + 0.5f, 0.0f, 1.0f);
        const float alpha = std::clamp((kOutline - distance) / kTexel + 0.5f, 0.0f, 1.0f);
        const float shade = kOutlineShade + (1 - kOutlineShade) * core;
        return engine::Color{shade, shade, shade, alpha};
    });
}

}  // namespace

namespace scenes {

// The wrong-guess marker, on the board's 16-unit spots: a red cross stamped over the spot,
// popping in and fading, and a spray of the guessed colour that drops away under its weight.
// A right guess pops the spot in its colour and sends a light ring out from it: the two are
// told apart by colour and by shape at once.
void BuildWrongGuessMarker() {
    constexpr float kCrossSize = 1.3f * FullBoardView::kSpotUnits;
    constexpr float kCrossFade = 0.6f;  // seconds
    GameObject* marker = GameObject::Create("WrongParticles");
    GameObject* spray = GameObject::Create("Spray");
    spray->transform().SetParent(&marker->transform(), false);
    // The emission cone's axis (+z) turned towards the camera, so that no particle goes
    // behind the board.
    spray->transform().SetRotation(engine::Quaternion{0, 0, 1, 0});
    auto* particles = spray->AddComponent<engine::ParticleSystem>();
    particles->duration = 0.5f;
    particles->burstCount = 24;
    particles->startLifetime = {0.3f, 0.5f};
    particles->startSpeed = {40, 90};
    particles->startSize = {3, 6};
    particles->shape = engine::EmissionShape::Cone;
    particles->coneAngle = 80;
    particles->gravity = {0, -400, 0};
    particles->sizeAtEnd = 0.2f;
    particles->colorAtEnd = {1, 1, 1, 0};
    spray->AddComponent<engine::ParticleSystemRenderer>();
    marker->AddComponent<WrongParticleColorView>();

    GameObject* cross = GameObject::Create("Cross");
    cross->transform().SetParent(&marker->transform(), false);
    cross->transform().SetLocalPosition({0, 0, GameScenes::kMarkerZ});
    cross->transform().SetLocalScale({kCrossSize, kCrossSize, 1});
    auto* crossDrawer = cross->AddComponent<engine::MeshRenderer>();
    crossDrawer->mesh = engine::Mesh::Quad();
    // Unseen until a wrong guess flashes it in.
    auto crossLook = std::make_shared<engine::Material>(engine::Shader::Find("Unlit"));
    crossLook->SetTexture("_MainTex", CrossMark());
    crossLook->SetColor("_Color", {kWrongMarkColor.r, kWrongMarkColor.g, kWrongMarkColor.b, 0});
    crossLook->renderState.blend = engine::BlendMode::Alpha;
    crossLook->renderState.depthWrite = false;
    crossDrawer->SetMaterial(crossLook);

    auto* view = GameObject::Create("Markers")->AddComponent<WrongParticleView>();
    view->wrongParticles = marker;
    auto* wrongEffects = GameObject::Create("WrongEffects")->AddComponent<engine::FeedbackPlayer>();
    wrongEffects->AddStep<engine::HapticStep>(engine::HapticPreset::LightImpact);
    AddSoundStep(*wrongEffects, AudioController::kButtonExit);
    wrongEffects->AddStep<engine::FlashStep>(crossLook, "_Color", kWrongMarkColor, kCrossFade);
    wrongEffects->AddStep<engine::ScaleStep>(
        &cross->transform(), 0.25f, engine::AnimationCurve({{0, 0.8f}, {0.35f, 1.15f}, {1, 1}}));
    view->wrongEffects = wrongEffects;
}

// The gamepad's target reticle, just in front of the board.
void BuildTargetMarker(BoardCameraView* boardCamera) {
    GameObject* reticle = GameObject::Create("Reticle");
    auto* drawer = reticle->AddComponent<engine::MeshRenderer>();
    drawer->mesh = engine::Mesh::Quad();
    auto material = std::make_shared<engine::Material>(engine::Shader::Find("Unlit"));
    material->SetTexture("_MainTex", ReticleOutline());
    material->SetColor("_Color", GameScenes::kReticleColor);
    material->renderState.blend = engine::BlendMode::Alpha;
    material->renderState.depthWrite = false;
    drawer->SetMaterial(material);

    GameObject* holder = GameObject::Create("TargetSpot");
    holder->transform().SetPosition({0, 0, GameScenes::kMarkerZ});
    auto* view = holder->AddComponent<TargetSpotView>();
    view->reticle = reticle;
    view->boardCameraView = boardCamera;
}

}  // namespace scenes
