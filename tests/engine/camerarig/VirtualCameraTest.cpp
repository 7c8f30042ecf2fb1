/*
 * Checks how a VirtualCamera follows its target and how the live one is chosen. Following is
 * damped on each axis and advances with the seconds given to Frame(), whereas a warp moves the
 * camera inside the call. The live camera is asked for through Live(), which must be right
 * straight after a priority, enabled or active state changes, with no frame in between. Most
 * scenes come from MakeView, which starts camera and target at one place, so any gap is one the
 * test made.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "CameraRigTestSupport.h"

namespace engine {
namespace {

class VirtualCameras : public Testing::CameraRigTest {
protected:
    // Where a camera damped by `damping` stands after `seconds` of following a target that
    // jumped 100 units on every axis, run as `frames` equal frames.
    Vector3 FollowFor(const Vector3& damping, int frames, double seconds) {
        // The jump comes after MakeView, so the camera starts with the full gap of 100 on every
        // axis.
        const Testing::View view = MakeView("view", {0, 0, 0}, 10, damping);
        view.target->SetPosition({100, 100, 100});
        Frame(0);
        // The frames share out the same total time, so runs with different counts can be compared.
        // `frames` must not be 0.
        Frames(frames, seconds / frames);
        // Copied before the camera is destroyed. Both objects have to go, or they would still be
        // there in the next run.
        const Vector3 at = view.camera->position();
        DestroyImmediate(&view.camera->gameObject());
        DestroyImmediate(&view.target->gameObject());
        return at;
    }
};

TEST_F(VirtualCameras, DampingClosesTheGapTheSameWayAtAnyFrameRate) {
    // One axis for each case: x without damping, y with the damping time equal to the run, z with
    // twice that.
    const Vector3 damping{0, 1, 2};
    const Vector3 inOneFrame = FollowFor(damping, 1, 1.0);
    const Vector3 inTenFrames = FollowFor(damping, 10, 1.0);
    const Vector3 inSixtyFrames = FollowFor(damping, 60, 1.0);
    // Each frame leaves 0.01^(dt / damping) of the gap, and these factors multiply to the same
    // result however the second is divided. On z one second leaves 0.01^0.5 = 0.1 of it, so the
    // camera is at about 90 after 1, 10 or 60 frames.
    EXPECT_NEAR(glm::distance(inOneFrame, inTenFrames), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(inOneFrame, inSixtyFrames), 0.0f, 1e-3f);

    EXPECT_EQ(inOneFrame.x, 100.0f) << "no damping: at once";
    EXPECT_NEAR(inOneFrame.y, 99.0f, 1e-3f) << "99% of the gap closes in the damping time";
    EXPECT_GT(inOneFrame.z, 50.0f) << "a longer damping still moves most of the way";
    EXPECT_LT(inOneFrame.z, inOneFrame.y);

    // 10 s is five times the longest damping, which leaves 100 * 0.01^5 = 10^-8 units on z.
    const Vector3 settled = FollowFor(damping, 100, 10.0);
    EXPECT_NEAR(glm::distance(settled, Vector3{100, 100, 100}), 0.0f, 1e-3f)
        << "the camera ends where its target is";
}

TEST_F(VirtualCameras, AWarpMovesTheCameraAtOnceReadableInTheSameCall) {
    // With a damping of 5 s, ordinary following would trail far behind, so only the warp can put
    // the camera in place at once.
    const Testing::View view = MakeView("user", {0, 0, -100}, 10, {5, 5, 5});
    Frame();
    // A pinch: the zoom and the pan of one event, the pan computed from the zoomed position.
    std::vector<Vector3> readInCall;
    GameObject::Create("pinch")->AddComponent<Testing::OnUpdate>([&] {
        // The call runs in every Update; the pinch is to happen only once.
        if (!readInCall.empty()) {
            return;
        }
        const Vector3 zoom{0, 0, 40};
        // The target moves first and the camera is then told the same distance, so the gap between
        // the two is unchanged, here zero. A warp without the move would open one, which damping
        // would then close visibly.
        view.target->SetPosition(view.target->position() + zoom);
        view.camera->OnTargetObjectWarped(view.target, zoom);
        readInCall.push_back(view.camera->position());
        // Needs the zoomed position already: from z = -60 the pan ends at (3, -2, -60), while a
        // position updated only in LateUpdate would still give z = -100.
        const Vector3 panned = view.camera->position() + Vector3{3, -2, 0};
        const Vector3 delta = panned - view.camera->position();
        view.target->SetPosition(panned);
        view.camera->OnTargetObjectWarped(view.target, delta);
        readInCall.push_back(view.camera->position());
    });
    Frame();
    ASSERT_EQ(readInCall.size(), 2u);
    EXPECT_EQ(readInCall[0], (Vector3{0, 0, -60}));
    EXPECT_EQ(readInCall[1], (Vector3{3, -2, -60}));
    // Read after the frame's LateUpdate, which finds no gap left to close.
    EXPECT_NEAR(glm::distance(view.camera->position(), Vector3{3, -2, -60}), 0.0f, 1e-4f)
        << "the camera stands on its target: no damping shows after a warp";
}

TEST_F(VirtualCameras, AWarpOfAnotherObjectLeavesTheCameraInPlace) {
    const Testing::View view = MakeView("user", {1, 2, 3}, 10);
    const Testing::View other = MakeView("other", {0, 0, 0}, 10);
    // A warp counts only for the object the camera follows. Another target, or none, must not
    // shift it, and no frame runs that could hide a shift.
    view.camera->OnTargetObjectWarped(other.target, {10, 0, 0});
    view.camera->OnTargetObjectWarped(nullptr, {10, 0, 0});
    EXPECT_EQ(view.camera->position(), (Vector3{1, 2, 3}));
}

TEST_F(VirtualCameras, CamerasThatAreNotLiveStillFollow) {
    const Testing::View user = MakeView("user", {0, 0, 0}, 10);
    const Testing::View reveal = MakeView("reveal", {0, 0, 0}, 0, {0.5f, 0.5f, 0.5f});
    Frame();
    reveal.target->SetPosition({40, -8, -30});
    // Six damping times, so the camera that is not live has closed its gap to well within the
    // tolerance.
    Frames(30, 0.1);
    EXPECT_TRUE(user.camera->IsLive());
    EXPECT_FALSE(reveal.camera->IsLive());
    EXPECT_NEAR(glm::distance(reveal.camera->position(), Vector3{40, -8, -30}), 0.0f, 1e-3f);
}

TEST_F(VirtualCameras, ACameraWithoutATargetStaysWhereItWasPut) {
    const Testing::View victory = MakeView("victory", {5, 5, -50}, 30, {1, 1, 1});
    Frame();
    // The camera outlives its target and must notice that it is gone. `victory.target` is a plain
    // pointer and must not be used from here on.
    DestroyImmediate(&victory.target->gameObject());
    // Put somewhere else on purpose: if the camera still followed, the frames would draw it back
    // towards (5, 5, -50).
    victory.camera->transform().SetPosition({7, 7, -70});
    Frames(5, 0.1);
    EXPECT_EQ(victory.camera->position(), (Vector3{7, 7, -70}));
}

TEST_F(VirtualCameras, TheLiveCameraIsTheEnabledOneOfHighestPriority) {
    const Testing::View user = MakeView("user", {0, 0, 0}, 10);
    const Testing::View reveal = MakeView("reveal", {0, 0, 0}, 0);
    const Testing::View victory = MakeView("victory", {0, 0, 0}, 0);
    // No frame has run yet: a camera is eligible as soon as it has been added.
    EXPECT_EQ(VirtualCamera::Live(), user.camera);

    reveal.camera->priority = 20;
    EXPECT_EQ(VirtualCamera::Live(), reveal.camera);
    victory.camera->priority = 30;
    EXPECT_EQ(VirtualCamera::Live(), victory.camera);
    EXPECT_TRUE(victory.camera->IsLive());
    EXPECT_FALSE(reveal.camera->IsLive());

    victory.camera->SetEnabled(false);
    EXPECT_EQ(VirtualCamera::Live(), reveal.camera) << "a disabled camera is never live";
    reveal.camera->gameObject().SetActive(false);
    EXPECT_EQ(VirtualCamera::Live(), user.camera) << "nor one on an inactive object";
    EXPECT_FALSE(victory.camera->IsLive());

    // Enabled again, it wins with the priority of 30 it kept.
    victory.camera->SetEnabled(true);
    EXPECT_EQ(VirtualCamera::Live(), victory.camera);
    DestroyImmediate(&victory.camera->gameObject());
    EXPECT_EQ(VirtualCamera::Live(), user.camera);
    // The reveal camera still exists, but its object is inactive, so nothing is left to be live.
    DestroyImmediate(&user.camera->gameObject());
    EXPECT_EQ(VirtualCamera::Live(), nullptr);
}

TEST_F(VirtualCameras, OnATieTheCameraEnabledOrRaisedLastIsLive) {
    const Testing::View first = MakeView("first", {0, 0, 0}, 10);
    const Testing::View second = MakeView("second", {0, 0, 0}, 10);
    EXPECT_EQ(VirtualCamera::Live(), second.camera) << "enabled last";

    // Goes down and back up to reach the tie again. Returning to 10 counts as a raise, which puts
    // `first` ahead although `second` was enabled later.
    first.camera->priority = 5;
    EXPECT_EQ(VirtualCamera::Live(), second.camera);
    first.camera->priority = 10;
    EXPECT_EQ(VirtualCamera::Live(), first.camera) << "raised last";

    // Switching off and on makes `second` the most recent again, with its priority untouched.
    second.camera->SetEnabled(false);
    second.camera->SetEnabled(true);
    EXPECT_EQ(VirtualCamera::Live(), second.camera) << "enabled again last";
}

}  // namespace
}  // namespace engine
