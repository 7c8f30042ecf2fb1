#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "GameScenePlay.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/SdlInputEvents.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "game/controllers/GameInputBindings.h"
#include "game/views/GameScreen.h"
#include "game/views/camera/BoardCameraView.h"

namespace {

using SceneTesting::GameScenePlay;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// The game scene of a new player's first level with the application's pointer dispatch and
// bindings, fed SDL's own mouse events for a 1280 x 720 window.
class GameSceneInput : public GameScenePlay {
protected:
    void SetUp() override {
        GameScenePlay::SetUp();
        engine::Screen::Set(kWidth, kHeight, 96);
        engine::Input::SetBindings(GameInputBindings::Table());
        eventSystem.AddRaycaster(std::make_shared<engine::CanvasRaycaster>());
        eventSystem.AddRaycaster(std::make_shared<engine::PhysicsRaycaster>());
        engine::Engine::Instance().hooks.dispatchPointerEvents = [this] { eventSystem.Process(); };
        engine::Engine::Instance().hooks.layout = [] { engine::Canvas::LayoutAll(); };
        ASSERT_TRUE(RunUntil([] {
            return engine::SceneManager::GetActiveScene().name == GameScenes::kGame &&
                   Vars::Board();
        }));
        // The cameras settle on the level's start.
        RunUntil([] { return false; }, 2);
    }
    void TearDown() override {
        engine::Input::SetBindings({});
        GameScenePlay::TearDown();
    }

    void Translate(const SDL_Event& event) {
        sdl.Translate(event, {.windowWidth = kWidth,
                              .windowHeight = kHeight,
                              .drawableWidth = kWidth,
                              .drawableHeight = kHeight});
    }
    // A mouse button event at a screen pixel (origin bottom left), in window points.
    void Mouse(Uint32 type, Uint8 button, engine::Vector2 at) {
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        event.button.x = static_cast<Sint32>(std::lround(at.x));
        event.button.y = kHeight - static_cast<Sint32>(std::lround(at.y));
        Translate(event);
        Frame(0.02);
    }
    void Motion(engine::Vector2 at) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = static_cast<Sint32>(std::lround(at.x));
        event.motion.y = kHeight - static_cast<Sint32>(std::lround(at.y));
        Translate(event);
        Frame(0.02);
    }
    void Scroll(float notches) {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.y = static_cast<Sint32>(notches);
        event.wheel.preciseY = notches;
        event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        Translate(event);
        Frame(0.02);
    }

    // Where the centre of a spot shows on the screen.
    static engine::Vector2 OnScreen(const SpotData& spot) {
        const engine::Vector2 centre = Vars::BoardDimensions().GetPositionFromSpot(
            {static_cast<float>(spot.col), static_cast<float>(spot.row)});
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint({centre, 0});
        return {screen.x, screen.y};
    }
    void Key(Uint32 type, SDL_Keycode key) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        Translate(event);
        Frame(0.02);
    }
    static engine::Vector3 PlayerCamera() {
        return engine::World::Instance().Find("User Camera")->transform().position();
    }

    void Press(SDL_Keycode key) {
        Key(SDL_KEYDOWN, key);
        Key(SDL_KEYUP, key);
    }
    std::string Selected() const {
        const engine::GameObject* selected = eventSystem.currentSelectedGameObject();
        return selected ? selected->name() : "";
    }

    engine::EventSystem eventSystem;
    engine::SdlInputEvents sdl;
};

