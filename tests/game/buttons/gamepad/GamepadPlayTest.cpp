#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "BoardInputTestSupport.h"
#include "engine/input/GamepadPlayer.h"
#include "game/buttons/gamepad/GamepadColorSelection.h"
#include "game/buttons/gamepad/GamepadGuessTarget.h"
#include "game/buttons/gamepad/GamepadPan.h"
#include "game/buttons/gamepad/GamepadZoom.h"
#include "game/controllers/GameInputBindings.h"
#include "game/model/Vars.h"
#include "game/views/GameScreen.h"

namespace {

using BoardInputTesting::BoardInputTest;
using engine::GamepadAxis;
using engine::GamepadButton;
using engine::InputEvent;
using engine::Vector2;

constexpr int kPad = 4;

// The board's pad play over the headless board of the pointer tests, a pad plugged in and
// the game in play; frames of 0.015 s, a step that falls between the repeat delays.
class GamepadPlay : public BoardInputTest {
protected:
    void SetUp() override {
        BoardInputTest::SetUp();
        engine::GamepadPlayer::SetActions(GameInputBindings::GamepadTable());
        engine::World& world = engine::World::Instance();
        world.BeginConstruction();
        engine::GameObject* pad = engine::GameObject::Create("Gamepad");
        pan = pad->AddComponent<GamepadPan>();
        pan->userCamera = boardCamera;
        zoomer = pad->AddComponent<GamepadZoom>();
        zoomer->userCamera = boardCamera;
        auto* guess = pad->AddComponent<GamepadGuessTarget>();
        guess->userCamera = boardCamera;
        guess->correctEffects = controls->correctEffects;
        pad->AddComponent<GamepadColorSelection>();
        world.EndConstruction();
        Vars::SetMode(GameScreen::kGame);
        Pad({InputEvent::GamepadAdded(kPad)});
    }
    void TearDown() override {
        engine::GamepadPlayer::SetActions({});
        BoardInputTest::TearDown();
    }

    void Pad(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) {
            engine::Input::Push(event);
        }
        Frame(0.015);
    }
    static InputEvent Stick(GamepadAxis axis, float value) {
        return InputEvent::GamepadAxisMotion(kPad, axis, value);
    }
    void Press(GamepadButton button) {
        Pad({InputEvent::GamepadButtonDown(kPad, button)});
        Pad({InputEvent::GamepadButtonUp(kPad, button)});
    }

    GamepadPan* pan = nullptr;
    GamepadZoom* zoomer = nullptr;
};

// Held up, the stick steps at once, again after the first repeat delay, then as often as its
// tilt asks: every 0.1 s at full tilt, every 0.2165 s at 0.75. A frame-based countdown makes
// each delay last whole frames, and the frame in which it runs out makes no step.
TEST_F(GamepadPlay, AStickHeldUpStepsTheTargetOnARepeatThatFollowsItsTilt) {
    struct Case {
        const char* name;
        float tilt;
        std::vector<int> steps;
    };
    for (const Case& c : {Case{"full tilt", 1.0f, {0, 24, 32, 40}},
                          Case{"three quarters", 0.75f, {0, 24, 40, 56}}}) {
        SCOPED_TRACE(c.name);
        Pad({Stick(GamepadAxis::LeftY, 0)});
        const Vector2 start = boardCamera->GetTargetSpot();
        std::vector<int> steps;
        Vector2 at = start;
        engine::Input::Push(Stick(GamepadAxis::LeftY, c.tilt));
        for (int frame = 0; frame <= 60; ++frame) {
            Frame(0.015);
            const Vector2 now = boardCamera->GetTargetSpot();
            if (now != at) {
                EXPECT_EQ(now - at, Vector2(0, -1)) << "one row up, frame " << frame;
                steps.push_back(frame);
                at = now;
            }
        }
        steps.resize(std::min<std::size_t>(steps.size(), 4));
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(Vars::Controls(), ControlsType::Gamepad);
    }
}

// Between the two thresholds the stick neither steps nor resets the repeat; only below the
// lower one is the next step immediate again. Off the play screen the stick does nothing.
TEST_F(GamepadPlay, TheStickMustFallBelowAQuarterForTheNextStepToComeAtOnce) {
    const Vector2 start = boardCamera->GetTargetSpot();
    Pad({Stick(GamepadAxis::LeftX, 1.0f)});
    EXPECT_EQ(boardCamera->GetTargetSpot(), start + Vector2(1, 0));
    Pad({Stick(GamepadAxis::LeftX, 0.3f)});
    for (int frame = 0; frame < 30; ++frame) {
        Pad({});
    }
    EXPECT_EQ(boardCamera->GetTargetSpot(), start + Vector2(1, 0)) << "0.3 does not step";
    EXPECT_TRUE(pan->multipleRepeats);
    Pad({Stick(GamepadAxis::LeftX, 0.1f)});
    Pad({Stick(GamepadAxis::LeftX, -1.0f)});
    EXPECT_EQ(boardCamera->GetTargetSpot(), start) << "released and pushed: at once";

    Vars::SetMode(GameScreen::kPause);
    Pad({Stick(GamepadAxis::LeftX, 0)});
    Pad({Stick(GamepadAxis::LeftX, 1.0f)});
    EXPECT_EQ(boardCamera->GetTargetSpot(), start);
}

