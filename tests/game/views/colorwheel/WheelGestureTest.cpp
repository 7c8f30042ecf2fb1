/*
 * The tests feed one gesture the calls of a press and drag and read back what it was. A drag that
 * stays near its start remains a tap; a drag that is long and quick enough, goes around the centre
 * and leaves the selected colour as it was is a swipe with a direction.
 */
#include "game/views/colorwheel/WheelGesture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Color;
using engine::Vector2;
using Swipe = WheelGesture::Swipe;

// The tolerance is 25 pixels, inclusive, measured from where the drag began and not from the
// previous move: (200, 125) to (180, 100) is a step of 32, yet both points lie within 25 of the
// start.
TEST(WheelGesture, APressStaysATapUntilItsDragLeavesTheTolerance) {
    struct Case {
        std::vector<Vector2> moves;
        bool tap;
    };
    // The drag begins at (200, 100).
    const std::vector<Case> cases{
        {{}, true},
        {{{225, 100}}, true},
        {{{200, 125}, {180, 100}}, true},
        {{{226, 100}}, false},
        // Coming back does not make it a tap again.
        {{{240, 100}, {200, 100}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.moves.size() << " moves");
        WheelGesture gesture;
        gesture.PointerDown();
        gesture.BeginDrag({200, 100}, {}, 0);
        for (Vector2 move : c.moves) {
            gesture.Drag(move);
        }
        gesture.EndDrag();
        EXPECT_EQ(gesture.isButtonPressed, c.tap);
        EXPECT_FALSE(gesture.isDragging);
    }
}

TEST(WheelGesture, AQuickLongFlickThatKeptTheColourIsASwipe) {
    const Color red{1, 0, 0, 1};
    const Vector2 centre{100, 100};
    struct Case {
        const char* what;
        Vector2 end;
        double seconds;
        Color selected;
        Swipe swipe;
    };
    // Every drag begins 100 px right of the ring's centre, with red selected, at time 10.
    const std::vector<Case> cases{
        {"60 px up in 0.2 s", {200, 160}, 0.2, red, Swipe::Counterclockwise},
        {"60 px down in 0.2 s", {200, 40}, 0.2, red, Swipe::Clockwise},
        {"60 px up in 0.35 s", {200, 160}, 0.35, red, Swipe::None},
        {"40 px up in 0.2 s", {200, 140}, 0.2, red, Swipe::None},
        {"exactly 50 px", {200, 150}, 0.2, red, Swipe::Counterclockwise},
        {"just under 0.3 s", {200, 160}, 0.29, red, Swipe::Counterclockwise},
        {"the drag changed the colour", {200, 160}, 0.2, {0, 1, 0, 1}, Swipe::None},
        {"a colour within the game's equality",
         {200, 160},
         0.2,
         {1, 0, 0, 1.000001f},
         Swipe::Counterclockwise},
        {"straight out from the centre", {260, 100}, 0.2, red, Swipe::None},
    };
    // The start point, colour and time must outlive EndDrag, since SwipeTo compares against them
    // afterwards. The direction comes from the angle about the centre: ending at (200, 160) turns
    // it from 0 to about 31 degrees, counterclockwise, while (260, 100) leaves it at 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WheelGesture gesture;
        gesture.BeginDrag({200, 100}, red, 10);
        gesture.Drag(c.end);
        gesture.EndDrag();
        EXPECT_EQ(gesture.SwipeTo(c.end, centre, c.selected, 10 + c.seconds), c.swipe);
    }
}

}  // namespace