TEST_F(GameSceneInput, TheMouseGuessesASpotPansTheBoardAndTheWheelZoomsOrChangesTheColour) {
    // A click on an uncovered grey spot in its colour guesses it.
    const SpotData* spot = NextGuess();
    ASSERT_NE(spot, nullptr);
    const std::vector<std::int32_t> guessed{spot->row, spot->col};
    const auto palette = Vars::colorsList();
    for (std::size_t i = 0; i < palette->size(); ++i) {
        if (ColorEquality::AreEqual((*palette)[i], spot->color)) {
            ColorController::SetColor(static_cast<std::int32_t>(i));
        }
    }
    const engine::Vector2 at = OnScreen(*spot);
    ASSERT_GT(at.x, 0);
    ASSERT_LT(at.x, kWidth);
    ASSERT_GT(at.y, 0);
    ASSERT_LT(at.y, kHeight);
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, at);
    Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, at);
    EXPECT_EQ(BoardController::clickedSpots, guessed);
    EXPECT_TRUE(Vars::SpotStates()->At(spot->row, spot->col).showColor);
    ASSERT_TRUE(RunUntil([] { return BoardController::currentReveals.empty(); }));

    // A drag with the left button moves the camera against it and guesses nothing. Its first
    // step takes the camera back from the reveal's view.
    const engine::Vector2 middle{kWidth / 2.0f, kHeight / 2.0f};
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, middle);
    Motion(middle + engine::Vector2{25, 0});
    const engine::Vector3 before = PlayerCamera();
    for (int step = 2; step <= 4; ++step) {
        Motion(middle + engine::Vector2{25.0f * static_cast<float>(step), 0});
    }
    Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, middle + engine::Vector2{100, 0});
    EXPECT_LT(PlayerCamera().x, before.x - 1);
    EXPECT_NEAR(PlayerCamera().y, before.y, 0.01f);
    EXPECT_EQ(BoardController::clickedSpots, guessed);

    // The wheel alone steps to the next colour; with the right button held it zooms in.
    const std::int32_t colour = Vars::colorPickerColorIndex;
    Scroll(1);
    EXPECT_EQ(Vars::colorPickerColorIndex,
              (colour + 1) % static_cast<std::int32_t>(palette->size()));
    BoardCameraView* camera =
        engine::World::Instance().Find("User Camera")->GetComponent<BoardCameraView>();
    const float zoom = camera->GetZoom();
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, middle);
    Scroll(1);
    Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, middle);
    EXPECT_LT(camera->GetZoom(), zoom);
    EXPECT_EQ(BoardController::clickedSpots, guessed) << "a press held for zooming is no tap";
    for (const auto& line : console->Lines()) {
        EXPECT_EQ(line.level, engine::LogLevel::Info) << line.message;
    }
}

TEST_F(GameSceneInput, TheArrowKeysMoveTheBoardWhileNothingOnTheInterfaceIsSelected) {
    BoardCameraView* camera =
        engine::World::Instance().Find("User Camera")->GetComponent<BoardCameraView>();
    const engine::Vector2 start = camera->GetTargetSpot();
    Key(SDL_KEYDOWN, SDLK_RIGHT);
    Key(SDL_KEYUP, SDLK_RIGHT);
    Key(SDL_KEYDOWN, SDLK_DOWN);
    Key(SDL_KEYUP, SDLK_DOWN);
    EXPECT_EQ(camera->GetTargetSpot(), start + engine::Vector2(1, 1));
    EXPECT_EQ(eventSystem.currentSelectedGameObject(), nullptr);
}

