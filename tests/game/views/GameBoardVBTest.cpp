/*
 * Runs the board's reveal effects through whole frames and checks the pool, the cap per frame, the
 * placing, the timing and the two board-wide feedbacks. MakeBoard publishes board, spot states and
 * dimensions through Vars, MakeEffects builds the component with its template, ShowColor schedules
 * a reveal, and Frame lets the component act on it. Results are read from the parent's active
 * children, the log in Calls() and the feedback counters. MakeBoard has to come before ShowColor,
 * which writes to its grid, and MakeEffects before Placed, which reads its parent.
 */
#include "game/views/GameBoardVB.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "game/GameTestSupport.h"
#include "game/controllers/BoardChanges.h"
#include "game/model/BoardState.h"
#include "game/model/SpotStateGrid.h"
#include "game/model/Vars.h"
#include "game/views/spots/SpotColorView.h"

namespace {

using engine::GameObject;
using engine::Testing::Lines;

// Every call of the pool on an effect's views, as "<object> <call>", in order.
Lines& Calls() {
    // One log for the whole process, filled by views that have no link to the fixture; SetUp
    // empties it so that a test sees its own calls.
    static Lines calls;
    return calls;
}

// A view that receives everything a placed effect is given.
class RecordingView : public engine::Behaviour,
                      public ISpotDataReceiver,
                      public ISpotStateReceiver,
                      public ISpotMaterialReceiver {
public:
    void SetSpotData(const SpotData& spotData) override {
        // Column first, then row, so the spot in column 3 of row 7 logs "data 3,7".
        Log("data " + std::to_string(spotData.col) + "," + std::to_string(spotData.row));
    }
    void SetSpotState(ConstSpotState spotState) override {
        Log(std::string("state ") + (spotState.showColor ? "shown" : "hidden"));
    }
    void SetMaterial(std::shared_ptr<engine::Material> material) override {
        // A call with null leaves its own entry, which tells it apart from no call at all.
        Log(material ? "material" : "no material");
    }

protected:
    void OnEnable() override { Log("enabled"); }

private:
    // The name is that of the object holding the view, so entries begin with "Look", the child,
    // and not with the name of the placed effect.
    void Log(const std::string& call) { Calls().push_back(gameObject().name() + " " + call); }
};

constexpr float kFrame60 = 1.0f / 60.0f;

// The game scene's reveal effects on a board of the given size, 16 units a spot, centred on
// the origin; spots are red, with the last column blue and the first spot empty.
class GameBoardVBTest : public GameTesting::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Calls().clear();
        // A fixed seed makes random choices repeat from run to run.
        engine::Random::InitState(7);
    }

    // A fresh game for the next case of a table.
    void Restart() {
        // GoogleTest runs SetUp and TearDown once per test, not once per table row, so a loop over
        // cases has to do it by hand. The console and the counters are reset here because this
        // fixture's SetUp does not touch them. Boards and effects of the earlier case must be made
        // again afterwards.
        TearDown();
        SetUp();
        console->Clear();
        continuousCount = 0;
        finalCount = 0;
    }

    // Spots are listed row by row, the columns of row 0 first. A 2 x 1 board therefore holds an
    // empty spot that still carries red, then a blue one.
    void MakeBoard(std::int32_t width, std::int32_t height) {
        std::vector<SpotData> spots;
        for (std::int32_t r = 0; r < height; ++r) {
            for (std::int32_t c = 0; c < width; ++c) {
                const bool last = c == width - 1;
                // The fields are empty flag, colour, row, column: row comes before column here,
                // the reverse of the effects' names.
                spots.push_back({r == 0 && c == 0, last ? kBlue : kRed, r, c});
            }
        }
        Vars::SetBoard(std::make_shared<BoardState>(Grid<SpotData>(width, height, spots)));
        // The fixture and Vars share this one grid, so what ShowColor writes is what the component
        // reads.
        grid = std::make_shared<SpotStateGrid>(width, height);
        Vars::SetSpotStates(grid);
        BoardDimensions dimensions;
        // Centre and half sizes: 8 units a spot is half of 16, so 10 x 8 spots give 80 and 64 for
        // a board of 160 x 128.
        dimensions.BoardBounds = {
            {0, 0, 0}, {8.0f * static_cast<float>(width), 8.0f * static_cast<float>(height), 0}};
        dimensions.SpotSize = {16, 16};
        dimensions.Width = width;
        dimensions.Height = height;
        Vars::SetBoardDimensions(dimensions);
    }

    // The effects component with its settings; `pooled` false leaves the template without
    // the view that returns it.
    void MakeEffects(bool pooled = true) {
        // Parent, template, material and players are all assigned before construction ends, so no
        // frame sees the component half set up.
        engine::World& world = engine::World::Instance();
        world.BeginConstruction();
        parent = GameObject::Create("Effects");
        continuous = GameObject::Create("Continuous")->AddComponent<engine::FeedbackPlayer>();
        final = GameObject::Create("Final")->AddComponent<engine::FeedbackPlayer>();
        effects = GameObject::Create("Board")->AddComponent<GameBoardVB>();
        effects->effectParent = parent;
        // `pooled` is captured by value because the builder is kept in the prefab and used after
        // this method has returned.
        effects->revealEffect = engine::Prefab("Burst", [pooled](GameObject& root) {
            root.AddComponent<engine::MeshRenderer>();
            if (pooled) {
                root.AddComponent<SpotColorView>();
            }
            GameObject* child = GameObject::Create("Look");
            child->transform().SetParent(&root.transform(), false);
            // The recorder sits on a child, so its entries also show that receivers below the
            // effect's root are reached.
            child->AddComponent<RecordingView>();
        });
        effects->colorMaterial = std::make_shared<engine::Material>(nullptr);
        effects->continuousRevealEffect = continuous;
        effects->finalRevealEffect = final;
        world.EndConstruction();
        continuousPlays = continuous->onPlay.Connect([this] { ++continuousCount; });
        finalPlays = final->onPlay.Connect([this] { ++finalCount; });
    }

    // Schedules the spot's colour as the rules do: the change is noted and handed on.
    void ShowColor(std::int32_t row, std::int32_t col, double time) {
        // A handle into the grid and not a copy: its fields can be assigned although the handle is
        // const, and the grid itself changes.
        const SpotState state = grid->At(row, col);
        state.isRevealed = true;
        state.showColor = true;
        state.showColorTime = time;
        // The grid is written first, so the change handed on by Commit refers to a spot that
        // already shows its colour. The same time goes into both.
        BoardChanges::Pending().NoteShown(grid->Index(row, col), time);
        BoardChanges::Commit(*grid);
    }

    // The placed effects' names, in the parent's order.
    std::vector<std::string> Placed() const {
        std::vector<std::string> names;
        for (const engine::Transform* child : parent->transform().children()) {
            // Copies waiting in the pool are children of the same parent but inactive, so the
            // active flag is what tells placed from pooled.
            if (child->gameObject().activeSelf()) {
                names.push_back(child->gameObject().name());
            }
        }
        return names;
    }

    static constexpr engine::Color kRed{1, 0, 0, 1};
    static constexpr engine::Color kBlue{0, 0, 1, 1};

    std::shared_ptr<SpotStateGrid> grid;
    GameObject* parent = nullptr;
    engine::FeedbackPlayer* continuous = nullptr;
    engine::FeedbackPlayer* final = nullptr;
    GameBoardVB* effects = nullptr;
    int continuousCount = 0;
    int finalCount = 0;
    engine::EventConnection continuousPlays;
    engine::EventConnection finalPlays;
};

