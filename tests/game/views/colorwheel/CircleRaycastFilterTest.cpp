/*
 * Checks that the filter narrows a square graphic to its inscribed disc, both when asked directly
 * and through the canvas raycaster that consults it.
 */
#include "game/views/colorwheel/CircleRaycastFilter.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTestSupport.h"

namespace {

using engine::Vector2;
using engine::Testing::MakeCanvas;
using engine::Testing::MakePanel;

class CircleRaycastFilterTest : public engine::Testing::UiTest {};

TEST_F(CircleRaycastFilterTest, TheWheelTakesThePointerOnItsDiscOnly) {
    // A 200-pixel wheel centred at (400, 300) of an overlay canvas.
    engine::Canvas& canvas = MakeCanvas("canvas");
    engine::RectTransform& wheel = MakePanel("wheel", canvas.transform(), 400, 300, 200, 200);
    // With the pivot in the middle, the position is the disc's centre and a later resize grows
    // evenly around it.
    wheel.SetPivot({0.5f, 0.5f});
    wheel.SetAnchoredPosition({400, 300});
    wheel.gameObject().AddComponent<engine::Graphic>();
    auto* filter = wheel.gameObject().AddComponent<CircleRaycastFilter>();
    const engine::CanvasRaycaster raycaster;

    struct Case {
        Vector2 point;
        bool hit;
    };
    // The radius is 100 and the edge belongs to the disc: (400, 200) hits. (470, 370) is 99.0
    // away, (472, 372) is 101.8, and the last two lie in the square's corners.
    const std::vector<Case> cases{
        {{400, 300}, true},  {{499.5f, 300}, true}, {{400, 200}, true},  {{470, 370}, true},
        {{472, 372}, false}, {{305, 205}, false},   {{495, 395}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(filter->IsRaycastLocationValid(c.point, nullptr), c.hit)
            << c.point.x << ", " << c.point.y;
        EXPECT_EQ(raycaster.Raycast(c.point).has_value(), c.hit) << c.point.x << ", " << c.point.y;
    }
    // The disc scales with its rectangle.
    wheel.SetSizeDelta({300, 300});
    // The offset (120, 90) is exactly 150 long, the new radius.
    EXPECT_TRUE(raycaster.Raycast({520, 390}));
}

}  // namespace
