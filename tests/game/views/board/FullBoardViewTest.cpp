/*
 * Checks what the board view does without drawing anything: the quad's scale, the geometry
 * published in Vars, the material's properties and the bytes of the state texture. Load fills the
 * rules' board and the colour list and then raises the level-loaded event, on which the view
 * builds its texture. Later frames bring the texture and the material up to date from the rules,
 * the stored camera position and the clock, so each test changes those inputs, runs frames and
 * reads the view back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/controllers/RulesTestSupport.h"
#include "game/controllers/level/LevelController.h"
#include "game/model/RuntimeGameDataPaths.h"
#include "game/model/StoredMath.h"
#include "game/views/board/FullBoardView.h"

namespace {

// A board quad under a parent of scale 2 at (5, 6, 7), its view, and a level of the rules'
// symbols announced as loaded.
class BoardView : public Rules::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        parent = engine::GameObject::Create("board parent");
        parent->transform().SetPosition({5, 6, 7});
        parent->transform().SetLocalScale({2, 2, 2});
        quad = engine::GameObject::Create("board");
        // With false the quad keeps its local values, so it lands on the parent's position and
        // takes on its scale of 2. The geometry test relies on both.
        quad->transform().SetParent(&parent->transform(), false);
        renderer = quad->AddComponent<engine::MeshRenderer>();
        // The material needs no shader because its properties are read back and nothing is
        // rendered. It is assigned before the view is added, so the view finds it when it makes
        // its own copy.
        shared = std::make_shared<engine::Material>(nullptr);
        renderer->sharedMaterial = shared;
        view = quad->AddComponent<FullBoardView>();
    }
    void Load(const std::vector<std::string>& rows) {
        Build(rows);
        const auto& p = Rules::Palette();
        // The colours must be set before the event, as the view reads them while handling it.
        // Their order gives r, g and b the palette indices 0, 1 and 2.
        Vars::SetColorsList(std::make_shared<std::vector<engine::Color>>(
            std::vector<engine::Color>{p.at('r'), p.at('g'), p.at('b')}));
        LevelController::OnLevelLoaded.Raise({0, 0});
    }
    // The texel of the state texture for spot (row, col), as a word.
    std::uint32_t Texel(int row, int col) const {
        // Index puts the board's bottom row first: on a 3 x 2 board, spot (0, 2) is texel 5 and
        // starts at byte 20. A word fits in 16 bits, stored low byte first, so the other two bytes
        // of the texel must stay 0.
        const auto& texture = *view->boardState();
        const auto at = static_cast<std::size_t>(
                            BoardStateTexel::Index(row, col, texture.width(), texture.height())) *
                        4;
        const auto pixels = texture.pixels();
        EXPECT_EQ(pixels[at + 2], 0);
        EXPECT_EQ(pixels[at + 3], 0);
        return pixels[at] | static_cast<std::uint32_t>(pixels[at + 1]) << 8;
    }

    engine::GameObject* parent = nullptr;
    engine::GameObject* quad = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    std::shared_ptr<engine::Material> shared;
    FullBoardView* view = nullptr;
};

TEST_F(BoardView, ItDrawsWithItsOwnCopyOfTheMaterialAndSetsNothingBeforeALevel) {
    ASSERT_NE(view->material(), nullptr);
    EXPECT_NE(view->material(), shared.get());
    EXPECT_EQ(view->material(), &renderer->material());
    EXPECT_EQ(view->palette()->width(), 16);
    Frame();
    EXPECT_FALSE(view->material()->HasProperty("_State"));
    EXPECT_FALSE(view->material()->HasProperty("_NumberScale"));
}

// A spot is 16 local units, so 3 x 2 spots scale the quad to 48 x 32. The parent doubles that to
// 96 x 64 in the world; extents are half sizes, which gives 48 and 32 again, and a spot measures
// 32.
TEST_F(BoardView, ALevelScalesTheQuadPublishesItsGeometryAndSetsTheShadersProperties) {
    Load({"rgb", "gb."});
    EXPECT_EQ(quad->transform().localScale(), (engine::Vector3{48, 32, 1}));
    const BoardDimensions dimensions = Vars::BoardDimensions();
    EXPECT_EQ(dimensions.BoardBounds.center, (engine::Vector3{5, 6, 7}));
    EXPECT_EQ(dimensions.BoardBounds.extents, (engine::Vector3{48, 32, 0}));
    EXPECT_EQ(dimensions.SpotSize, (engine::Vector2{32, 32}));
    EXPECT_EQ(dimensions.Width, 3);
    EXPECT_EQ(dimensions.Height, 2);
    engine::Material& material = *view->material();
    EXPECT_EQ(material.GetTexture("_State"), view->boardState());
    EXPECT_EQ(material.GetTexture("_Pallet"), view->palette());
    EXPECT_EQ(material.GetFloat("_Width"), 3.0f);
    EXPECT_EQ(material.GetFloat("_Height"), 2.0f);
    EXPECT_EQ(material.GetFloat("_FadeNumbers"), 1.0f);
    EXPECT_EQ(view->boardState()->width(), 3);
    EXPECT_EQ(view->boardState()->height(), 2);
    // The texels hold packed bits, so a colour conversion or a blend between neighbours would turn
    // them into other words.
    EXPECT_FALSE(view->boardState()->settings().srgb);
    EXPECT_EQ(view->boardState()->settings().filter, engine::TextureFilter::Point);
    EXPECT_EQ(Texel(0, 2), 2u | 15u << 10) << "blue, covered";
    EXPECT_EQ(view->palette()->GetPixel(2, 0), (engine::Color{0, 0, 1, 1}));
}

TEST_F(BoardView, EveryFrameTheTextureFollowsTheRulesAndTheCamera) {
    Load({"rrg", "rgg"});
    Select('r');
    State(0, 0).isRevealed = true;
    // This puts the camera 1050 units in front of the board, whose plane is at z = 7. The number
    // scale expected below follows from that distance.
    Skein::DataStore::Instance().Set(RuntimeGameDataPaths::CAM_POSITION,
                                     engine::Vector3{0, 0, 7 - 1050});
    Frame();
    ASSERT_EQ(BoardController::GuessSpot(0, 0), GuessResult::Correct);
    // The time is taken before the next frame moves the clock on, so the reveal the view notes in
    // that frame must be later.
    const double guessed = engine::Time::time();
    Frame();
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            // Comparing every texel with the view's own words shows that the changes also reached
            // the texture, in the right rows.
            EXPECT_EQ(Texel(r, c),
                      view->words()
                          .Words()[static_cast<std::size_t>(BoardStateTexel::Index(r, c, 3, 2))]);
        }
    }
    EXPECT_EQ(BoardStateTexel::StateBits(Texel(0, 0)), BoardStateTexel::State::Shown);
    EXPECT_GT(view->lastRevealTime(), guessed);
    EXPECT_FLOAT_EQ(view->material()->GetFloat("_NumberScale"), 1.25f);
}

TEST_F(BoardView, AWholeShownBoardLeftAloneFlashes) {
    Load({"rg"});
    // SpotState refers into the grid, so writing through this const copy changes the stored spots.
    for (const SpotState state : *Vars::SpotStates()) {
        state.isRevealed = true;
        state.showColor = true;
    }
    Vars::SetSpotStates(Vars::SpotStates());
    // The spots were written directly and not through a guess, so the level is announced again to
    // make the view start from them.
    LevelController::OnLevelLoaded.Raise({0, 0});
    float brightest = 0;
    // The flash rises and falls, so its peak is kept over 14 seconds of frames in which nothing is
    // revealed.
    for (int i = 0; i < 140; ++i) {
        Frame(0.1);
        brightest = std::max(brightest, view->material()->GetFloat("_WaveIntensity"));
    }
    EXPECT_FLOAT_EQ(view->percentCompleted(), 1.0f);
    EXPECT_GT(brightest, 0.9f);
}

TEST_F(BoardView, ADisabledViewIgnoresLevels) {
    quad->SetActive(false);
    Load({"rg"});
    EXPECT_EQ(view->boardState(), nullptr);
    quad->SetActive(true);
    // The first event came while the view was off, so a new one is raised for it to build its
    // texture.
    LevelController::OnLevelLoaded.Raise({0, 0});
    EXPECT_NE(view->boardState(), nullptr);
}

}  // namespace
