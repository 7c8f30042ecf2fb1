#include "engine/input/InputState.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace engine {
namespace {

using E = InputEvent;

// A touch as the frame lists it.
struct Seen {
    int fingerId;
    TouchPhase phase;
    Vector2 position;
    Vector2 delta;
    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& t) {
    return out << "finger " << t.fingerId << " phase " << static_cast<int>(t.phase) << " at "
               << t.position.x << "," << t.position.y << " moved " << t.delta.x << "," << t.delta.y;
}

// The touches of the last of `frames`, each entry one frame's events.
std::vector<Seen> TouchesAfter(const std::vector<std::vector<InputEvent>>& frames) {
    InputState state;
    for (const auto& events : frames) {
        state.BeginFrame(events);
    }
    std::vector<Seen> seen;
    for (const Touch& touch : state.touches()) {
        seen.push_back({touch.fingerId, touch.phase, touch.position, touch.deltaPosition});
    }
    return seen;
}

// A finger's phase says what happened to it in the frame: one that went down is `Began` in
// that frame even when it moved too, so that whoever reads the frame sees the press.
TEST(InputStateTouches, APhaseTellsWhatTheFrameDidToTheFinger) {
    struct Case {
        const char* name;
        std::vector<std::vector<InputEvent>> frames;
        std::vector<Seen> touches;
    };
    const std::vector<Case> cases = {
        {"down and moved in one frame",
         {{E::TouchDown(0, {10, 10}), E::TouchMove(0, {14, 13})}},
         {{0, TouchPhase::Began, {14, 13}, {4, 3}}}},
        {"moved in the next frame",
         {{E::TouchDown(0, {10, 10})}, {E::TouchMove(0, {14, 13}), E::TouchMove(0, {20, 13})}},
         {{0, TouchPhase::Moved, {20, 13}, {10, 3}}}},
        {"still in the next frame",
         {{E::TouchDown(2, {10, 10})}, {}},
         {{2, TouchPhase::Stationary, {10, 10}, {0, 0}}}},
        {"down, moved and up in one frame",
         {{E::TouchDown(0, {10, 10}), E::TouchMove(0, {14, 13}), E::TouchUp(0, {14, 13})}},
         {{0, TouchPhase::Ended, {14, 13}, {4, 3}}}},
        {"lifted and its id taken by a new finger in one frame",
         {{E::TouchDown(1, {10, 10})}, {E::TouchUp(1, {10, 10}), E::TouchDown(1, {50, 60})}},
         {{1, TouchPhase::Ended, {10, 10}, {0, 0}}, {1, TouchPhase::Began, {50, 60}, {0, 0}}}},
        {"gone in the frame after it ended",
         {{E::TouchDown(0, {10, 10})}, {E::TouchUp(0, {10, 10})}, {}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TouchesAfter(c.frames), c.touches);
    }
}

}  // namespace
}  // namespace engine
