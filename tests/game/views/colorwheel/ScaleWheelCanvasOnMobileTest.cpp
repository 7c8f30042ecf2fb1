/*
 * A table of screens checks which mode the wheel canvas's scaler ends up in: a desktop scales with
 * the screen however small its window, while a mobile device keeps pixels below 6 inches and
 * physical size from 6 inches up. Each case sets the mobile flag and the screen first, then builds
 * a canvas, runs one frame and reads the scaler.
 */
#include "game/views/colorwheel/ScaleWheelCanvasOnMobile.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTestSupport.h"
#include "game/model/Vars.h"

namespace {

using ScaleMode = engine::CanvasScaler::ScaleMode;

class ScaleWheelCanvasOnMobileTest : public GameTesting::GameTest {
protected:
    // The screen is global state, so without this the last case's size would carry over into later
    // tests.
    void TearDown() override {
        engine::Screen::Set(1280, 720, 96);
        GameTest::TearDown();
    }
};

TEST_F(ScaleWheelCanvasOnMobileTest, PhonesKeepPixelsTabletsInchesDesktopsTheScreensShare) {
    struct Case {
        const char* what;
        bool mobile;
        int width;
        int height;
        float dpi;
        ScaleMode mode;
    };
    // Inches are the diagonal in pixels over the density: 480 × 360 has a diagonal of 600 pixels,
    // which at 100 dpi is exactly 6.
    const std::vector<Case> cases{
        {"a desktop", false, 1920, 1080, 96, ScaleMode::ScaleWithScreenSize},
        {"a small desktop window", false, 400, 300, 96, ScaleMode::ScaleWithScreenSize},
        {"a 5 inch phone", true, 1080, 1920, 440, ScaleMode::ConstantPixelSize},
        {"a 9.7 inch tablet", true, 2048, 1536, 264, ScaleMode::ConstantPhysicalSize},
        {"exactly 6 inches", true, 480, 360, 100, ScaleMode::ConstantPhysicalSize},
        // A screen that reports no density counts as 96 dpi: 500 pixels across are 5.2 inches.
        {"a small screen of unknown density", true, 400, 300, 0, ScaleMode::ConstantPixelSize},
        {"a large screen of unknown density", true, 1080, 1920, 0, ScaleMode::ConstantPhysicalSize},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vars::SetIsMobile(c.mobile);
        engine::Screen::Set(c.width, c.height, c.dpi);
        auto* canvas = engine::GameObject::Create<engine::RectTransform>("Wheel canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
        canvas->AddComponent<ScaleWheelCanvasOnMobile>();
        Frame();
        EXPECT_EQ(scaler->uiScaleMode, c.mode);
        engine::DestroyImmediate(canvas);
    }
}

}  // namespace