// The cap is the frame time times 2000, rounded, with 40 as the floor: 1/30 s gives 66.7 and so
// 67, while 1/60 s gives 33.3 and so 40. Halves go to the even number: 0.02025 s is 40.5 and gives
// 40, 0.02075 s is 41.5 and gives 42. Zero, negative and NaN times fall back to 40, and a product
// too large for int stops at its maximum.
TEST(GameBoardVBCap, TwoThousandASecondAndAtLeastFortyAFrame) {
    struct Case {
        float frameTime;
        int cap;
    };
    const std::vector<Case> cases{
        {1.0f / 60.0f, 40},
        {1.0f / 30.0f, 67},
        {0.01f, 40},
        {0.05f, 100},
        {0.02025f, 40},
        {0.02075f, 42},
        {0, 40},
        {-1, 40},
        {std::numeric_limits<float>::quiet_NaN(), 40},
        {1e12f, std::numeric_limits<int>::max()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameBoardVB::EffectsCap(c.frameTime), c.cap) << c.frameTime;
    }
}

// No board is made, so the growth seen here needs no reveals.
TEST_F(GameBoardVBTest, ThePoolGrowsTenAFrameToAThousandWithOrWithoutReveals) {
    MakeEffects();
    Frame(kFrame60);
    EXPECT_EQ(effects->count(), 10);
    // Frames 2 to 99, ten copies each, bring the count to 990.
    for (int frame = 1; frame < 99; ++frame) {
        Frame(kFrame60);
    }
    EXPECT_EQ(effects->count(), 990);
    // The first of these two frames reaches 1000 and the second shows that growth stops there.
    Frame(kFrame60);
    Frame(kFrame60);
    EXPECT_EQ(effects->count(), GameBoardVB::MAX_EFFECTS);
    EXPECT_EQ(effects->pooledEffects(), 1000u);
    EXPECT_EQ(parent->transform().children().size(), 1000u);
    EXPECT_TRUE(Placed().empty()) << "pooled copies are inactive";
}

