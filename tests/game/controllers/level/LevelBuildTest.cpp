/*
 * Builds levels from small letter pictures and checks what a build leaves behind: board, palette,
 * spot states, start spot, first colour, saved progress, events and log lines. A test puts a
 * picture into the in-memory resources and, where it matters, a start into the data store, then
 * calls Build and reads the result back through Vars and the store. All of these, like the random
 * generator and BoardController's lists, are shared state that outlives a single build, so the
 * cases set what they depend on before each build.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "LevelContentTest.h"
#include "LevelPictures.h"
#include "RulesTestSupport.h"
#include "engine/analytics/Analytics.h"
#include "engine/analytics/TestAnalyticsClient.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/services/MemoryResources.h"
#include "game/controllers/BoardController.h"
#include "game/controllers/GameController.h"
#include "game/controllers/SpotRevealTracker.h"
#include "game/controllers/level/LevelController.h"
#include "game/controllers/time/TimeCoroutineRunner.h"
#include "game/model/Highlight.h"
#include "game/model/LevelDataPaths.h"
#include "game/model/RuntimeGameDataPaths.h"
#include "game/model/Vars.h"
#include "game/views/GameScreen.h"
#include "skeinworks/client/data/DataStore.h"

namespace {

using LevelTesting::ColorOf;
using LevelTesting::ColorsOf;
using LevelTesting::Picture;
using Line = engine::MemoryConsole::Line;
using Spot = std::pair<int, int>;  // row, column

Skein::DataStore& Store() {
    return Skein::DataStore::Instance();
}

// The game scene of a level in play: the content of LevelContentTest, its pictures in the
// resources, a level flow and a level controller, in game mode. The level flow's first frame
// has run before any picture was given (its own build failed and its lines are cleared), so
// only the builds a test asks for happen.
class LevelBuild : public LevelTesting::LevelContentTest {
protected:
    // Resources and analytics are installed before the two controllers are created, and the mode
    // is set before the first frame. The console and the recorded calls are cleared last, which
    // lets tests compare complete lists with what their own builds produced.
    void SetUp() override {
        LevelContentTest::SetUp();
        engine::Services::SetResources(resources);
        engine::Analytics::SetClient(analytics);
        Rules::StartRules();
        Vars::SetMode(GameScreen::kGame);
        engine::GameObject::Create("flow")->AddComponent<GameController>();
        levels = &AddController();
        Frame();
        console->Clear();
        analytics->ClearCalls();
    }
    void TearDown() override {
        // The event is static, so a handler that a test leaves behind would otherwise be called by
        // the builds of later tests.
        LevelController::OnLevelLoaded.Clear();
        LevelContentTest::TearDown();
        Rules::EndRules();
    }

    // The picture of a level of LevelContentTest ("level_01" for level 1, ...).
    void SetPicture(const std::vector<std::string>& rows, int level = 1) {
        // The name has a fixed zero in front of the number, so it fits levels 1 to 9 only. An
        // image added under the same name again takes the place of the earlier one, which the
        // tests use to change pictures between builds.
        resources->AddImage("Levels/level_0" + std::to_string(level), Picture(rows));
    }
    // Here x is the column and y the row, the reverse of Spot, which is row first: SetStart(3, 2)
    // asks for Spot{2, 3}. Tests pass 0, 0 to get a random start.
    void SetStart(int x, int y, int level = 1) {
        const std::string row = "content.levels." + std::to_string(level) + ".";
        Store().Set(row + "xStart", std::to_string(x));
        Store().Set(row + "yStart", std::to_string(y));
    }
    // LoadLevelData takes no argument and reads the level from Vars::Level, so that has to be set
    // first.
    void Build(int level = 1) {
        Vars::Level = level;
        levels->LoadLevelData();
    }

    // These helpers ask Vars anew on each call because a build puts new objects in place. A
    // reference got from SpotAt should not be kept across a build.
    static const SpotData& SpotAt(int row, int col) { return Vars::Board()->At(row, col); }
    static SpotState State(int row, int col) { return Vars::SpotStates()->At(row, col); }
    // Needs a selected spot, so call it only after a build that succeeded.
    static Spot Start() {
        const auto spot = Vars::SelectedSpot();
        return {spot->row, spot->col};
    }
    static int ShownCount() {
        int shown = 0;
        for (const SpotState& state : *Vars::SpotStates()) {
            shown += state.showColor ? 1 : 0;
        }
        return shown;
    }
    // The flat index of the first random pick after seeding with `seed`.
    static Spot FirstPick(std::uint32_t seed, int width, int height) {
        // The index counts row by row: with a width of 4, index 7 is row 1, column 3. This seeds
        // and advances the one global generator, so a caller that wants Build to make the same
        // pick must seed it again afterwards.
        engine::Random::InitState(seed);
        const int index = engine::Random::Range(0, width * height);
        return {index / width, index % width};
    }
    // The start is shown from game time 0, its 3x3 block uncovered and nothing else.
    static void ExpectShownStart(Spot start) {
        const auto& grid = *Vars::SpotStates();
        for (int r = 0; r < grid.Height(); ++r) {
            for (int c = 0; c < grid.Width(); ++c) {
                const bool isStart = Spot{r, c} == start;
                // The block is cut off at the edges of the board: a start in the last row and last
                // column uncovers four spots instead of nine. Uncovered and shown are separate
                // states, and the neighbours get only the first.
                const bool inBlock =
                    std::abs(r - start.first) <= 1 && std::abs(c - start.second) <= 1;
                EXPECT_EQ(State(r, c).showColor, isStart) << r << "," << c;
                EXPECT_EQ(State(r, c).isRevealed, inBlock) << r << "," << c;
            }
        }
        EXPECT_EQ(State(start.first, start.second).showColorTime, 0.0);
    }

    // A test may put a fresh object here, but must then also hand it to Services, or the builds go
    // on reading the old one.
    std::shared_ptr<engine::MemoryResources> resources =
        std::make_shared<engine::MemoryResources>();
    std::shared_ptr<engine::TestAnalyticsClient> analytics =
        std::make_shared<engine::TestAnalyticsClient>();
    // Borrowed from the scene; set in SetUp.
    LevelController* levels = nullptr;
};

TEST_F(LevelBuild, APictureBecomesABoardOfOneSpotPerPixelWithRowZeroAtTheTop) {
    SetPicture({"rgb", "y.t"});
    Build();

    EXPECT_EQ(Vars::matrixXSize, 3);
    EXPECT_EQ(Vars::matrixYSize, 2);
    const std::vector<std::string> expected = {"rgb", "y.t"};
    ASSERT_EQ(Vars::Board()->Height(), 2);
    for (int r = 0; r < 2; ++r) {
        ASSERT_EQ(Vars::Board()->Width(), 3);
        for (int c = 0; c < 3; ++c) {
            const char symbol = expected[r][c];
            EXPECT_EQ(SpotAt(r, c).color, ColorOf(symbol)) << r << "," << c;
            EXPECT_EQ(SpotAt(r, c).isEmpty, symbol == '.') << r << "," << c;
            // Each spot also carries its own position, which must agree with its place in the
            // grid.
            EXPECT_EQ(std::make_pair(SpotAt(r, c).row, SpotAt(r, c).col), std::make_pair(r, c));
        }
    }
    EXPECT_EQ(*Vars::colorsList(), ColorsOf("trygb")) << "sorted, transparent black included";
    EXPECT_EQ(Store().Get<int>(LevelDataPaths::LEVEL_PROGRESS_ID), 1);
    // The whole console is compared, so a successful build logs these two lines and nothing else.
    // The start printed here, 3 and 2, lies outside a picture 3 wide and 2 high, so the build
    // picks a random one and this test makes no check on it.
    EXPECT_EQ(
        console->Lines(),
        (std::vector<Line>{{engine::LogLevel::Info, "Successfully loaded level_01 from Resources."},
                           {engine::LogLevel::Info,
                            "Level Data:\nLevel Number: 1\nLevel Name: First Light\n"
                            "Level Difficulty: easy\nLevel Filename: level_01\n"
                            "Level Xstart: 3\nLevel Ystart: 2\n"}}));
}

TEST_F(LevelBuild, EveryBuildReplacesTheBoardPaletteAndStatesWithNewObjects) {
    SetPicture({"rgb", "gbr"});
    Build();
    // Holding the old board and palette keeps their memory in use, so the new objects can't get
    // the same addresses and the comparisons below really tell old from new.
    const auto board = Vars::Board();
    const auto palette = Vars::colorsList();
    // The address of a field stands for its state object. If two spots shared one state, the set
    // would hold fewer than the six addresses of this 3 by 2 board.
    std::set<const double*> states;
    for (const SpotState& state : *Vars::SpotStates()) {
        states.insert(&state.showColorTime);
    }
    EXPECT_EQ(states.size(), 6u) << "one state object per spot";

    Build();
    EXPECT_NE(Vars::Board(), board);
    EXPECT_NE(Vars::colorsList(), palette);
    for (const SpotState& state : *Vars::SpotStates()) {
        EXPECT_FALSE(states.contains(&state.showColorTime)) << "a state of the previous level";
    }
}

TEST_F(LevelBuild, AFixedStartInsideTheBoardIsTakenOtherwiseTheStartIsRandom) {
    SetPicture({"rgby", "gbyr", "byrg"});
    struct Case {
        int xStart;
        int yStart;
        bool fixed;
    };
    // The board is 4 wide and 3 high, so a fixed x runs from 1 to 3 and a fixed y from 1 to 2. {3,
    // 2} is the last pair inside; {3, 3} and {4, 1} are one past the bottom and the right edge. A
    // 0 in either place means no fixed start, even though row 0 and column 0 exist on the board.
    const std::vector<Case> cases = {
        {2, 1, true},  {3, 2, true},  {1, 1, true},  {3, 3, false},  {4, 1, false},
        {0, 1, false}, {1, 0, false}, {0, 0, false}, {-1, 1, false},
    };
    for (const Case& c : cases) {
        SetStart(c.xStart, c.yStart);
        for (std::uint32_t seed : {3u, 17u, 40u}) {
            // Each pixel has a colour and nothing is shown yet, so the very first random pick is
            // accepted and FirstPick can foretell it.
            const Spot expected = c.fixed ? Spot{c.yStart, c.xStart} : FirstPick(seed, 4, 3);
            // FirstPick has already drawn from the generator, so it is seeded again to let the
            // build see the same sequence.
            engine::Random::InitState(seed);
            Build();
            EXPECT_EQ(Start(), expected) << c.xStart << "," << c.yStart << " seed " << seed;
            ExpectShownStart(expected);
        }
    }
}

TEST_F(LevelBuild, TheStartAvoidsEmptyAndShownSpotsAndFallsBackUniformly) {
    // Three coloured spots out of 64, one already shown: ten picks mostly miss the other
    // two, and so does the eleventh.
    std::vector<std::string> rows(8, "........");
    rows[2][5] = 'r';
    rows[6][1] = 'g';
    rows[4][4] = 'b';
    SetPicture(rows);
    SetStart(0, 0);
    Build();
    std::map<Spot, int> starts;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        // SetRandomSpotToCorrect marks the spot it returns as shown. With one grid kept for all
        // seeds, both free spots would be used up after a few rounds, so each seed gets a new grid
        // with only the blue spot shown.
        Vars::SetSpotStates(std::make_shared<SpotStateGrid>(8, 8));
        State(4, 4).showColor = true;
        engine::Random::InitState(seed);
        const SpotData spot = levels->SetRandomSpotToCorrect();
        ++starts[{spot.row, spot.col}];
        EXPECT_TRUE(State(spot.row, spot.col).showColor);
    }
    EXPECT_EQ(starts.size(), 2u) << "only the coloured spots not shown yet";
    // A pick hits one of the two free spots with a chance of 2 in 64, so about seven seeds in ten
    // miss with all their picks and come to the fallback. If that took the same spot each time,
    // the other would get only about 45 of the 300 starts; an even choice gives each about 150.
    // The bound of 105 lies between the two with room for chance.
    EXPECT_GT(starts[Spot(2, 5)], 105);
    EXPECT_GT(starts[Spot(6, 1)], 105);

    // A fixed start on an empty pixel gives way too.
    SetStart(1, 1);
    Build();
    EXPECT_FALSE(SpotAt(Start().first, Start().second).isEmpty);
}

// With no colour to find, no pick is good enough, yet the build must still end with a start. The
// loop below draws eleven numbers from the same seed to learn the last one: on this board 4 wide,
// an index of 6 means row 1, column 2. The palette holds one colour only, so the selected index is
// 0.
TEST_F(LevelBuild, ABoardWithoutColouredSpotsStartsOnTheEleventhPick) {
    SetPicture({"....", "...."});
    SetStart(0, 0);
    for (std::uint32_t seed : {5u, 6u}) {
        engine::Random::InitState(seed);
        int index = 0;
        for (int pick = 0; pick < 11; ++pick) {
            index = engine::Random::Range(0, 8);
        }
        engine::Random::InitState(seed);
        Build();
        EXPECT_EQ(Start(), Spot(index / 4, index % 4)) << seed;
        ExpectShownStart(Start());
        EXPECT_EQ(Vars::colorPickerColorIndex, 0);
        EXPECT_EQ(Vars::colorSelected(), ColorOf('.'));
    }
}

TEST_F(LevelBuild, TheFirstColourIsTheMostFrequentAroundTheStart) {
    struct Case {
        std::vector<std::string> picture;
        Spot start;
        char selected;
        const char* why;
    };
    // In the first picture r and b count four each, and r comes earlier in the palette. In the
    // second the centre makes it five b to four r; without it the tie would go to r. The third has
    // five g on the whole board, but the block around the corner holds three b and one r. The
    // fourth has eight b in all, but the block at the edge holds three r, two b and one g.
    const std::vector<Case> cases = {
        {{"rbr", "bgb", "rbr"}, {1, 1}, 'r', "four each: the earlier palette colour"},
        {{"rbr", "bbb", "rbr"}, {1, 1}, 'b', "the start spot itself counts"},
        {{"ggg", "gbb", "gbr"}, {2, 2}, 'b', "a corner start counts its 2x2 block only"},
        {{"bbrr", "bbgr", "bbbb"}, {1, 3}, 'r', "an edge start counts its 3x2 block only"},
    };
    for (const Case& c : cases) {
        SetPicture(c.picture);
        SetStart(c.start.second, c.start.first);
        Build();
        ASSERT_EQ(Start(), c.start) << c.why;
        const auto& palette = *Vars::colorsList();
        const auto index =
            std::find(palette.begin(), palette.end(), ColorOf(c.selected)) - palette.begin();
        EXPECT_EQ(Vars::colorPickerColorIndex, index) << c.why;
        EXPECT_EQ(Vars::colorSelected(), ColorOf(c.selected)) << c.why;
    }
}

// Every store write and event of a build, in order, with the analytics events between them.
// Writes of one path in a row are noted once: how often the rules store the grid while they
// work is theirs to decide.
class BuildLog {
public:
    // Listens to each path a build writes and to the level event. The analytics calls have no
    // listener and are picked up by Note, counting from the first recorded call, so clear the
    // client before making a log or older events will appear in it.
    BuildLog(const engine::TestAnalyticsClient& analytics) : analytics_(analytics) {
        for (const char* path :
             {RuntimeGameDataPaths::COLOR_LIST, RuntimeGameDataPaths::BOARD,
              RuntimeGameDataPaths::SPOT_STATES, RuntimeGameDataPaths::START_TIME,
              RuntimeGameDataPaths::SELECTED_SPOT, RuntimeGameDataPaths::HIGHLIGHTS,
              LevelDataPaths::LEVEL_PROGRESS, LevelDataPaths::LEVEL_PROGRESS_ID}) {
            const std::string name = path;
            Store().AddListener(
                path, Skein::Callback<>::Wrap([this, name] { Note(name); }, &owner_), false);
        }
        // This path gets a listener of its own because the path alone would not tell its two
        // writes apart: a build first selects transparent black, then the colour it has worked
        // out.
        Store().AddListener(RuntimeGameDataPaths::COLOR_SELECTED,
                            Skein::Callback<>::Wrap(
                                [this] {
                                    const bool black = Vars::colorSelected() == ColorOf('.');
                                    Note(std::string("selected ") + (black ? "black" : "colour"));
                                },
                                &owner_),
                            false);
        handle_ = LevelController::OnLevelLoaded.Add([this](engine::Vector2 offset) {
            Note("loaded " + std::to_string(offset.x) + " " + std::to_string(offset.y));
        });
    }
    // The handler holds a pointer to this object and the event is static, so it has to go before
    // the object does.
    ~BuildLog() { LevelController::OnLevelLoaded.Remove(handle_); }

    std::vector<std::string> Take() {
        // The empty note adds no line of its own; it collects the analytics events sent after the
        // last store write, which would otherwise be missing from the end. The lines are moved
        // out, so take them once per log.
        Note({});
        return std::move(lines_);
    }

private:
    // Events sent since the previous note are added before the new line, which keeps both kinds in
    // the order they happened. An event is cut at its parameters: "LogEvent level_start [...]"
    // becomes "LogEvent level_start", and one without " [" stays whole. Only notes are merged with
    // an equal line before them; an event in between makes the same path appear again.
    void Note(const std::string& line) {
        const auto calls = analytics_.Calls();
        for (; seen_ < calls.size(); ++seen_) {
            lines_.push_back(calls[seen_].substr(0, calls[seen_].find(" [")));
        }
        if (!line.empty() && (lines_.empty() || lines_.back() != line)) {
            lines_.push_back(line);
        }
    }

    const engine::TestAnalyticsClient& analytics_;
    const LevelTesting::ListenerScope owner_;
    engine::EventHandle handle_;
    std::vector<std::string> lines_;
    std::size_t seen_ = 0;
};

TEST_F(LevelBuild, TheBoardIsPublishedThenAnnouncedThenStartedThenItsProgressRestoredOrCleared) {
    SetPicture({"rgbyr", "gbyrg", "byrgb"});
    SetStart(3, 2);
    // The part common to both cases. The spot states appear three times because other writes lie
    // between, so those are three separate steps. The offset shows six decimals because
    // std::to_string prints them.
    const std::vector<std::string> published = {
        "game.color_list",           "game.board",
        "game.spot_states",          "game.start_time",
        "game.spot_states",          "game.selected_spot",
        "game.highlights",           "selected black",
        "selected colour",           "game.spot_states",
        "loaded 0.500000 -0.500000", "LogEvent level_start"};
    struct Case {
        int savedLevel;
        std::vector<std::string> progress;
    };
    // Progress saved for level 2 is cleared when level 1 is built, which writes the progress path.
    // Progress of level 1 itself is replayed, which changes the spot states and leaves the text
    // alone. The id is written last in both cases, after the old one has been compared.
    const std::vector<Case> cases = {
        {2, {"game.level_progress", "game.level_progress_id"}},
        {1, {"game.spot_states", "game.level_progress_id"}},
    };
    for (const Case& c : cases) {
        Store().Set(LevelDataPaths::LEVEL_PROGRESS, std::string("0,0"));
        Store().Set(LevelDataPaths::LEVEL_PROGRESS_ID, c.savedLevel);
        analytics->ClearCalls();
        BuildLog log(*analytics);
        Build();
        std::vector<std::string> expected = published;
        expected.insert(expected.end(), c.progress.begin(), c.progress.end());
        EXPECT_EQ(log.Take(), expected) << "saved level " << c.savedLevel;
    }
}

TEST_F(LevelBuild, TheSavedProgressIsReplayedOnlyForTheLevelItWasSavedFor) {
    SetPicture({"rgby", "gbyr", "byrg"}, 1);
    SetPicture({"rgby", "gbyr", "byrg"}, 2);
    SetStart(3, 2, 1);
    SetStart(3, 2, 2);
    struct Case {
        int savedLevel;
        int level;
        bool replayed;
    };
    // One match, a mismatch in each direction, and 0, which belongs to no level built here. The id
    // must be the built level afterwards in all four.
    const std::vector<Case> cases = {{1, 1, true}, {2, 1, false}, {1, 2, false}, {0, 1, false}};
    for (const Case& c : cases) {
        Store().Set(LevelDataPaths::LEVEL_PROGRESS_ID, c.savedLevel);
        Store().Set(LevelDataPaths::LEVEL_PROGRESS, std::string("0,0"));
        Build(c.level);
        EXPECT_EQ(State(0, 0).showColor, c.replayed) << c.savedLevel << " " << c.level;
        EXPECT_EQ(Store().Get<std::string>(LevelDataPaths::LEVEL_PROGRESS),
                  c.replayed ? "0,0" : "");
        // The list is flat, two numbers to a click: {0, 0} is the one spot at row 0, column 0, not
        // two spots.
        EXPECT_EQ(BoardController::clickedSpots,
                  (c.replayed ? std::vector<std::int32_t>{0, 0} : std::vector<std::int32_t>{}));
        EXPECT_EQ(Store().Get<int>(LevelDataPaths::LEVEL_PROGRESS_ID), c.level);
        Frame();
    }
}

TEST_F(LevelBuild, AFailedBuildChangesNothingButTheEntryInPlay) {
    // A picture of nullopt is never added to the resources, while an empty RgbaImage is found
    // there but has no pixels. The lines are the complete console output expected from the build.
    struct Case {
        const char* what;
        std::optional<engine::RgbaImage> picture;
        const char* mode;
        std::vector<Line> lines;
    };
    const std::vector<Case> cases = {
        {"missing picture",
         std::nullopt,
         GameScreen::kGame,
         {{engine::LogLevel::Error, "Failed to load level_01 from Resources."},
          {engine::LogLevel::Error, "Failed to load level data."}}},
        {"picture without pixels",
         engine::RgbaImage{},
         GameScreen::kGame,
         {{engine::LogLevel::Error, "The level picture level_01 has no pixels."},
          {engine::LogLevel::Error, "Failed to load level data."}}},
        {"not in game mode",
         Picture({"rg"}),
         "pause",
         {{engine::LogLevel::Info, "Successfully loaded level_01 from Resources."}}},
    };
    for (const Case& c : cases) {
        // New resources for each case, or a picture added by an earlier case would still be found
        // by a later one.
        resources = std::make_shared<engine::MemoryResources>();
        engine::Services::SetResources(resources);
        if (c.picture) {
            resources->AddImage("Levels/level_01", *c.picture);
        }
        Vars::SetMode(c.mode);
        // Recognisable objects are put in place, and the checks compare pointers, so even an equal
        // copy would count as a change. The saved id 7 differs from the level built, so a build
        // that got as far as the progress would clear "1,1" and store 1.
        const auto board = std::make_shared<BoardState>();
        const auto grid = std::make_shared<SpotStateGrid>(1, 1);
        const auto palette = std::make_shared<std::vector<engine::Color>>(ColorsOf("w"));
        Vars::SetBoard(board);
        Vars::SetSpotStates(grid);
        Vars::SetColorsList(palette);
        Store().Set(LevelDataPaths::LEVEL_PROGRESS_ID, 7);
        Store().Set(LevelDataPaths::LEVEL_PROGRESS, std::string("1,1"));
        // The entry of level 3 is set first so that the change to level_01 can be seen. The entry
        // is looked up before the picture is loaded and the mode is checked, so it is the one
        // thing that changes in all three cases.
        Vars::SetLevelInfo(LevelCatalogue::LoadLevelInfo(3));
        int announced = 0;
        const auto handle =
            LevelController::OnLevelLoaded.Add([&](engine::Vector2) { ++announced; });
        console->Clear();
        analytics->ClearCalls();

        Build();

        EXPECT_EQ(console->Lines(), c.lines) << c.what;
        EXPECT_EQ(Vars::Board(), board) << c.what;
        EXPECT_EQ(Vars::SpotStates(), grid) << c.what;
        EXPECT_EQ(Vars::colorsList(), palette) << c.what;
        EXPECT_EQ(Store().Get<int>(LevelDataPaths::LEVEL_PROGRESS_ID), 7) << c.what;
        EXPECT_EQ(Store().Get<std::string>(LevelDataPaths::LEVEL_PROGRESS), "1,1") << c.what;
        EXPECT_EQ(Vars::mode(), c.mode) << c.what;
        EXPECT_EQ(announced, 0) << c.what;
        EXPECT_TRUE(analytics->Calls().empty()) << c.what;
        EXPECT_EQ(Vars::LevelInfo()->Filename, "level_01") << c.what << ": the entry is updated";
        // The handler refers to the local counter, so it must be removed before this round ends.
        LevelController::OnLevelLoaded.Remove(handle);
    }
}

TEST_F(LevelBuild, TheStartOutlinesAreTimedFromTheNewLevelsStart) {
    SetPicture({"rgb", "gbr", "brg"});
    SetStart(1, 1);
    // Time passes before each build, yet the expected list is the same in both rounds. Times
    // counted from the start of the scene, or carried over from the previous level, would differ
    // from it.
    for (double wait : {8.0, 30.0}) {
        Frame(wait);
        Build();
        EXPECT_EQ(Vars::GameStartTime(), engine::Time::time());
        EXPECT_EQ(Vars::GameCurrentTime(), 0.0);
        const auto highlights =
            Store().Get<std::shared_ptr<std::vector<Highlight>>>(RuntimeGameDataPaths::HIGHLIGHTS);
        std::vector<Highlight> expected;
        double time = 0;
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                if (r != 1 || c != 1) {
                    expected.push_back({r, c, time});
                    // The eight neighbours follow row by row with the start left out, at 0, 0.1
                    // and so on up to 0.7. The step is the float 0.1f widened to double and added
                    // up one at a time: the times are compared for equality, and the double 0.1
                    // would give slightly different sums.
                    time += static_cast<double>(0.1f);
                }
            }
        }
        EXPECT_EQ(*highlights, expected) << "after " << wait << " s";
        EXPECT_EQ(State(1, 1).showColorTime, 0.0);
    }
}

TEST_F(LevelBuild, APictureOfMoreColoursThanTheBoardDrawsStillBuildsWithOneWarning) {
    SetStart(0, 0);
    // The last count without a warning and the first with one. The palette and the board keep all
    // 257 colours; only the drawing is limited.
    for (int colours : {256, 257}) {
        resources->AddImage("Levels/level_01", LevelTesting::ManyColors(colours));
        console->Clear();
        Build();
        EXPECT_EQ(Vars::colorsList()->size(), static_cast<std::size_t>(colours));
        EXPECT_EQ(Vars::Board()->Width(), colours);
        EXPECT_EQ(Store().Get<int>(LevelDataPaths::LEVEL_PROGRESS_ID), 1);
        std::vector<std::string> warnings;
        for (const Line& line : console->Lines()) {
            // Errors are gathered along with warnings, so an unexpected error fails the test as
            // well.
            if (line.level != engine::LogLevel::Info) {
                warnings.push_back(line.message);
            }
        }
        if (colours == 256) {
            EXPECT_TRUE(warnings.empty());
        } else {
            EXPECT_EQ(warnings, std::vector<std::string>{
                                    "Level 1 (picture \"level_01\") has 257 colours; a board "
                                    "draws 256, the others in its first colour."});
        }
    }
}

TEST_F(LevelBuild, ANewBoardEndsTheRevealsOfThePreviousOne) {
    // A region larger than one frame's reveal budget is still flooding when the level is
    // built again.
    SetPicture(std::vector<std::string>(80, std::string(80, 'r')));
    SetStart(3, 2);
    Build();
    // Row 3, column 4 touches the start at row 2, column 3. The picture is one red region of 80 x
    // 80 = 6400 spots, so the guess is right and starts a flood; the next check makes sure it is
    // still under way, or the rest would prove nothing.
    ASSERT_EQ(BoardController::GuessSpot(3, 4), GuessResult::Correct);
    ASSERT_FALSE(BoardController::currentReveals.empty());
    // No level has the id 0, so the next build clears the progress. With the id left at 1, it
    // would replay the guess and start a flood of its own.
    Store().Set(LevelDataPaths::LEVEL_PROGRESS_ID, 0);

    Build();
    EXPECT_TRUE(BoardController::currentReveals.empty());
    // A reveal that had survived the build would go on in these frames and show more spots on the
    // new grid.
    for (int frame = 0; frame < 5; ++frame) {
        Frame();
    }
    EXPECT_EQ(ShownCount(), 1) << "only the new start spot";
}

}  // namespace
