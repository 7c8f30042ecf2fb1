#pragma once

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "game/controllers/BoardController.h"
#include "game/controllers/ColorController.h"
#include "game/controllers/GameInputBindings.h"
#include "game/controllers/RulesTestSupport.h"
#include "game/views/BoardTouchControls.h"
#include "game/views/ColorPickerInput.h"
#include "game/views/ZoomManager.h"
#include "game/views/camera/BoardCamerasTestSupport.h"
#include "game/views/markers/WrongParticleView.h"

namespace BoardInputTesting {

using engine::InputEvent;
using engine::MouseButton;
using engine::Vector2;
using engine::Vector3;

// The board's pointer input as the game scene has it, headless: the cameras' rig over the
// 20 x 30 board of 16-unit spots on a 1080 x 1920 screen, every spot red and uncovered and
// red selected, the panel in the board's plane with its collider, the wrong-guess marker, the
// wheel's zoom and colour step, and the event system reading the engine's input (the
// interface first, then the world). The player's camera looks at spot (10, 15) from straight
// in front, so the middle of the screen is that spot's centre, (8, -8).
class BoardInputTest : public CameraTesting::BoardCamerasTest {
protected:
    static constexpr Vector2 kMiddle{540, 960};
    // The spot there, as (row, column).
    static inline const std::vector<std::int32_t> kMiddleSpot{15, 10};

    void SetUp() override {
        BoardCamerasTest::SetUp();
        Rules::StartRules();
        main->SetTag(engine::Camera::kMainCameraTag);
        engine::Input::SetBindings(GameInputBindings::Table());
        eventSystem.AddRaycaster(std::make_shared<engine::CanvasRaycaster>());
        eventSystem.AddRaycaster(std::make_shared<engine::PhysicsRaycaster>());
        engine::Engine::Instance().hooks.dispatchPointerEvents = [this] { eventSystem.Process(); };

        engine::World& world = engine::World::Instance();
        world.BeginConstruction();
        engine::GameObject* panel = engine::GameObject::Create("BoardTouchControls");
        panel->AddComponent<engine::BoxCollider>()->size = {1, 1, 0};
        controls = panel->AddComponent<BoardTouchControls>();
        controls->boardCamera = main->GetComponent<engine::Camera>();
        controls->boardCameraView = boardCamera;
        controls->correctEffects = Player("CorrectEffects", correctPlays);

        auto* wrong = engine::GameObject::Create("Markers")->AddComponent<WrongParticleView>();
        wrong->wrongParticles = engine::GameObject::Create("WrongParticles");
        wrong->wrongEffects = Player("WrongEffects", wrongPlays);

        zoom = engine::GameObject::Create("ZoomManager")->AddComponent<ZoomManager>();
        zoom->userCamera = boardCamera;
        zoom->touchControls = controls;
        engine::GameObject::Create("ColorPickerInput")->AddComponent<ColorPickerInput>();
        world.EndConstruction();

        Rules::BuildBoard(std::vector<std::string>(30, std::string(20, 'r')));
        Rules::UncoverBoard();
        Vars::SetColorsList(std::make_shared<std::vector<engine::Color>>(std::vector<engine::Color>{
            Rules::Palette().at('r'), Rules::Palette().at('g'), Rules::Palette().at('b')}));
        ColorController::SetColor(0);
        LoadLevel({10, 15});
        Frame();  // the rig puts the main camera where the player's camera went
    }
    void TearDown() override {
        Rules::EndRules();
        engine::Input::SetBindings({});
        BoardCamerasTest::TearDown();
    }

    // Sends the events, then runs a frame of 1/50 s.
    void Send(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) {
            engine::Input::Push(event);
        }
        Frame(0.02);
    }

    // The correct guesses so far as (row, column) pairs, in order.
    static std::vector<std::int32_t> Guessed() { return BoardController::clickedSpots; }

    // World units per screen pixel in the board's plane at the current zoom (the cameras'
    // vertical field of view is 60 degrees).
    float WorldPerPixel() const {
        return 2.0f * boardCamera->GetZoom() * std::tan(glm::radians(30.0f)) / 1920.0f;
    }

    // How far the player's camera moved since `from`, in screen pixels at the current zoom:
    // the board follows the pointer, so the camera moves against it.
    Vector2 PannedPixels(Vector3 from) const {
        const Vector3 to = user->position();
        return Vector2{from.x - to.x, from.y - to.y} / WorldPerPixel();
    }

    engine::EventSystem eventSystem;
    BoardTouchControls* controls = nullptr;
    ZoomManager* zoom = nullptr;
    int correctPlays = 0;
    int wrongPlays = 0;

private:
    static engine::FeedbackPlayer* Player(const char* name, int& plays) {
        auto* player = engine::GameObject::Create(name)->AddComponent<engine::FeedbackPlayer>();
        player->onPlay.Add([&plays] { ++plays; });
        return player;
    }
};

}  // namespace BoardInputTesting
