#include <gtest/gtest.h>

#include "BoardCamerasTestSupport.h"
#include "game/model/RuntimeGameDataPaths.h"
#include "game/model/StoredMath.h"
#include "skeinworks/client/data/DataStore.h"

namespace {

using CameraTesting::BoardCamerasTest;
using CameraTesting::Priorities;
using engine::Vector3;

constexpr Priorities kUser{10, 0, 0};
// With the start framing at spot (3, 4) the player sees columns 0.5 to 6.5 and rows -0.5 to
// 9.5. A reveal reaching to column 7 leaves that view; the union of the two areas is
// 6.5 x 10 spots from (0.5, -0.5), framed from 176.13 units.
constexpr engine::Rect kInsideView{2, 2, 2, 2};
constexpr engine::Rect kBeyondRightEdge{3, 2, 4, 1};
const Vector3 kUnionView{-92, 160, -176.13f};
// The whole board with half its size as margin.
const Vector3 kVictoryView{0, 0, -739.01f};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.02f);
    EXPECT_NEAR(actual.y, expected.y, 0.02f);
    EXPECT_NEAR(actual.z, expected.z, 0.02f);
}

class CameraStatesTest : public BoardCamerasTest {
protected:
    void SetUp() override {
        BoardCamerasTest::SetUp();
        SpotRevealTracker::SpotRevealedComplete.Add([this] { ++completions; });
    }

    // A reveal that starts at the area's corner and grows to the area.
    int Reveal(const engine::Rect& area) {
        const int id = SpotRevealTracker::StartReveal({area.x, area.y, 0, 0});
        SpotRevealTracker::ExpandReveal(area, id);
        return id;
    }

    int completions = 0;
};

TEST_F(CameraStatesTest, PrioritiesFollowTheLevel) {
    EXPECT_EQ(priorities(), (Priorities{10, 10, 10})) << "as the scene set them";
    LoadLevel({3, 4});
    EXPECT_EQ(priorities(), kUser);
    ExpectNear(victory->position(), kVictoryView);

    // A reveal inside the view: the tracking ends at once, its growth moves no camera.
    const int inside = Reveal(kInsideView);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(priorities(), kUser);
    const Vector3 revealAt = revealTarget->position();
    SpotRevealTracker::ExpandReveal({0, 0, 19, 29}, inside);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(priorities(), kUser);
    EXPECT_EQ(revealTarget->position(), revealAt);

    // One column beyond the right edge: the reveal camera frames the union, already in place.
    const int beyond = Reveal(kBeyondRightEdge);
    EXPECT_EQ(priorities(), (Priorities{10, 20, 0}));
    ExpectNear(revealTarget->position(), kUnionView);
    ExpectNear(reveal->position(), kUnionView);
    Frame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), reveal);
    SpotRevealTracker::EndReveal(beyond);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(priorities(), kUser);
    Frame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), user);

    // A win during a reveal, then the win screen: the player goes on from the victory view.
    Reveal(kBeyondRightEdge);
    GameController::OnWin.Raise();
    EXPECT_EQ(priorities(), (Priorities{10, 20, 30}));
    Frame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), victory);
    GameController::PostWin.Raise();
    EXPECT_EQ(priorities(), kUser);
    ExpectNear(userTarget->position(), kVictoryView);
    ExpectNear(user->position(), kVictoryView);
    Frame();
    EXPECT_EQ(brain->ActiveVirtualCamera(), user);

    victory->priority = 30;
    LoadLevel({3, 4});
    EXPECT_EQ(priorities(), kUser) << "a level load leaves the victory view";
}

TEST_F(CameraStatesTest, APanDuringARevealGoesOnFromTheRevealView) {
    LoadLevel({3, 4});
    Reveal(kBeyondRightEdge);
    ASSERT_EQ(priorities(), (Priorities{10, 20, 0}));
    boardCamera->OnPan({10, -4});
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(priorities(), kUser);
    ExpectNear(user->position(), kUnionView + Vector3{10, -4, 0});
}

TEST_F(CameraStatesTest, BeforeThePlayersCameraIsKnownEveryRevealLeavesTheView) {
    states->userCamera = nullptr;
    engine::GameObject::Create("Late States")->AddComponent<CameraStateView>();
    EXPECT_EQ(CameraStateView::GetVisibleBounds(CameraTesting::PortraitBoard()),
              (engine::Rect{0, 0, 0, 0}));
    LoadLevel({3, 4});
    Reveal(kInsideView);
    EXPECT_EQ(priorities(), (Priorities{10, 20, 0}));
    EXPECT_EQ(completions, 0);
}

TEST_F(CameraStatesTest, TheRenderingCameraReportsItsPositionEveryFrame) {
    LoadLevel({3, 4});
    Frame(1);
    Reveal(kBeyondRightEdge);
    Vector3 last{0, 0, 0};
    for (int frame = 0; frame < 4; ++frame) {
        Frame(0.1);
        ASSERT_TRUE(brain->IsBlending());
        const auto reported =
            Skein::DataStore::Instance().Get<Vector3>(RuntimeGameDataPaths::CAM_POSITION);
        EXPECT_EQ(reported, main->transform().position());
        EXPECT_NE(reported, last);
        last = reported;
    }
}

}  // namespace
