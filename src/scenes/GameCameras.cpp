#include "GameSceneParts.h"

#include "GameScenes.h"

#include "engine/camerarig/CameraBrain.h"
#include "engine/camerarig/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/views/camera/BoardCameraView.h"
#include "game/views/camera/CamReportView.h"
#include "game/views/camera/CameraStateView.h"
#include "game/views/camera/RevealCameraView.h"
#include "game/views/camera/VictoryCameraView.h"
#include "skeinworks/ui/ChangeAspectRatio.h"

namespace {

using engine::GameObject;

// A virtual camera on a new object named `name`, following a new object named `target`
// (when given) with `damping` seconds on every axis.
engine::VirtualCamera* AddVirtualCamera(const char* name, int priority, const char* target,
                                        float damping) {
    auto* camera = GameObject::Create(name)->AddComponent<engine::VirtualCamera>();
    camera->priority = priority;
    camera->damping = {damping, damping, damping};
    if (target != nullptr) {
        camera->follow = &GameObject::Create(target)->transform();
    }
    return camera;
}

}  // namespace

namespace scenes {

// The main camera with its rig and the board's three cameras; the player's camera is live.
SceneCameras BuildCameras() {
    GameObject* main = GameObject::Create("Main Camera");
    main->SetTag(engine::Camera::kMainCameraTag);
    auto* camera = main->AddComponent<engine::Camera>();
    camera->fieldOfView = GameScenes::kFieldOfView;
    camera->nearClipPlane = GameScenes::kNearClip;
    camera->farClipPlane = GameScenes::kFarClip;
    camera->backgroundColor = GameScenes::kBackground;
    main->transform().SetPosition({0, 0, GameScenes::kCameraDistance});
    // The board's framing is made for the whole screen, whatever its shape.
    main->AddComponent<ChangeAspectRatio>()->currentOrientation =
        ChangeAspectRatio::Orientation::Free;
    main->AddComponent<engine::CameraBrain>()->defaultBlend = GameScenes::kCameraBlend;
    // After the brain: it reports where the brain put the camera in this frame.
    main->AddComponent<CamReportView>();

    engine::VirtualCamera* user = AddVirtualCamera("User Camera", CameraStateView::kUserPriority,
                                                   "User Target", GameScenes::kUserDamping);
    auto* board = user->gameObject().AddComponent<BoardCameraView>();
    engine::VirtualCamera* reveal = AddVirtualCamera("Reveal Camera", CameraStateView::kOffPriority,
                                                     "Reveal Target", GameScenes::kRevealDamping);
    reveal->gameObject().AddComponent<RevealCameraView>()->target = reveal->follow;
    board->revealCamera = reveal;
    engine::VirtualCamera* victory =
        AddVirtualCamera("Victory Camera", CameraStateView::kOffPriority, nullptr, 0);
    victory->gameObject().AddComponent<VictoryCameraView>();

    auto* states = GameObject::Create("Camera States")->AddComponent<CameraStateView>();
    states->userCamera = user;
    states->revealCamera = reveal;
    states->victoryCamera = victory;
    return {main, board};
}

}  // namespace scenes