// The requests are made before the first frame, while nothing is pooled. Each of the ten copies
// allowed in that frame goes straight to a request, which leaves none for the eleventh.
TEST_F(GameBoardVBTest, OnAnEmptyPoolTheEleventhRequestOfAFrameIsLost) {
    MakeBoard(11, 1);
    for (std::int32_t c = 0; c < 11; ++c) {
        // Time 0 is already past, so the spot is due in the next frame.
        ShowColor(0, c, 0);
    }
    MakeEffects();
    Frame(kFrame60);
    EXPECT_EQ(effects->count(), 10);
    EXPECT_EQ(Placed().size(), 10u);
    EXPECT_EQ(effects->pooledEffects(), 0u) << "no background filling that frame";

    // With no new request, the ten copies made now all stay in the pool: the count rises to 20
    // while the placed effects remain 10.
    Frame(kFrame60);
    EXPECT_EQ(Placed().size(), 10u) << "the lost request stays marked";
    EXPECT_EQ(effects->count(), 20);
}

// 500 spots come due in one frame of 1/60 s, whose cap is 40. The pool is filled to 1000 first, so
// that the cap and not the pool is the limit.
TEST_F(GameBoardVBTest, AFloodGetsTheCapOfEffectsSpreadOverIt) {
    MakeBoard(25, 20);
    MakeEffects();
    for (int frame = 0; frame < 100; ++frame) {
        Frame(kFrame60);
    }
    ASSERT_EQ(effects->pooledEffects(), 1000u);
    for (std::int32_t r = 0; r < 20; ++r) {
        for (std::int32_t c = 0; c < 25; ++c) {
            ShowColor(r, c, 0);
        }
    }
    Frame(kFrame60);
    const std::vector<std::string> placed = Placed();
    EXPECT_EQ(placed.size(), 40u);
    std::set<std::string> rows;
    for (const std::string& name : placed) {
        // Names read "Burst (column, row)", so the text from the comma on stands for the row
        // alone. Taking the first 40 spots in board order would touch only 2 rows, 25 spots and
        // then 15.
        rows.insert(name.substr(name.find(", ")));
    }
    EXPECT_GT(rows.size(), 10u) << "not the first rows of the board";

    for (int frame = 0; frame < 5; ++frame) {
        Frame(kFrame60);
    }
    // Comparing the names, not just their number, also shows that the effects already placed stay
    // on their spots.
    EXPECT_EQ(Placed(), placed) << "the other 460 never get an effect";
}

