/*
 * Checks how a canvas gets its scale from the screen's size and density. The factor is computed by
 * a function of width, height and dpi, and the layout phase writes it into the canvas, whose size
 * in units is then the screen's size divided by it. The tests look at both ends, and also at
 * settings that yield no usable factor.
 */
#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"

namespace engine::Testing {
namespace {

using Mode = CanvasScaler::ScaleMode;
using CanvasScalers = UiTest;

TEST_F(CanvasScalers, EachModeGivesTheCanvasScaleForTheScreen) {
    // Each row is measured against a reference of 800 by 600. A 1600 by 900 screen gives 2 by
    // width and 1.5 by height. Half way, the ratios 2 and 0.5 give 1, not their mean of 1.25: they
    // are blended as powers, so doubling one side and halving the other cancel out.
    const struct {
        const char* name;
        Mode mode;
        float match;         // width 0, height 1
        // The dpi is divided by this: 192 / 96 is 2, and an unknown dpi, taken as 96, gives 96 /
        // 48, again 2.
        float unitsPerInch;  // constant physical size
        int width, height;
        float dpi;
        float expected;
    } cases[] = {
        {"pixel size as set", Mode::ConstantPixelSize, 0, 96, 1600, 900, 300, 2.5f},
        {"follows the width", Mode::ScaleWithScreenSize, 0, 96, 1600, 900, 96, 2},
        {"follows the height", Mode::ScaleWithScreenSize, 1, 96, 1600, 900, 96, 1.5f},
        {"half way, twice as wide and half as high", Mode::ScaleWithScreenSize, 0.5f, 96, 1600, 300,
         96, 1},
        {"half way, both doubled", Mode::ScaleWithScreenSize, 0.5f, 96, 1600, 1200, 96, 2},
        {"smaller than the reference", Mode::ScaleWithScreenSize, 0, 96, 400, 300, 96, 0.5f},
        {"a dense screen", Mode::ConstantPhysicalSize, 0, 96, 1280, 720, 192, 2},
        {"0 dpi counts as 96", Mode::ConstantPhysicalSize, 0, 96, 1280, 720, 0, 1},
        {"fewer units an inch", Mode::ConstantPhysicalSize, 0, 48, 1280, 720, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasScaler& scaler = *MakeCanvas(c.name).gameObject().AddComponent<CanvasScaler>();
        scaler.uiScaleMode = c.mode;
        // Set in each row, so a mode that wrongly mixed in the fixed factor would show a different
        // result.
        scaler.scaleFactor = 2.5f;
        scaler.referenceResolution = {800, 600};
        scaler.matchWidthOrHeight = c.match;
        scaler.physicalPixelsPerUnit = c.unitsPerInch;
        EXPECT_FLOAT_EQ(scaler.ScaleFactorFor(c.width, c.height, c.dpi), c.expected);

        // The layout phase hands it to the canvas, which is sized by it.
        Screen::Set(c.width, c.height, c.dpi);
        Canvas::LayoutAll();
        const Canvas& canvas = *scaler.gameObject().GetComponent<Canvas>();
        EXPECT_FLOAT_EQ(canvas.scaleFactor, c.expected);
        // For the first row this is 1600 / 2.5, or 640 units.
        EXPECT_FLOAT_EQ(canvas.rectTransform().rect().width,
                        static_cast<float>(c.width) / c.expected);
        DestroyImmediate(&scaler.gameObject());
    }
}

TEST_F(CanvasScalers, TheCanvasKeepsItsFactorWhenTheScalerGivesNone) {
    Canvas& canvas = MakeCanvas("canvas");
    canvas.scaleFactor = 1.25f;
    CanvasScaler& scaler = *canvas.gameObject().AddComponent<CanvasScaler>();
    scaler.uiScaleMode = Mode::ScaleWithScreenSize;
    // Enabled, it scales the canvas at once: 1280 / 640.
    scaler.referenceResolution = {640, 480};
    // Applies the new reference without a layout pass: enabling alone must replace the 1.25 set
    // above.
    scaler.SetEnabled(false);
    scaler.SetEnabled(true);
    EXPECT_FLOAT_EQ(canvas.scaleFactor, 2);

    const struct {
        const char* name;
        Vector2 reference;
        float pixelsAsSet;
        Mode mode;
    } broken[] = {
        {"a reference of no size", {0, 0}, 1, Mode::ScaleWithScreenSize},
        {"a negative reference", {-800, 600}, 1, Mode::ScaleWithScreenSize},
        {"a pixel factor of 0", {800, 600}, 0, Mode::ConstantPixelSize},
    };
    // The canvas must hold on to the last usable factor, 2. Taken literally, these rows would give
    // a division by 0, a negative scale of 1280 / -800, and a factor of 0 that the canvas size
    // would then be divided by.
    for (const auto& c : broken) {
        SCOPED_TRACE(c.name);
        scaler.uiScaleMode = c.mode;
        scaler.referenceResolution = c.reference;
        scaler.scaleFactor = c.pixelsAsSet;
        Canvas::LayoutAll();
        EXPECT_FLOAT_EQ(canvas.scaleFactor, 2);
    }

    // Disabled, it leaves the canvas's own factor to the game.
    scaler.SetEnabled(false);
    canvas.scaleFactor = 1.5f;
    Canvas::LayoutAll();
    EXPECT_FLOAT_EQ(canvas.scaleFactor, 1.5f);
}

}  // namespace
}  // namespace engine::Testing
