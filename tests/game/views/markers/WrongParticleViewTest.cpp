/*
 * The tests call the static PlayAt with a row and a column and check that the burst object moves
 * to that spot's centre, emits its particles there and starts the feedback. Further tests take
 * away the board, the feedback object or the particle system to see what still plays, and the last
 * two follow the selected colour from Vars into the particles.
 */
#include "game/views/markers/WrongParticleView.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "game/GameTestSupport.h"
#include "game/model/Vars.h"
#include "game/views/markers/WrongParticleColorView.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// A board of 10 × 5 spots of 16 units, centred on `centre`.
BoardDimensions TenByFive(Vector3 centre = {0, 0, 0}) {
    BoardDimensions board;
    // The second vector is half the size of the board, 160 × 80 units.
    board.BoardBounds = {centre, {80, 40, 0}};
    board.SpotSize = {16, 16};
    board.Width = 10;
    board.Height = 5;
    return board;
}

// The game scene's wrong-guess marker: a burst object holding a particle system and the
// colour view, a feedback player, and the view that ties them together.
class WrongParticleViewTest : public GameTesting::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::World& world = engine::World::Instance();
        world.BeginConstruction();
        burst = GameObject::Create("WrongParticles");
        system = burst->AddComponent<engine::ParticleSystem>();
        // Three particles a burst make bursts countable, and with no start speed a particle stays
        // where it was emitted, so its position can be compared exactly.
        system->burstCount = 3;
        system->startSpeed = {0, 0};
        burst->AddComponent<WrongParticleColorView>();
        effects = GameObject::Create("WrongEffects")->AddComponent<engine::FeedbackPlayer>();
        view = GameObject::Create("Markers")->AddComponent<WrongParticleView>();
        view->wrongParticles = burst;
        view->wrongEffects = effects;
        world.EndConstruction();
    }

    GameObject* burst = nullptr;
    engine::ParticleSystem* system = nullptr;
    engine::FeedbackPlayer* effects = nullptr;
    WrongParticleView* view = nullptr;
};

// PlayAt takes the row first. Row 2, column 5 is centred at x = -80 + 5 × 16 + 8 = 8 and y = 40 -
// 2 × 16 - 8 = 0; a board centred elsewhere shifts the result by its centre, z included.
TEST_F(WrongParticleViewTest, PlaysOnTheCentreOfTheGuessedSpot) {
    struct Case {
        BoardDimensions board;
        int row;
        int col;
        Vector3 at;
    };
    BoardDimensions single;
    single.BoardBounds = {{5, 6, 7}, {0.5f, 0.5f, 0}};
    single.SpotSize = {1, 1};
    single.Width = 1;
    single.Height = 1;
    const std::vector<Case> cases{
        {TenByFive(), 0, 0, {-72, 32, 0}}, {TenByFive(), 4, 9, {72, -32, 0}},
        {TenByFive(), 2, 5, {8, 0, 0}},    {TenByFive({100, 50, 3}), 0, 0, {28, 82, 3}},
        {single, 0, 0, {5, 6, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " col " << c.col);
        Vars::SetBoardDimensions(c.board);
        // Particles of the previous case would otherwise add to the count and take index 0.
        system->Clear();
        WrongParticleView::PlayAt(c.row, c.col);
        EXPECT_EQ(burst->transform().position(), c.at);
        // This has to stop the test on failure, as the next check reads the first particle.
        ASSERT_EQ(system->particleCount(), 3);
        EXPECT_EQ(system->particles()[0].position, c.at) << "the burst starts on the spot";
        EXPECT_TRUE(effects->IsPlaying());
    }
}

TEST_F(WrongParticleViewTest, NothingPlaysBeforeTheFirstBoard) {
    // A position off the origin shows that the burst was not moved at all, not even to a zero
    // default.
    burst->transform().SetPosition({1, 2, 3});
    WrongParticleView::PlayAt(0, 0);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(effects->IsPlaying());
    EXPECT_EQ(burst->transform().position(), (Vector3{1, 2, 3}));
}

TEST_F(WrongParticleViewTest, NothingPlaysOnceTheMarkersObjectsAreGone) {
    Vars::SetBoardDimensions(TenByFive());
    // The burst and its particle system are still there; losing the feedback player alone is
    // enough to keep the particles from playing.
    engine::DestroyImmediate(&effects->gameObject());
    WrongParticleView::PlayAt(0, 0);
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(WrongParticleViewTest, WithoutAParticleSystemTheFeedbackStillPlays) {
    Vars::SetBoardDimensions(TenByFive());
    // Only the component goes, its object stays. `system` must not be used after this.
    engine::DestroyImmediate(system);
    WrongParticleView::PlayAt(0, 0);
    EXPECT_TRUE(effects->IsPlaying());
}

// Nothing clears the particles between the two calls, so 0 to 2 belong to the first burst and 3 to
// 5 to the second. Selecting blue must not recolour the red ones already emitted.
TEST_F(WrongParticleViewTest, TwoWrongGuessesBurstInTheColoursSelectedAtTheirTime) {
    const engine::Color red{1, 0, 0, 1};
    const engine::Color blue{0, 0, 1, 1};
    Vars::SetBoardDimensions(TenByFive());
    Vars::SetColorSelected(red);
    WrongParticleView::PlayAt(0, 0);
    Vars::SetColorSelected(blue);
    WrongParticleView::PlayAt(4, 9);

    std::vector<engine::Color> colors;
    for (const engine::ParticleSystem::Particle& particle : system->particles()) {
        colors.push_back(particle.startColor);
    }
    EXPECT_EQ(colors, (std::vector<engine::Color>{red, red, red, blue, blue, blue}));
    EXPECT_EQ(system->particles()[0].position, (Vector3{-72, 32, 0}));
    EXPECT_EQ(system->particles()[3].position, (Vector3{72, -32, 0}));
}

TEST_F(WrongParticleViewTest, AColourSelectedWhileTheBurstIsInactiveColoursItWhenEnabled) {
    const engine::Color green{0, 1, 0, 1};
    burst->SetActive(false);
    Vars::SetColorSelected(green);
    // The selection does not reach the system while its object is inactive; enabling the object
    // has to fetch the current colour.
    EXPECT_NE(system->startColor, green);
    burst->SetActive(true);
    EXPECT_EQ(system->startColor, green);
}

}  // namespace
