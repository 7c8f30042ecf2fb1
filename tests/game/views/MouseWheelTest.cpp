#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardInputTestSupport.h"
#include "game/controllers/ColorController.h"
#include "game/model/Vars.h"
#include "game/views/ColorPickerInput.h"
#include "game/views/ZoomManager.h"

namespace {

using BoardInputTesting::BoardInputTest;
using engine::InputEvent;
using engine::MouseButton;

// One frame of wheel notches, with or without the right button held from a press in the
// middle of the screen, which is then let go where it went down.
struct WheelCase {
    const char* name;
    bool rightHeld;
    float notches;
    bool zoomInButton;  // Vars::isZoomInButton
    int zoomSteps;      // ChangeZoom steps of 0.1: positive moves the camera away
    int colourIndex;    // of the three colours, red (0) selected before
    bool guesses;       // the right button's release guesses the spot under it
};

class MouseWheel : public BoardInputTest, public testing::WithParamInterface<WheelCase> {
protected:
    void TearDown() override {
        Vars::isZoomInButton = false;
        BoardInputTest::TearDown();
    }
};

TEST_P(MouseWheel, ZoomsWithTheRightButtonHeldAndStepsThroughThePaletteWithout) {
    const WheelCase& c = GetParam();
    Vars::isZoomInButton = c.zoomInButton;
    const float before = boardCamera->GetZoom();
    if (c.rightHeld) {
        Send({InputEvent::MouseButtonDown(MouseButton::Right, kMiddle)});
    }
    Send({InputEvent::Wheel({0, c.notches})});
    // The camera's own step: 50 per unit at the nearest zoom, 2 more per unit beyond it.
    const float step = ((before - boardCamera->MinZoom()) * 2.0f + 50.0f) * 0.1f;
    EXPECT_NEAR(boardCamera->GetZoom(), before + static_cast<float>(c.zoomSteps) * step, 0.01f);
    EXPECT_EQ(Vars::colorPickerColorIndex, c.colourIndex);
    if (c.rightHeld) {
        Send({InputEvent::MouseButtonUp(MouseButton::Right, kMiddle)});
    }
    EXPECT_EQ(Guessed(), c.guesses ? kMiddleSpot : std::vector<std::int32_t>{});
}

INSTANTIATE_TEST_SUITE_P(
    MouseWheel, MouseWheel,
    testing::Values(WheelCase{"RightHeldUp", true, 1, false, -1, 0, false},
                    WheelCase{"RightHeldDown", true, -1, false, 1, 0, false},
                    WheelCase{"RightHeldThreeUp", true, 3, false, -3, 0, false},
                    WheelCase{"RightClickWithoutWheel", true, 0, false, 0, 0, true},
                    WheelCase{"Up", false, 1, false, 0, 1, false},
                    WheelCase{"DownWraps", false, -1, false, 0, 2, false},
                    WheelCase{"ThreeUpInOneFrame", false, 3, false, 0, 1, false},
                    WheelCase{"SmoothScrollFraction", false, -0.2f, false, 0, 2, false},
                    WheelCase{"ZoomInButtonHeld", false, 1, true, 0, 0, false},
                    WheelCase{"ZoomInButtonDoesNotStopTheZoom", true, 1, true, -1, 0, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(BoardInputTest, AZoomDuringALeftPressMakesItNoTapAndANewPressTapsAgain) {
    Send({InputEvent::MouseButtonDown(MouseButton::Left, kMiddle)});
    Send({InputEvent::MouseButtonDown(MouseButton::Right, kMiddle)});
    Send({InputEvent::Wheel({0, 1})});
    Send({InputEvent::MouseButtonUp(MouseButton::Right, kMiddle),
          InputEvent::MouseButtonUp(MouseButton::Left, kMiddle)});
    EXPECT_TRUE(Guessed().empty());

    Send({InputEvent::MouseButtonDown(MouseButton::Left, kMiddle)});
    Send({InputEvent::MouseButtonUp(MouseButton::Left, kMiddle)});
    EXPECT_EQ(Guessed().size(), 2u);
}

}  // namespace
