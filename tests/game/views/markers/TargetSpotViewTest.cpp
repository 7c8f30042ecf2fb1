/*
 * The tests build a reticle, a camera following a movable target and the view joining them, then
 * check two things: that the control type and the mode decide whether the reticle shows, and that
 * a shown reticle is placed on the spot under the camera's target each frame. The board, controls
 * and mode live in Vars, shared by the whole game, and are set before the view is created.
 */
#include "game/views/markers/TargetSpotView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camerarig/VirtualCamera.h"
#include "engine/core/World.h"
#include "game/GameTestSupport.h"
#include "game/model/Vars.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// The reticle over a 10 × 5 board of 16-unit spots centred on the origin, following the
// player's camera, whose target is moved onto spots.
class TargetSpotViewTest : public GameTesting::GameTest {
protected:
    // BoardBounds holds a centre and half sizes: 10 spots of 16 units are 160 across, hence 80.
    // Width, Height, SpotSize and the bounds must agree, or spot positions no longer match the
    // expected ones.
    void SetUp() override {
        GameTest::SetUp();
        BoardDimensions board;
        board.BoardBounds = {{0, 0, 0}, {80, 40, 0}};
        board.SpotSize = {16, 16};
        board.Width = 10;
        board.Height = 5;
        Vars::SetBoardDimensions(board);
        Vars::SetMode("game");
    }

    // Controls and mode must be set before this call, because the view reads them when created.
    // The view's references are filled in before EndConstruction. The holder's z of -2 is the
    // depth the reticle is expected to take.
    void AddView() {
        engine::World& world = engine::World::Instance();
        world.BeginConstruction();
        target = &GameObject::Create("User Target")->transform();
        GameObject* user = GameObject::Create("User Camera");
        user->AddComponent<engine::VirtualCamera>()->follow = target;
        auto* camera = user->AddComponent<BoardCameraView>();
        reticle = GameObject::Create("Reticle");
        GameObject* holder = GameObject::Create("TargetSpot");
        holder->transform().SetPosition({0, 0, -2});
        view = holder->AddComponent<TargetSpotView>();
        view->reticle = reticle;
        view->boardCameraView = camera;
        world.EndConstruction();
        camera->TranslateToPosition({0, 0});  // the camera takes the board at the frame's end
        Frame();
    }

    // Puts the camera's target on the centre of a spot given as (column, row).
    void TargetSpot(Vector2 spot) {
        // Only x and y change; the target keeps its own z.
        const Vector2 at = Vars::BoardDimensions().GetPositionFromSpot(spot);
        target->SetPosition({at.x, at.y, target->position().z});
    }

    // AddView points these at the newest objects; a test that calls it repeatedly leaves the
    // earlier sets in the world.
    GameObject* reticle = nullptr;
    TargetSpotView* view = nullptr;
    engine::Transform* target = nullptr;
};

TEST_F(TargetSpotViewTest, TheReticleShowsOnlyWhilePlayingByGamepadOffTheWinScreen) {
    struct Case {
        ControlsType controls;
        const char* mode;
        bool shown;
    };
    const std::vector<Case> cases{
        {ControlsType::Touch, "game", false},  {ControlsType::Touch, "pause", false},
        {ControlsType::Touch, "win", false},   {ControlsType::Mouse, "game", false},
        {ControlsType::Mouse, "pause", false}, {ControlsType::Mouse, "win", false},
        {ControlsType::Gamepad, "game", true}, {ControlsType::Gamepad, "pause", true},
        {ControlsType::Gamepad, "win", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.controls) << " " << c.mode);
        Vars::SetControls(c.controls);
        Vars::SetMode(c.mode);
        AddView();
        EXPECT_EQ(view->show, c.shown) << "read when created";
        EXPECT_EQ(reticle->activeSelf(), c.shown);
    }
}

TEST_F(TargetSpotViewTest, ControlTypeAndModeChangesShowAndHideTheReticleAtOnce) {
    Vars::SetControls(ControlsType::Gamepad);
    AddView();
    // No frame runs between the change and the reading, so the reticle has to react within the
    // setter's call.
    const auto shownAfter = [this](auto change) {
        change();
        return reticle->activeSelf();
    };
    // A braced list is evaluated from left to right, so each change builds on the one before:
    // "win" hides the reticle while the gamepad is still in use, and "game" brings it back.
    std::vector<bool> shown{
        shownAfter([] { Vars::SetControls(ControlsType::Touch); }),
        shownAfter([] { Vars::SetControls(ControlsType::Gamepad); }),
        shownAfter([] { Vars::SetMode("win"); }),
        shownAfter([] { Vars::SetMode("game"); }),
        shownAfter([] { Vars::SetControls(ControlsType::Mouse); }),
    };
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true, false}));
}

TEST_F(TargetSpotViewTest, TheReticleCoversTheTargetSpotEveryFrameAtItsOwnDepth) {
    Vars::SetControls(ControlsType::Gamepad);
    AddView();
    struct Case {
        Vector2 spot;  // column, row
        Vector3 at;
    };
    // Off the board too: the camera may look past its edge.
    const std::vector<Case> cases{
        {{0, 0}, {-72, 32, -2}}, {{9, 4}, {72, -32, -2}}, {{-1, 5}, {-88, -48, -2}}};
    // Rows count downwards from the top: spot (0, 0) is centred at -80 + 8 = -72 and 40 - 8 = 32,
    // and (-1, 5) at -80 - 16 + 8 = -88 and 40 - 80 - 8 = -48.
    for (const Case& c : cases) {
        TargetSpot(c.spot);
        Frame();
        EXPECT_EQ(reticle->transform().position(), c.at);
        EXPECT_EQ(reticle->transform().localScale(), (Vector3{16, 16, 1}));
    }
}

TEST_F(TargetSpotViewTest, AHiddenReticleStaysWhereItIs) {
    Vars::SetControls(ControlsType::Touch);
    AddView();
    // Spot (3, 3) is centred at (-24, -16), so a reticle still at the origin was not moved.
    TargetSpot({3, 3});
    Frame();
    EXPECT_EQ(reticle->transform().position(), (Vector3{0, 0, 0}));
}

}  // namespace
