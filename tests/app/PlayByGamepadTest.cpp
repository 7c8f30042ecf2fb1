#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GameRun.h"
#include "ScriptedInput.h"
#include "VirtualPad.h"
#include "app/GameApplication.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/SqliteStoredSettings.h"
#include "engine/render/Camera.h"
#include "engine/services/UserFiles.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "game/model/ColorEquality.h"
#include "game/model/ConfigDataPaths.h"
#include "game/model/LevelDataPaths.h"
#include "game/model/StoredVariable.h"
#include "game/model/TutorialDataPaths.h"
#include "game/model/Vars.h"
#include "game/views/GameScreen.h"
#include "game/views/camera/BoardCameraView.h"
#include "scenes/GameScenes.h"

namespace {

using AppTesting::GameRun;
using AppTesting::ScriptedInput;
using AppTesting::VirtualPad;
using engine::Vector2;

// A player with SDL's virtual game controller: plugs it in before the game starts, then,
// with the pad alone, walks the target reticle to an uncovered grey spot with the d-pad,
// turns the palette to its colour with the right shoulder and guesses it with South, until
// the level is won. Early on it pauses with Start and resumes with South on the pause
// screen's default button, and once more with Start. With `unplugAfter`, it unplugs the pad
// after that many guesses and goes on with the mouse: the wheel for the colour, a click on
// the spot.
class PadPlayer {
public:
    explicit PadPlayer(std::optional<int> unplugAfter) : unplugAfter_(unplugAfter) {}

    int guesses = 0;
    int steps = 0;
    int consentSteps = 0;  // presses spent on the consent question
    int colourSteps = 0;
    int mouseGuesses = 0;
    bool paused = false;
    bool resumedBySouth = false;
    bool resumedByStart = false;
    bool reticleShown = false;
    bool won = false;
    bool unplugged = false;
    ControlsType typeAfterMouse = ControlsType::Gamepad;
    int colouredAtUnplug = 0;
    int colouredAtEnd = 0;
    std::string stuck;

    void operator()() {
        input_.Pump();
        if (!attached_) {
            attached_ = true;
            pad_.PlugIn();
            stuck = pad_.error;
            return;
        }
        if (pad_.Busy()) {
            return;
        }
        const std::int64_t frame = engine::Time::frameCount();
        if (frame < busyUntil_ || !stuck.empty()) {
            return;
        }
        if (engine::SceneManager::GetActiveScene().name != GameScenes::kGame || !Vars::Board() ||
            !engine::Camera::main()) {
            return;
        }
        if (!settled_) {
            settled_ = true;
            Wait(90);
            return;
        }
        // A new player is asked first whether the game may keep analytics: the pad selects
        // the decline and presses it.
        if (const engine::GameObject* deny = engine::World::Instance().Find("DenyButton")) {
            if (++consentSteps > 10) {
                stuck = "the pad never answered the consent question";
                return;
            }
            const engine::EventSystem* events = engine::EventSystem::current();
            if (events == nullptr || events->currentSelectedGameObject() != deny) {
                Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
            } else {
                Press(SDL_CONTROLLER_BUTTON_A);
            }
            return;
        }
        if (Vars::mode() == GameScreen::kWin || mouseDone_) {
            Finish();
            return;
        }
        if (guesses >= 2 && !resumedByStart) {
            PauseAndResume();
            return;
        }
        if (unplugAfter_ && guesses >= *unplugAfter_ && !unplugged) {
            pad_.Unplug();
            stuck = pad_.error;
            unplugged = true;
            colouredAtUnplug = Coloured();
            Wait(10);
            return;
        }
        if (unplugged) {
            PlayByMouse();
        } else {
            PlayByPad();
        }
    }

private:
    void Press(SDL_GameControllerButton button) {
        pad_.Press(button);
        Wait(3);
    }
    void Wait(int frames) { busyUntil_ = engine::Time::frameCount() + frames; }