TEST(GamepadPanSectors, EachDirectionCoversFortyFiveDegreesFromItsLowerBound) {
    const struct {
        float angle;
        Vector2 step;
    } cases[] = {
        {0, {1, 0}},
        {22.4f, {1, 0}},
        {22.5f, {1, -1}},
        {45, {1, -1}},
        {67.5f, {0, -1}},
        {90, {0, -1}},
        {112.5f, {-1, -1}},
        {157.5f, {-1, 0}},
        {180, {-1, 0}},
        {202.5f, {-1, 1}},
        {247.5f, {0, 1}},
        {270, {0, 1}},
        {292.5f, {1, 1}},
        {337.4f, {1, 1}},
        {337.5f, {1, 0}},
        {359.9f, {1, 0}},
        {std::numeric_limits<float>::quiet_NaN(), {0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GamepadPan::StepAt(c.angle), c.step) << c.angle;
    }
}

// Halves round to the even neighbour: a target at (2.5, 3.5) is row 4, column 2.
TEST(GamepadGuessSpot, TheTargetRoundsHalvesToTheEvenNeighbour) {
    const struct {
        Vector2 target;
        std::int32_t row;
        std::int32_t col;
    } cases[] = {
        {{2.5f, 3.5f}, 4, 2}, {{-0.5f, 0.5f}, 0, 0}, {{7, 9}, 9, 7}, {{1.5f, -1.5f}, -2, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(GamepadGuessTarget::RowOf(c.target), c.row) << c.target.y;
        EXPECT_EQ(GamepadGuessTarget::ColumnOf(c.target), c.col) << c.target.x;
    }
}

// South guesses the spot under the target in play, with the right guess's effects; on any
// other screen it guesses nothing. The shoulders step through the palette in every mode.
TEST_F(GamepadPlay, SouthGuessesTheTargetSpotAndTheShouldersChangeTheColour) {
    Vars::SetMode(GameScreen::kPause);
    Press(GamepadButton::South);
    EXPECT_EQ(Guessed(), std::vector<std::int32_t>{});
    Press(GamepadButton::RightShoulder);
    EXPECT_EQ(Vars::colorPickerColorIndex, 1);
    Press(GamepadButton::LeftShoulder);
    Press(GamepadButton::LeftShoulder);
    EXPECT_EQ(Vars::colorPickerColorIndex, 2);
    ColorController::SetColor(0);

    Vars::SetMode(GameScreen::kGame);
    Press(GamepadButton::South);
    EXPECT_EQ(Guessed(), kMiddleSpot);
    EXPECT_EQ(correctPlays, 1);
    EXPECT_EQ(wrongPlays, 0);
}

// A trigger held zooms to its point between the zoom it started from and the limit, the
// right stick is ignored meanwhile, and letting go gives back the zoom from before exactly.
TEST_F(GamepadPlay, ATriggerHeldZoomsAndLettingGoSnapsBack) {
    const float z = boardCamera->GetZoom();
    Pad({Stick(GamepadAxis::LeftTrigger, 0.5f)});
    EXPECT_TRUE(zoomer->zooming);
    EXPECT_NEAR(boardCamera->GetZoom(), z + 0.5f * (boardCamera->MaxZoom() - z), 0.01f);
    Pad({Stick(GamepadAxis::RightY, 1.0f)});
    Pad({});
    EXPECT_NEAR(boardCamera->GetZoom(), z + 0.5f * (boardCamera->MaxZoom() - z), 0.01f)
        << "the stick waits while a trigger is held";
    Pad({Stick(GamepadAxis::RightY, 0), Stick(GamepadAxis::LeftTrigger, 0.05f)});
    EXPECT_FALSE(zoomer->zooming) << "a trigger resting inside its dead zone is let go";
    EXPECT_EQ(boardCamera->GetZoom(), z);

    Pad({Stick(GamepadAxis::RightTrigger, 1.0f)});
    EXPECT_NEAR(boardCamera->GetZoom(), boardCamera->MinZoom(), 0.01f);
    Pad({Stick(GamepadAxis::RightTrigger, 0)});
    EXPECT_EQ(boardCamera->GetZoom(), z);

    Pad({Stick(GamepadAxis::RightY, -1.0f)});
    EXPECT_GT(boardCamera->GetZoom(), z) << "the right stick pulled back zooms out";
}

// A pad unplugged mid-press lets go of everything it held: the steps stop and a held zoom
// snaps back; the next pad plugged in plays on.
TEST_F(GamepadPlay, APadUnpluggedMidPressLetsGoOfEverything) {
    const float z = boardCamera->GetZoom();
    Pad({Stick(GamepadAxis::LeftTrigger, 1.0f)});
    EXPECT_NE(boardCamera->GetZoom(), z);
    Pad({InputEvent::GamepadRemoved(kPad)});
    EXPECT_EQ(boardCamera->GetZoom(), z);
    EXPECT_FALSE(zoomer->zooming);

    const int next = kPad + 1;
    Pad({InputEvent::GamepadAdded(next)});
    const Vector2 start = boardCamera->GetTargetSpot();
    Pad({InputEvent::GamepadAxisMotion(next, GamepadAxis::LeftX, 1.0f)});
    EXPECT_EQ(boardCamera->GetTargetSpot(), start + Vector2(1, 0));
    Pad({InputEvent::GamepadRemoved(next)});
    for (int frame = 0; frame < 60; ++frame) {
        Pad({});
    }
    EXPECT_EQ(boardCamera->GetTargetSpot(), start + Vector2(1, 0)) << "no step after the unplug";

    Pad({InputEvent::GamepadAdded(kPad),
         InputEvent::GamepadAxisMotion(kPad, GamepadAxis::LeftX, -1.0f)});
    EXPECT_EQ(boardCamera->GetTargetSpot(), start) << "the stick fell below a quarter meanwhile";
}

}  // namespace