TEST_F(GameSceneInput, WhileTheConsentQuestionStandsOnlyItsButtonsAndLinkTakeThePlayersInput) {
    application->assetsFolder = engine::ResourcePaths::BesideExecutable();
    // The question comes back as after a reset of the saved data.
    Vars::SetConsentGiven(ConsentState::Unknown);
    Frame(0.02);
    BoardCameraView* camera =
        engine::World::Instance().Find("User Camera")->GetComponent<BoardCameraView>();
    const engine::Vector2 target = camera->GetTargetSpot();
    const float zoom = camera->GetZoom();

    // Nothing behind it: neither a click on a spot in its colour, nor the wheel, the right
    // button's zoom, the arrows or Escape.
    const SpotData* spot = NextGuess();
    ASSERT_NE(spot, nullptr);
    const auto palette = Vars::colorsList();
    for (std::size_t i = 0; i < palette->size(); ++i) {
        if (ColorEquality::AreEqual((*palette)[i], spot->color)) {
            ColorController::SetColor(static_cast<std::int32_t>(i));
        }
    }
    const std::int32_t spotColour = Vars::colorPickerColorIndex;
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, OnScreen(*spot));
    Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, OnScreen(*spot));
    Scroll(1);
    const engine::Vector2 middle{kWidth / 2.0f, kHeight / 2.0f};
    Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, middle);
    Scroll(1);
    Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, middle);
    Press(SDLK_ESCAPE);
    EXPECT_TRUE(BoardController::clickedSpots.empty());
    EXPECT_EQ(Vars::colorPickerColorIndex, spotColour);
    EXPECT_EQ(camera->GetZoom(), zoom);
    EXPECT_EQ(Vars::mode(), GameScreen::kGame);

    // The keyboard walks its two answers and the link: decline first, so that an Enter
    // pressed by mistake grants nothing.
    const struct {
        SDL_Keycode key;
        const char* selected;
    } walk[] = {
        {SDLK_RIGHT, "DenyButton"},
        {SDLK_RIGHT, "AcceptButton"},
        {SDLK_LEFT, "DenyButton"},
        {SDLK_DOWN, "PrivacyPolicyLink"},
    };
    for (const auto& step : walk) {
        Press(step.key);
        EXPECT_EQ(Selected(), step.selected);
    }
    EXPECT_EQ(camera->GetTargetSpot(), target) << "the arrows did not reach the board";
    Press(SDLK_RETURN);
    ASSERT_EQ(application->openedUrls.size(), 1u);
    EXPECT_EQ(Vars::ConsentGiven(), ConsentState::Unknown);
    Press(SDLK_UP);
    Press(SDLK_RIGHT);
    EXPECT_EQ(Selected(), "AcceptButton");
    Press(SDLK_RETURN);
    EXPECT_EQ(Vars::ConsentGiven(), ConsentState::Granted);

    // Answered: the board has its keys back.
    Press(SDLK_RIGHT);
    EXPECT_EQ(camera->GetTargetSpot(), target + engine::Vector2(1, 0));
    Press(SDLK_ESCAPE);
    EXPECT_EQ(Vars::mode(), GameScreen::kPause);
}

// Over the pause screen the keys work on its buttons alone: the arrows move the selection
// and leave the board where it is, and one Escape on a cancel button only presses it.
TEST_F(GameSceneInput, OverThePauseScreenTheKeysWorkOnItsButtonsAlone) {
    BoardCameraView* camera =
        engine::World::Instance().Find("User Camera")->GetComponent<BoardCameraView>();
    const engine::Vector2 start = camera->GetTargetSpot();
    Key(SDL_KEYDOWN, SDLK_ESCAPE);
    Key(SDL_KEYUP, SDLK_ESCAPE);
    ASSERT_EQ(Vars::mode(), GameScreen::kPause);
    engine::GameObject* resume = engine::World::Instance().Find("ResumeButton");
    ASSERT_NE(resume, nullptr);
    resume->GetComponent<engine::Button>()->isCancelButton = true;
    for (SDL_Keycode arrow : {SDLK_DOWN, SDLK_DOWN, SDLK_RIGHT, SDLK_UP}) {
        Key(SDL_KEYDOWN, arrow);
        Key(SDL_KEYUP, arrow);
    }
    EXPECT_NE(eventSystem.currentSelectedGameObject(), nullptr);
    EXPECT_EQ(camera->GetTargetSpot(), start);
    Key(SDL_KEYDOWN, SDLK_ESCAPE);
    Key(SDL_KEYUP, SDLK_ESCAPE);
    EXPECT_EQ(Vars::mode(), GameScreen::kGame) << "resumed, and not paused again";
    EXPECT_EQ(*Vars::modeArray, std::vector<std::string>{GameScreen::kGame});
}

// On the options page opened from the pause screen, Escape steps back to the pause screen.
TEST_F(GameSceneInput, EscapeOnThePauseScreensOptionsStepsBackToIt) {
    Press(SDLK_ESCAPE);
    ASSERT_EQ(Vars::mode(), GameScreen::kPause);
    engine::GameObject* options = engine::World::Instance().Find("OptionsButton");
    ASSERT_NE(options, nullptr);
    options->GetComponent<engine::Button>()->Click();
    Frame(0.02);
    ASSERT_EQ(Vars::mode(), GameScreen::kSettings);
    Press(SDLK_ESCAPE);
    EXPECT_EQ(Vars::mode(), GameScreen::kPause);
    EXPECT_FALSE(Vars::modeCode->layerSettings->activeSelf());
    Press(SDLK_ESCAPE);
    EXPECT_EQ(Vars::mode(), GameScreen::kGame);
    EXPECT_EQ(*Vars::modeArray, std::vector<std::string>{GameScreen::kGame});
}

}  // namespace
