#pragma once

#include <ostream>

#include "engine/camerarig/CameraBrain.h"
#include "engine/camerarig/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/GameTestSupport.h"
#include "game/controllers/GameController.h"
#include "game/controllers/SpotRevealTracker.h"
#include "game/controllers/level/LevelController.h"
#include "game/model/Vars.h"
#include "game/views/camera/BoardCameraView.h"
#include "game/views/camera/CamReportView.h"
#include "game/views/camera/CameraStateView.h"
#include "game/views/camera/RevealCameraView.h"
#include "game/views/camera/VictoryCameraView.h"
#include "skeinworks/client/data/DataStore.h"

namespace CameraTesting {

// A board of 20 x 30 spots of 16 units centred on the origin, on a portrait screen.
inline BoardDimensions PortraitBoard() {
    BoardDimensions board;
    board.BoardBounds = {{0, 0, 0}, {160, 240, 0}};
    board.SpotSize = {16, 16};
    board.Width = 20;
    board.Height = 30;
    return board;
}

// The priorities of the player's, the reveal and the victory camera.
struct Priorities {
    int user;
    int reveal;
    int victory;
    bool operator==(const Priorities&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Priorities& p) {
    return out << "(user " << p.user << ", reveal " << p.reveal << ", victory " << p.victory << ")";
}

// The game scene's cameras: the rig and the position report on the main camera's object,
// the player's, the reveal and the victory virtual cameras with their views and targets, and
// the camera states. The player's and the reveal camera smooth over half a second.
class CameraRig {
public:
    void BuildRig(engine::GameObject* mainCamera) {
        engine::World& world = engine::World::Instance();
        world.BeginConstruction();
        main = mainCamera;
        brain = main->AddComponent<engine::CameraBrain>();
        brain->defaultBlend = 0.5f;
        main->AddComponent<CamReportView>();

        userTarget = &engine::GameObject::Create("User Target")->transform();
        engine::GameObject* userObject = engine::GameObject::Create("User Camera");
        user = userObject->AddComponent<engine::VirtualCamera>();
        user->follow = userTarget;
        user->damping = {0.5f, 0.5f, 0.5f};
        boardCamera = userObject->AddComponent<BoardCameraView>();

        revealTarget = &engine::GameObject::Create("Reveal Target")->transform();
        engine::GameObject* revealObject = engine::GameObject::Create("Reveal Camera");
        reveal = revealObject->AddComponent<engine::VirtualCamera>();
        reveal->follow = revealTarget;
        reveal->damping = {0.5f, 0.5f, 0.5f};
        revealObject->AddComponent<RevealCameraView>()->target = revealTarget;
        boardCamera->revealCamera = reveal;

        engine::GameObject* victoryObject = engine::GameObject::Create("Victory Camera");
        victory = victoryObject->AddComponent<engine::VirtualCamera>();
        victoryObject->AddComponent<VictoryCameraView>();

        states = engine::GameObject::Create("Camera States")->AddComponent<CameraStateView>();
        states->userCamera = user;
        states->revealCamera = reveal;
        states->victoryCamera = victory;
        world.EndConstruction();
    }

    // The game's class-wide events and the store as a run starts.
    static void ResetGameState() {
        SpotRevealTracker::ResetForTests();
        LevelController::OnLevelLoaded.Clear();
        GameController::OnWin.Clear();
        GameController::PostWin.Clear();
        Skein::DataStore::Instance().Clear();
    }

    // Raises the load of a level on `board` starting at (column, row); the views frame it at
    // the end of the next frame.
    static void RaiseLevelLoaded(const BoardDimensions& board, engine::Vector2 startSpot) {
        Vars::SetBoardDimensions(board);
        LevelController::OnLevelLoaded.Raise(
            {startSpot.x - static_cast<float>(board.Width) * 0.5f,
             static_cast<float>(board.Height) * 0.5f - startSpot.y});
    }

    Priorities priorities() const { return {user->priority, reveal->priority, victory->priority}; }

    engine::GameObject* main = nullptr;
    engine::CameraBrain* brain = nullptr;
    engine::Transform* userTarget = nullptr;
    engine::VirtualCamera* user = nullptr;
    BoardCameraView* boardCamera = nullptr;
    engine::Transform* revealTarget = nullptr;
    engine::VirtualCamera* reveal = nullptr;
    engine::VirtualCamera* victory = nullptr;
    CameraStateView* states = nullptr;
};

// The rig over the 20 x 30 board on a portrait screen, headless.
class BoardCamerasTest : public GameTesting::GameTest, protected CameraRig {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ResetGameState();
        engine::Screen::Set(1080, 1920, 96);
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->AddComponent<engine::Camera>();
        BuildRig(camera);
        Vars::SetBoardDimensions(PortraitBoard());
    }
    void TearDown() override {
        ResetGameState();
        engine::Screen::Set(1280, 720, 96);
        GameTest::TearDown();
    }

    // Loads a level starting at (column, row) and runs the frame in which it was loaded.
    void LoadLevel(engine::Vector2 startSpot) {
        RaiseLevelLoaded(PortraitBoard(), startSpot);
        Frame();
    }
};

}  // namespace CameraTesting