    static BoardCameraView* Camera() {
        engine::GameObject* user = engine::World::Instance().Find("User Camera");
        return user ? user->GetComponent<BoardCameraView>() : nullptr;
    }

    // The uncovered grey spot nearest the target, as (column, row).
    static std::optional<const SpotData*> NextSpot(Vector2 target) {
        const auto grid = Vars::SpotStates();
        std::optional<const SpotData*> best;
        float bestDistance = 0;
        for (const SpotData& spot : Vars::Board()->spots) {
            const SpotState& state = grid->At(spot.row, spot.col);
            if (spot.isEmpty || !state.isRevealed || state.showColor) {
                continue;
            }
            const float distance = std::abs(static_cast<float>(spot.col) - target.x) +
                                   std::abs(static_cast<float>(spot.row) - target.y);
            if (!best || distance < bestDistance) {
                best = &spot;
                bestDistance = distance;
            }
        }
        return best;
    }

    // The spots showing their colour.
    static int Coloured() {
        const auto grid = Vars::SpotStates();
        return static_cast<int>(std::count_if(
            Vars::Board()->spots.begin(), Vars::Board()->spots.end(),
            [&](const SpotData& spot) { return grid->At(spot.row, spot.col).showColor; }));
    }

    void PlayByPad() {
        BoardCameraView* camera = Camera();
        if (camera == nullptr) {
            stuck = "no player camera";
            return;
        }
        const Vector2 target = camera->GetTargetSpot();
        const std::optional<const SpotData*> spot = NextSpot(target);
        if (!spot) {
            Wait(10);  // waves still running, or the win on its way
            return;
        }
        reticleShown = reticleShown || engine::World::Instance().Find("Reticle") != nullptr;
        const auto col = static_cast<float>((*spot)->col);
        const auto row = static_cast<float>((*spot)->row);
        if (target.x != col || target.y != row) {
            if (++steps > 4000) {
                stuck = "the target never reached the spot";
                return;
            }
            Press(target.x < col   ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT
                  : target.x > col ? SDL_CONTROLLER_BUTTON_DPAD_LEFT
                  : target.y < row ? SDL_CONTROLLER_BUTTON_DPAD_DOWN
                                   : SDL_CONTROLLER_BUTTON_DPAD_UP);
            return;
        }
        if (!ColorEquality::AreEqual(Vars::colorSelected(), (*spot)->color)) {
            if (++colourSteps > 2000) {
                stuck = "the shoulder never reached the spot's colour";
                return;
            }
            Press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
            return;
        }
        if (++guesses > 400) {
            stuck = "the board never completes";
            return;
        }
        Press(SDL_CONTROLLER_BUTTON_A);
        Wait(10);
    }

    // Start pauses; South presses the pause screen's focused Resume; Start pauses and Start
    // resumes.
    void PauseAndResume() {
        const std::string mode = Vars::mode();
        if (!paused) {
            if (mode != GameScreen::kGame) {
                Wait(5);
                return;
            }
            paused = true;
            Press(SDL_CONTROLLER_BUTTON_START);
            Wait(30);
            return;
        }
        if (!resumedBySouth) {
            if (mode != GameScreen::kPause) {
                stuck = "Start did not pause: " + mode;
                return;
            }
            resumedBySouth = true;
            Press(SDL_CONTROLLER_BUTTON_A);
            Wait(30);
            return;
        }
        if (mode == GameScreen::kGame && !secondPause_) {
            secondPause_ = true;
            Press(SDL_CONTROLLER_BUTTON_START);
            Wait(30);
            return;
        }
        if (mode == GameScreen::kPause && secondPause_) {
            resumedByStart = true;
            Press(SDL_CONTROLLER_BUTTON_START);
            Wait(30);
            return;
        }
        stuck = "the pause screen did not go as asked: " + mode;
    }

