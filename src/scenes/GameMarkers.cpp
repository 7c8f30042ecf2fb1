#include "GameSceneParts.h"

#include "GameScenes.h"
#include "SceneHelpers.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/HapticStep.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "game/controllers/audio/AudioController.h"
#include "game/views/camera/BoardCameraView.h"
#include "game/views/markers/TargetSpotView.h"
#include "game/views/markers/WrongParticleColorView.h"
#include "game/views/markers/WrongParticleView.h"

namespace {

using engine::GameObject;

// A square outline, kReticleTexels across with a border kReticleBorder texels wide, white on
// transparent: the reticle's look, tinted by its material.
std::shared_ptr<engine::Texture2D> ReticleOutline() {
    constexpr int kReticleTexels = 32;
    constexpr int kReticleBorder = 3;
    auto texture = std::make_shared<engine::Texture2D>(
        kReticleTexels, kReticleTexels,
        engine::TextureSettings{.width = kReticleTexels, .height = kReticleTexels});
    for (int y = 0; y < kReticleTexels; ++y) {
        for (int x = 0; x < kReticleTexels; ++x) {
            const int edge = std::min({x, y, kReticleTexels - 1 - x, kReticleTexels - 1 - y});
            texture->SetPixel(
                x, y,
                edge < kReticleBorder ? engine::Color{1, 1, 1, 1} : engine::Color{1, 1, 1, 0});
        }
    }
    texture->Apply();
    return texture;
}

}  // namespace

namespace scenes {

// The wrong-guess burst: a short spray of the guessed colour towards the camera, fading and
// shrinking as it goes, on the board's 16-unit spots.
void BuildWrongGuessMarker() {
    GameObject* burst = GameObject::Create("WrongParticles");
    // The emission cone's axis (+z) turned towards the camera, so that no particle goes
    // behind the board.
    burst->transform().SetRotation(engine::Quaternion{0, 0, 1, 0});
    auto* particles = burst->AddComponent<engine::ParticleSystem>();
    particles->duration = 0.5f;
    particles->burstCount = 24;
    particles->startLifetime = {0.3f, 0.5f};
    particles->startSpeed = {40, 90};
    particles->startSize = {3, 6};
    particles->shape = engine::EmissionShape::Cone;
    particles->coneAngle = 80;
    particles->sizeAtEnd = 0.2f;
    particles->colorAtEnd = {1, 1, 1, 0};
    burst->AddComponent<engine::ParticleSystemRenderer>();
    burst->AddComponent<WrongParticleColorView>();

    auto* view = GameObject::Create("Markers")->AddComponent<WrongParticleView>();
    view->wrongParticles = burst;
    auto* wrongEffects = GameObject::Create("WrongEffects")->AddComponent<engine::FeedbackPlayer>();
    wrongEffects->AddStep<engine::HapticStep>(engine::HapticPreset::LightImpact);
    AddSoundStep(*wrongEffects, AudioController::kButtonExit);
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