TEST_F(GameBoardVBTest, PlacesAnEffectOnItsSpotWithTheSharedMaterialOfItsColour) {
    MakeBoard(10, 8);
    MakeEffects();
    Frame(kFrame60);
    // Drops whatever filling the pool has logged, so that the count of 12 below covers the three
    // reveals only.
    Calls().clear();
    ShowColor(7, 3, 0);
    ShowColor(0, 9, 0);
    ShowColor(1, 9, 0);
    Frame(kFrame60);

    std::vector<GameObject*> placed;
    for (const engine::Transform* child : parent->transform().children()) {
        if (child->gameObject().activeSelf()) {
            placed.push_back(&child->gameObject());
        }
    }
    ASSERT_EQ(placed.size(), 3u);
    // Looked up by name because the order in which the three spots are served is not part of the
    // check.
    GameObject* spot = *std::find_if(placed.begin(), placed.end(),
                                     [](GameObject* o) { return o->name() == "Burst (3, 7)"; });
    // Column 3 of 10 and row 7 of 8, on a board of 160 x 128 units centred on the origin.
    EXPECT_EQ(spot->transform().position(), (engine::Vector3{-80 + 3.5f * 16, 64 - 7.5f * 16, 0}));
    const auto red = effects->MaterialFor(kRed);
    const auto blue = effects->MaterialFor(kBlue);
    ASSERT_TRUE(red && blue);
    EXPECT_EQ(red->GetColor("_Color"), kRed);
    EXPECT_EQ(blue->GetColor("_Color"), kBlue);
    // Compares pointers, so an equal but separate material would fail.
    EXPECT_EQ(spot->GetComponent<engine::MeshRenderer>()->sharedMaterial, red);
    int blueOnes = 0;
    for (GameObject* o : placed) {
        blueOnes += o->GetComponent<engine::MeshRenderer>()->sharedMaterial == blue ? 1 : 0;
    }
    EXPECT_EQ(blueOnes, 2) << "one material a colour, shared";

    // Each effect is enabled first (still with the last spot's values), then given its
    // spot, its material and its state.
    ASSERT_EQ(Calls().size(), 12u);
    std::set<std::string> spots;
    // Each effect makes four entries in a row: enabled, data, material, state. Steps of four would
    // fall out of line if the calls of two effects were mixed.
    for (std::size_t at = 0; at < Calls().size(); at += 4) {
        EXPECT_EQ(Calls()[at], "Look enabled");
        // Searching backwards from position 0 is a test for the prefix. That prefix has 10
        // characters, so the cut in the next statement leaves "3,7".
        ASSERT_EQ(Calls()[at + 1].rfind("Look data ", 0), 0u) << Calls()[at + 1];
        spots.insert(Calls()[at + 1].substr(10));
        EXPECT_EQ(Calls()[at + 2], "Look material");
        EXPECT_EQ(Calls()[at + 3], "Look state shown");
    }
    EXPECT_EQ(spots, (std::set<std::string>{"3,7", "9,0", "9,1"}));

    // Returned, it is renamed, inactive and at the back of the pool.
    const std::size_t pooled = effects->pooledEffects();
    // Repool() hands out the function that returns the effect; the second pair of parentheses runs
    // it.
    spot->GetComponent<SpotColorView>()->Repool()();
    EXPECT_EQ(spot->name(), "pooled");
    EXPECT_FALSE(spot->activeSelf());
    EXPECT_EQ(effects->pooledEffects(), pooled + 1);
    // A second return must be ignored, or the same object would stand in the pool twice and could
    // be given to two spots.
    spot->GetComponent<SpotColorView>()->Repool()();
    EXPECT_EQ(effects->pooledEffects(), pooled + 1) << "returned once";
}

// The spot at row 0, column 0 is the empty one. The log has no material entry at all, not even one
// for null, while data and state still arrive.
TEST_F(GameBoardVBTest, AnEmptySpotGetsAnEffectWithoutAMaterial) {
    MakeBoard(2, 1);
    MakeEffects();
    Frame(kFrame60);
    Calls().clear();
    ShowColor(0, 0, 0);
    Frame(kFrame60);
    EXPECT_EQ(Placed(), (std::vector<std::string>{"Burst (0, 0)"}));
    EXPECT_EQ(Calls(), (Lines{"Look enabled", "Look data 0,0", "Look state shown"}));
    // Black is the colour of no spot on this board, and asking for it gives null.
    EXPECT_EQ(effects->MaterialFor({0, 0, 0, 1}), nullptr);
}

TEST_F(GameBoardVBTest, AColourAheadWaitsForItsTime) {
    MakeBoard(4, 1);
    MakeEffects();
    Frame(kFrame60);
    // Due 0.1 s from now; the frames below end 0.05, 0.09 and 0.11 s later, so only the third one
    // places the effect.
    ShowColor(0, 2, Vars::GameCurrentTime() + 0.1);
    Frame(0.05);
    EXPECT_TRUE(Placed().empty());
    EXPECT_TRUE(effects->pendingReveals());
    Frame(0.04);
    EXPECT_TRUE(Placed().empty());
    Frame(0.02);
    EXPECT_EQ(Placed(), (std::vector<std::string>{"Burst (2, 0)"}));
    EXPECT_FALSE(effects->pendingReveals());
}