    void PlayByMouse() {
        if (mouseGuesses >= 2) {
            typeAfterMouse = Vars::Controls();
            colouredAtEnd = Coloured();
            mouseDone_ = true;
            return;
        }
        BoardCameraView* camera = Camera();
        const std::optional<const SpotData*> spot = NextSpot(camera->GetTargetSpot());
        if (!spot) {
            Wait(10);
            return;
        }
        const Vector2 world = Vars::BoardDimensions().GetPositionFromSpot(
            {static_cast<float>((*spot)->col), static_cast<float>((*spot)->row)});
        const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint({world, 0});
        if (!ColorEquality::AreEqual(Vars::colorSelected(), (*spot)->color)) {
            if (++colourSteps > 2000) {
                stuck = "the wheel never reached the spot's colour";
                return;
            }
            input_.Schedule(0, ScriptedInput::MouseEvent(SDL_MOUSEMOTION, {at.x, at.y}));
            SDL_Event wheel{};
            wheel.type = SDL_MOUSEWHEEL;
            wheel.wheel.y = 1;
            wheel.wheel.preciseY = 1;
            wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
            input_.Schedule(1, wheel);
            Wait(6);
            return;
        }
        input_.Click({at.x, at.y});
        ++mouseGuesses;
        Wait(20);
    }

    void Finish() {
        won = won || Vars::mode() == GameScreen::kWin;
        if (finishing_ == 0) {
            finishing_ = engine::Time::frameCount();
        }
        if (unplugged || engine::World::Instance().Find("Win") != nullptr ||
            engine::Time::frameCount() - finishing_ > 900) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
            Wait(1000);
        }
    }

    std::optional<int> unplugAfter_;
    VirtualPad pad_;
    bool attached_ = false;
    bool settled_ = false;
    bool secondPause_ = false;
    bool mouseDone_ = false;
    std::int64_t busyUntil_ = 0;
    std::int64_t finishing_ = 0;
    ScriptedInput input_;
};

// A returning player on the main menu with the pad alone: Back opens the options, the d-pad
// walks down to the music slider (South opens the audio page on the way when it is not
// showing), two steps left turn the music down, East closes the options.
class OptionsPadPlayer {
public:
    bool opened = false;
    bool closed = false;
    float musicVolume = -1;
    std::string stuck;

    void operator()() {
        if (!attached_) {
            attached_ = true;
            pad_.PlugIn();
            stuck = pad_.error;
            return;
        }
        if (pad_.Busy() || engine::Time::frameCount() < busyUntil_ || !stuck.empty()) {
            return;
        }
        if (engine::SceneManager::GetActiveScene().name != GameScenes::kIntro) {
            return;
        }
        if (!opened) {
            // The menu shows and has settled first; the options then stand in its place.
            if (engine::World::Instance().Find(GameScenes::kMainMenuPanel) == nullptr ||
                ++settled_ < 60) {
                return;
            }
            opened = true;
            Press(SDL_CONTROLLER_BUTTON_BACK);
            return;
        }
        if (!Vars::IsOptionsOpen()) {
            if (musicVolume < 0) {
                stuck = "Back did not open the options";
            }
            closed = true;
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
            busyUntil_ = engine::Time::frameCount() + 1000;
            return;
        }
        if (++presses_ > 40) {
            stuck = "the music slider was never reached";
            return;
        }
        engine::GameObject* row = engine::World::Instance().Find("MusicRow");
        const engine::Slider* slider =
            row ? row->GetComponentInChildren<engine::Slider>() : nullptr;
        const engine::EventSystem* events = engine::EventSystem::current();
        const engine::GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
        if (slider == nullptr) {
            Press(SDL_CONTROLLER_BUTTON_A);
        } else if (selected != &slider->gameObject()) {
            Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        } else if (lefts_ < 2) {
            ++lefts_;
            Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
        } else {
            musicVolume = Vars::MusicVolume();
            Press(SDL_CONTROLLER_BUTTON_B);
        }
    }

private:
    void Press(SDL_GameControllerButton button) {
        pad_.Press(button);
        busyUntil_ = engine::Time::frameCount() + 15;
    }

