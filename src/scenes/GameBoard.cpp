#include "GameSceneParts.h"

#include "GameScenes.h"
#include "SceneHelpers.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/HapticStep.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/controllers/audio/AudioController.h"
#include "game/views/BoardTouchControls.h"
#include "game/views/ColorPickerInput.h"
#include "game/views/MaterialColorChangeView.h"
#include "game/views/PcbColorView.h"
#include "game/views/ZoomManager.h"
#include "game/views/board/FullBoardView.h"

namespace scenes {

using engine::GameObject;

// The board in the plane z = 0, centred on the origin: one quad drawn by the board's shader,
// sized by its view to the level.
void BuildBoard() {
    GameObject* board = GameObject::Create("Board");
    auto* drawer = board->AddComponent<engine::MeshRenderer>();
    drawer->mesh = engine::Mesh::Quad();
    drawer->SetMaterial(std::make_shared<engine::Material>(engine::Shader::Find("Board")));
    board->AddComponent<FullBoardView>();
}

// The scenery that takes the selected colour: a dark circuit board far behind the board,
// whose traces and solder points show the colour, and a thin frame hugging the board's edge.
// Both stay dim so that the board and its figures are what the eye reads first.
void AddScenery(GameObject* board) {
    // Behind the board, far enough that the depth buffer keeps the two apart at the farthest
    // zoom, and near enough to stay well inside the far clip plane; wide enough to fill the
    // view of any camera within that plane on a screen up to three times wider than high.
    constexpr float kBackdropDepth = 64.0f;
    constexpr float kBackdropSize = 4.0f * GameScenes::kFarClip;
    // The solder points glow at this brightness of the selected colour.
    constexpr engine::Color kWeldingGlow{1.3f, 1.3f, 1.3f, 1.0f};
    // World units; a spot is 16.
    constexpr float kFrameWidth = 2.0f;

    GameObject* backdrop = GameObject::Create("Circuit Board");
    backdrop->transform().SetPosition({0, 0, kBackdropDepth});
    backdrop->transform().SetLocalScale({kBackdropSize, kBackdropSize, 1});
    auto* backdropDrawer = backdrop->AddComponent<engine::MeshRenderer>();
    backdropDrawer->mesh = engine::Mesh::Quad();
    auto* circuit = backdrop->AddComponent<PcbColorView>();
    circuit->material = std::make_shared<engine::Material>(engine::Shader::Find("Pcb"));
    circuit->material->SetColor("_SubstrateColor", GameScenes::kBackground);
    circuit->material->SetColor(PcbColorView::kWeldingColor, kWeldingGlow);
    circuit->meshRenderers = {backdropDrawer};

    // A child of the board: it takes the board's size, and draws only around it.
    GameObject* frame = GameObject::Create("Board Frame");
    frame->transform().SetParent(&board->transform(), false);
    auto* frameDrawer = frame->AddComponent<engine::MeshRenderer>();
    frameDrawer->mesh = engine::Mesh::Quad();
    auto* tint = frame->AddComponent<MaterialColorChangeView>();
    tint->material = std::make_shared<engine::Material>(engine::Shader::Find("Scenery"));
    tint->material->SetFloat("_FrameWidth", kFrameWidth);
    tint->material->renderState.blend = engine::BlendMode::Alpha;
    tint->material->renderState.depthWrite = false;
    tint->meshRenderers = {frameDrawer};
}

// The pointer on the board: the panel in the board's plane (the interface lies in front of
// it), the feedback of a correct guess, the wheel's zoom with the right button held and its
// step through the palette without.
engine::FeedbackPlayer* AddBoardInput(const SceneCameras& cameras) {
    GameObject* panel = GameObject::Create("BoardTouchControls");
    panel->AddComponent<engine::BoxCollider>()->size = {1, 1, 0};
    auto* controls = panel->AddComponent<BoardTouchControls>();
    controls->boardCamera = cameras.main->GetComponent<engine::Camera>();
    controls->boardCameraView = cameras.player;
    auto* correctEffects =
        GameObject::Create("CorrectEffects")->AddComponent<engine::FeedbackPlayer>();
    correctEffects->AddStep<engine::HapticStep>(engine::HapticPreset::LightImpact);
    AddSoundStep(*correctEffects, AudioController::kSpotOutline);
    controls->correctEffects = correctEffects;

    auto* zoom = GameObject::Create("ZoomManager")->AddComponent<ZoomManager>();
    zoom->userCamera = cameras.player;
    zoom->touchControls = controls;
    GameObject::Create("ColorPickerInput")->AddComponent<ColorPickerInput>();
    return correctEffects;
}

}  // namespace scenes
