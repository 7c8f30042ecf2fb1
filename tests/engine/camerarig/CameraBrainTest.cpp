/*
 * Runs a CameraBrain on the main camera against two virtual cameras and compares the pose and lens
 * it shows after each frame. Raising a priority or disabling a camera changes which one is live;
 * the brain picks that up in the next frame and either cuts or blends, depending on its blend
 * time. Progress comes only from the seconds given to Frame(), so frame counts translate directly
 * into blend time. MakeBrain turns the main camera away first, so a correct view proves that the
 * brain set it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>

#include "CameraRigTestSupport.h"

namespace engine {
namespace {

class CameraBrains : public Testing::CameraRigTest {
protected:
    // Two still views 50 units apart with different lenses; the user view is live.
    void SetUpViews() {
        // Without damping both cameras stand exactly on their targets, which lets the tests
        // compare positions for equality.
        user = MakeView("user", kUserAt, 10, {0, 0, 0}, 60);
        reveal = MakeView("reveal", kRevealAt, 0, {0, 0, 0}, 30);
    }

    static constexpr Vector3 kUserAt{0, 0, -100};
    static constexpr Vector3 kRevealAt{30, 40, -100};
    Testing::View user;
    Testing::View reveal;
};

TEST_F(CameraBrains, TheMainCameraTakesTheLiveCamerasPlaceLookAndLensAtOnceAtStart) {
    CameraBrain* brain = MakeBrain(1.0f);
    SetUpViews();
    Frame();
    EXPECT_EQ(Shown(*brain), kUserAt);
    EXPECT_EQ(ShownFieldOfView(*brain), 60.0f);
    // Compares the direction the rotation yields rather than the quaternion, because q and -q are
    // the same rotation.
    EXPECT_NEAR(glm::length(brain->transform().rotation() * Vector3{0, 0, 1} - Vector3{0, 0, 1}),
                0.0f, 1e-6f)
        << "the main camera looks along +z";
    EXPECT_EQ(brain->ActiveVirtualCamera(), user.camera);
    EXPECT_FALSE(brain->IsBlending()) << "nothing was shown before: no blend";
}

TEST_F(CameraBrains, TheMainCameraStandsWhereTheCamerasMovedInTheSameFrame) {
    // The brain is made first, so its LateUpdate runs before the virtual camera's own.
    CameraBrain* brain = MakeBrain(1.0f);
    SetUpViews();
    float x = 0;
    // The target moves in Update and the brain reads it in LateUpdate of the same frame. A brain
    // that showed the pose of the frame before would stand at x - 2.
    GameObject::Create("mover")->AddComponent<Testing::OnUpdate>([&] {
        x += 2;
        user.target->SetPosition({x, 0, -100});
    });
    for (int frame = 0; frame < 5; ++frame) {
        Frame();
        EXPECT_EQ(Shown(*brain), (Vector3{x, 0, -100})) << "frame " << frame;
    }
}

TEST_F(CameraBrains, ASwitchBlendsEasedPlaceAndLensOverTheBlendTime) {
    CameraBrain* brain = MakeBrain(1.0f);
    SetUpViews();
    Frame();
    reveal.camera->priority = 20;
    // Progress along the way from the user view to the reveal view, frame by frame.
    std::vector<float> progress;
    // Twelve frames of 0.1 s run past the blend time of 1 s. Frame 4 ends at 0.5 s, half way,
    // where the lens is (60 + 30) / 2 = 45.
    for (int frame = 0; frame < 12; ++frame) {
        Frame(0.1);
        progress.push_back(glm::distance(Shown(*brain), kUserAt) / 50.0f);
        if (frame == 4) {
            EXPECT_TRUE(brain->IsBlending());
            EXPECT_NEAR(glm::distance(Shown(*brain), (kUserAt + kRevealAt) * 0.5f), 0.0f, 1e-3f)
                << "half way at half the blend time";
            EXPECT_NEAR(ShownFieldOfView(*brain), 45.0f, 1e-3f);
        }
    }
    EXPECT_EQ(brain->ActiveVirtualCamera(), reveal.camera);
    // Entry 1 is taken at 0.2 s and entry 7 at 0.8 s. A linear blend would be at 0.2 and 0.8
    // there; easing lags behind at first and is ahead near the end.
    EXPECT_LT(progress[1], 0.2f) << "eased in";
    EXPECT_GT(progress[7], 0.8f) << "eased out";
    // Progress never runs backwards; equal values, as after the blend has ended, still count as
    // sorted.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(Shown(*brain), kRevealAt);
    EXPECT_EQ(ShownFieldOfView(*brain), 30.0f);
}

TEST_F(CameraBrains, TheNewCameraGoesOnMovingDuringTheBlend) {
    CameraBrain* brain = MakeBrain(1.0f);
    SetUpViews();
    Frame();
    reveal.camera->priority = 20;
    float y = kRevealAt.y;
    GameObject::Create("mover")->AddComponent<Testing::OnUpdate>([&] {
        y += 5;
        reveal.target->SetPosition({kRevealAt.x, y, kRevealAt.z});
    });
    // Five frames move the target from y = 40 to 65, so the shown pose is half way to 65, not to
    // where the reveal camera stood when the blend began.
    Frames(5, 0.1);
    EXPECT_NEAR(glm::distance(Shown(*brain), (kUserAt + reveal.camera->position()) * 0.5f), 0.0f,
                1e-3f)
        << "half way to where the reveal camera is now";
    // Brings the total to 1.1 s, just past the end of the blend, with the target still moving.
    Frames(6, 0.1);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(Shown(*brain), reveal.camera->position());
}

TEST_F(CameraBrains, ASwitchBackDuringABlendGoesOnFromTheBlendedPose) {
    CameraBrain* brain = MakeBrain(1.0f);
    SetUpViews();
    Frame();
    reveal.camera->priority = 20;
    // Half way through the blend, so the way back is 25 units long, not 50.
    Frames(5, 0.1);
    Vector3 last = Shown(*brain);
    const float fieldOfViewAtSwitch = ShownFieldOfView(*brain);
    reveal.camera->priority = 0;
    float largestStep = 0;
    float firstStep = 0;
    for (int frame = 0; frame < 11; ++frame) {
        Frame(0.1);
        const float step = glm::distance(Shown(*brain), last);
        firstStep = frame == 0 ? step : firstStep;
        largestStep = std::max(largestStep, step);
        last = Shown(*brain);
    }
    // A fresh blend over 25 units at most: the eased speed peaks at 1.5 times the mean.
    EXPECT_LT(firstStep, 1.0f) << "no jump when the live camera changes back";
    // 25 units in 1 s at 1.5 times the mean speed is at most 3.75 units in a frame of 0.1 s; the
    // last 0.1 is slack.
    EXPECT_LT(largestStep, 25.0f * 1.5f * 0.1f + 0.1f);
    // Confirms that the switch came in mid-blend; otherwise the way back would prove nothing about
    // the lens.
    EXPECT_NE(fieldOfViewAtSwitch, 60.0f);
    EXPECT_EQ(brain->ActiveVirtualCamera(), user.camera);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(Shown(*brain), kUserAt);
    EXPECT_EQ(ShownFieldOfView(*brain), 60.0f);
}

TEST_F(CameraBrains, ANonLiveCameraThatFollowedIsInPlaceWhenItGoesLive) {
    CameraBrain* brain = MakeBrain(0.0f);
    SetUpViews();
    reveal.camera->damping = {0.5f, 0.5f, 0.5f};
    Frame();
    reveal.target->SetPosition({-60, 10, -200});
    // 3 s is six damping times, which leaves a 10^-12 part of the gap. The camera closes it while
    // the main camera still shows the user view.
    Frames(30, 0.1);
    EXPECT_EQ(Shown(*brain), kUserAt);
    reveal.camera->priority = 20;
    Frame(0.1);
    EXPECT_FALSE(brain->IsBlending()) << "a blend time of 0 cuts";
    EXPECT_NEAR(glm::distance(Shown(*brain), Vector3{-60, 10, -200}), 0.0f, 1e-3f);
}

// The brain moves the virtual cameras before it places the main camera; their own
// LateUpdate then adds no second step, whichever of the two runs first.
TEST_F(CameraBrains, ADampedCameraClosesItsGapByOneStepAFrame) {
    for (const bool brainFirst : {true, false}) {
        SCOPED_TRACE(brainFirst ? "brain made first" : "camera made first");
        CameraBrain* brain = brainFirst ? MakeBrain(0.0f) : nullptr;
        const Testing::View view = MakeView("follow", {0, 0, 0}, 10, {1, 1, 1});
        if (!brainFirst) {
            brain = MakeBrain(0.0f);
        }
        Frame(0);
        view.target->SetPosition({100, 0, 0});
        // Half the damping time leaves 10% of the gap: 0.01 ^ 0.5.
        Frame(0.5);
        // One step leaves 10 of the 100 units. If the brain and the camera's own LateUpdate both
        // moved it, the camera would already be at 99 after this frame.
        EXPECT_NEAR(view.camera->position().x, 90.0f, 1e-3f);
        EXPECT_NEAR(Shown(*brain).x, 90.0f, 1e-3f);
        Frame(0.5);
        EXPECT_NEAR(view.camera->position().x, 99.0f, 1e-3f);
        // Clears the scene for the second pass, where a leftover brain or a camera of equal
        // priority would interfere.
        DestroyImmediate(&brain->gameObject());
        DestroyImmediate(&view.camera->gameObject());
        DestroyImmediate(&view.target->gameObject());
    }
}

TEST_F(CameraBrains, WithNoCameraEnabledTheMainCameraStaysAndTheNextOneBlendsIn) {
    CameraBrain* brain = MakeBrain(1.0f);
    SetUpViews();
    Frame();
    user.camera->SetEnabled(false);
    reveal.camera->SetEnabled(false);
    Frames(3, 0.1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    EXPECT_EQ(Shown(*brain), kUserAt);
    // With the user camera still disabled, priority 0 is enough to be live.
    reveal.camera->SetEnabled(true);
    Frame(0.1);
    EXPECT_TRUE(brain->IsBlending());
    // A tenth of the blend at constant speed would be 5 units and a cut 50, so less than 2 shows
    // an eased start from the pose that was kept.
    EXPECT_LT(glm::distance(Shown(*brain), kUserAt), 2.0f) << "from the last shown pose";
}

}  // namespace
}  // namespace engine