    VirtualPad pad_;
    bool attached_ = false;
    int settled_ = 0;
    int presses_ = 0;
    int lefts_ = 0;
    std::int64_t busyUntil_ = 0;
};

// The stored settings of a player who answered the analytics question in an earlier run
// (declined), and the other settings given.
void SeedSettings(const std::vector<std::pair<std::string, std::string>>& more) {
    engine::SqliteStoredSettings settings(engine::UserFiles::SettingsDatabase());
    settings.SetString(StoredVariable::kKeyPrefix + std::string(ConfigDataPaths::CONSENT_GIVEN),
                       "Denied");
    for (const auto& [path, value] : more) {
        settings.SetString(StoredVariable::kKeyPrefix + path, value);
    }
    settings.Save();
}

// The shipped game, started as a new player would, played with a gamepad alone until the
// first level is won, with a pause on the way.
TEST_F(GameRun, APlayerWinsTheFirstLevelWithAGamepadAlone) {
    SetVariable("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1");
    PadPlayer player(std::nullopt);
    const int exit = GameApplication::Run(
        {.maxFrames = 30000, .hiddenWindow = true, .beforeFrame = [&player] { player(); }});
    ASSERT_EQ(exit, 0);
    EXPECT_EQ(player.stuck, "");
    EXPECT_GT(player.consentSteps, 0) << "the question was answered by pad";
    EXPECT_TRUE(player.won) << "after " << player.guesses << " guesses";
    EXPECT_GT(player.steps, 0);
    EXPECT_GT(player.colourSteps, 0);
    EXPECT_TRUE(player.reticleShown);
    EXPECT_TRUE(player.resumedBySouth);
    EXPECT_TRUE(player.resumedByStart);
    EXPECT_EQ(LoggedErrors(), std::vector<std::string>{});
}

// Unplugged in the middle of the level, the pad leaves nothing behind and the mouse plays on.
TEST_F(GameRun, APadUnpluggedMidLevelLeavesTheGameToTheMouse) {
    SetVariable("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1");
    PadPlayer player(3);
    const int exit = GameApplication::Run(
        {.maxFrames = 20000, .hiddenWindow = true, .beforeFrame = [&player] { player(); }});
    ASSERT_EQ(exit, 0);
    EXPECT_EQ(player.stuck, "");
    EXPECT_TRUE(player.unplugged);
    EXPECT_EQ(player.mouseGuesses, 2);
    EXPECT_GT(player.colouredAtEnd, player.colouredAtUnplug) << "the mouse's guesses count";
    EXPECT_EQ(player.typeAfterMouse, ControlsType::Mouse);
    EXPECT_EQ(LoggedErrors(), std::vector<std::string>{});
}

// A returning player opens the options from the main menu with the pad and turns the music
// down by two steps of its slider.
TEST_F(GameRun, APadOpensTheOptionsFromTheMainMenuAndTurnsTheMusicDown) {
    SetVariable("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1");
    SeedSettings({{TutorialDataPaths::CURRENT_STEP, "complete"},
                  {LevelDataPaths::LevelCompleted("1"), "True"}});
    OptionsPadPlayer player;
    const int exit = GameApplication::Run(
        {.maxFrames = 3000, .hiddenWindow = true, .beforeFrame = [&player] { player(); }});
    ASSERT_EQ(exit, 0);
    EXPECT_EQ(player.stuck, "");
    EXPECT_TRUE(player.opened);
    EXPECT_FLOAT_EQ(player.musicVolume, 0.9f);
    EXPECT_TRUE(player.closed) << "East closed the options";
    EXPECT_EQ(LoggedErrors(), std::vector<std::string>{});
}

}  // namespace