// The last two cases lie on either side of the 1.5 s limit: a reveal pending for 1.4 s ends with
// the continuous feedback, one pending for 1.6 s with the final one instead. A reveal that is over
// in its first frame plays neither.
TEST_F(GameBoardVBTest, BoardWideFeedbacksFollowTheReveal) {
    struct Case {
        const char* name;
        double pendingFor;  // seconds from the first spots to the last
        int continuous;
        int final;
    };
    const std::vector<Case> cases{
        {"one spot, nothing pending", 0, 0, 0},
        {"pending 1.4 s", 1.4, 1, 0},
        {"pending 1.6 s", 1.6, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case uses the game that GoogleTest has already set up; the others start a
        // fresh one.
        if (&c != &cases.front()) {
            Restart();
        }
        MakeBoard(2, 1);
        MakeEffects();
        Frame(0.05);
        // Due in the next frame, the last spot `pendingFor` later.
        const double start = Vars::GameCurrentTime();
        ShowColor(0, 0, start);
        if (c.pendingFor > 0) {
            ShowColor(0, 1, start + c.pendingFor);
        }
        Frame(0.05);
        // The first wave sets the time of the last continuous feedback without playing it, so the
        // interval is counted from here.
        EXPECT_EQ(effects->lastContinuousRevealTime(), Vars::GameCurrentTime())
            << "the start is stamped";
        // 40 frames of 0.05 s make 2 s, enough for the spot due after 1.6 s.
        for (int frame = 0; frame < 40; ++frame) {
            Frame(0.05);
        }
        EXPECT_EQ(continuousCount, c.continuous);
        EXPECT_EQ(finalCount, c.final);
        EXPECT_EQ(effects->revealTimer(), 0.0f);
    }
}

TEST_F(GameBoardVBTest, WavesPlayTheContinuousFeedbackAtMostEveryIntervalAndSkipAbsentPlayers) {
    // Frames of 1/64 s, exact in binary: the interval of 0.04 s is passed every third frame.
    constexpr double kFrame64 = 1.0 / 64.0;
    MakeBoard(30, 1);
    MakeEffects();
    Frame(kFrame64);
    // One spot a frame for 29 frames, the last one far ahead.
    const double start = Vars::GameCurrentTime() + kFrame64;
    for (std::int32_t c = 0; c < 29; ++c) {
        ShowColor(0, c, start + c * kFrame64);
    }
    // Keeps the reveal pending through all the frames that follow, so it cannot end early.
    ShowColor(0, 29, start + 100);
    for (int frame = 0; frame < 29; ++frame) {
        Frame(kFrame64);
    }
    // The first frame stamps the start; of the 28 after it, every third plays.
    EXPECT_EQ(continuousCount, 9);
    EXPECT_EQ(finalCount, 0);

    // The last spot, pending for over 1.5 s, ends the reveal with the final feedback, whose
    // player is gone: the pass goes on.
    engine::DestroyImmediate(&final->gameObject());
    // These 100 frames add 1.5625 s, which alone takes the timer past the limit.
    for (int frame = 0; frame < 100; ++frame) {
        Frame(kFrame64);
    }
    EXPECT_GT(effects->revealTimer(), 1.5f);
    // Scheduling the same spot again with time 0 replaces its distant time and makes it due at
    // once.
    ShowColor(0, 29, 0);
    Frame(kFrame64);
    EXPECT_EQ(effects->revealTimer(), 0.0f);
    // Still 9: the last wave chose the final feedback, and with its player absent the continuous
    // one does not step in.
    EXPECT_EQ(continuousCount, 9);
    EXPECT_FALSE(effects->pendingReveals());
}

// In both cases nothing is created, no stray child is left under the parent, and the error appears
// once in five frames, not once a frame. Restart clears the console, so the count holds for each
// case alone.
TEST_F(GameBoardVBTest, ATemplateThatCannotReturnMakesNoEffects) {
    struct Case {
        const char* name;
        bool withTemplate;
        const char* error;
    };
    const std::vector<Case> cases{{"no IPooledEffect", true, GameBoardVB::kNoPooledEffect},
                                  {"no template", false, GameBoardVB::kNoTemplate}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != &cases.front()) {
            Restart();
        }
        MakeBoard(3, 1);
        MakeEffects(false);
        if (!c.withTemplate) {
            effects->revealEffect = {};
        }
        ShowColor(0, 1, 0);
        for (int frame = 0; frame < 5; ++frame) {
            Frame(kFrame60);
        }
        EXPECT_EQ(effects->count(), 0);
        EXPECT_TRUE(parent->transform().children().empty());
        EXPECT_EQ(console->Count(engine::LogLevel::Error), 1);
        EXPECT_EQ(console->Lines().back().message, c.error);
    }
}

// The first frame runs with no board at all. After that the board is 4 x 2 while the states are 3
// x 2, and the pass leaves the request alone.
TEST_F(GameBoardVBTest, WithoutABoardOrWithStatesOfAnotherSizeThePassDoesNothing) {
    MakeEffects();
    Frame(kFrame60);
    MakeBoard(4, 2);
    ShowColor(0, 1, 0);
    Vars::SetSpotStates(std::make_shared<SpotStateGrid>(3, 2));
    Frame(kFrame60);
    EXPECT_TRUE(Placed().empty());
    // With the matching grid back, the waiting request is served in the next frame, so the skipped
    // pass has not used it up.
    Vars::SetSpotStates(grid);
    Frame(kFrame60);
    EXPECT_EQ(Placed(), (std::vector<std::string>{"Burst (1, 0)"}));
}

}  // namespace
