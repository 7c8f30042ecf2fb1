/*
 * Plays guesses on small boards drawn as letters and checks the result, the flood of colour a
 * correct guess starts, and what follows from it: progress, analytics, the tutorial and the win.
 * GuessSpot tells Invalid, Incorrect and Correct apart; a correct guess then spreads over touching
 * spots of the same colour in waves, and each wave has its own showColorTime. A flood too large
 * for one frame is continued in later ones, which the tests advance with Frame. The reveals, the
 * saved guesses and the event lists are static, so consecutive guesses in a test work on the same
 * state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "RulesTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/controllers/GameController.h"

namespace {

using Rules::RulesTest;

// The wave intervals with the single-precision constants widened to double.
constexpr double kFirstShrinking = 0.18400000035762787;
// Added to each gap unshrunk, so the gaps fall from 0.2 s towards 0.016 s without reaching zero.
constexpr double kMinimum = 0.01600000075995922;
// Applied once per wave to the shrinking part of the gap: 0.184, 0.1656, 0.14904 and so on.
constexpr double kReduction = 0.8999999761581421;

class Guesses : public RulesTest {};

// The board has rows 0 to 1 and columns 0 to 2, so 2 and 3 are the first indices outside. Inside
// it a spot is refused when it is empty, still covered or already showing its colour, even though
// red is selected and both (1, 0) and (1, 1) are red.
TEST_F(Guesses, PositionsAndSpotsThatCannotBeGuessedAreInvalid) {
    Build({"rg.", "rrb"});
    Select('r');
    State(0, 0).isRevealed = true;
    State(0, 2).isRevealed = true;  // empty
    State(1, 0).isRevealed = true;
    State(1, 0).showColor = true;
    State(1, 0).showColorTime = -1;  // shown already
    struct Case {
        int row;
        int col;
        GuessResult expected;
    };
    for (const Case& c : std::vector<Case>{{-1, 0, GuessResult::Invalid},
                                           {0, -1, GuessResult::Invalid},
                                           {2, 0, GuessResult::Invalid},
                                           {0, 3, GuessResult::Invalid},
                                           {0, 2, GuessResult::Invalid},
                                           {1, 1, GuessResult::Invalid},
                                           {1, 0, GuessResult::Invalid}}) {
        EXPECT_EQ(BoardController::GuessSpot(c.row, c.col), c.expected) << c.row << "," << c.col;
    }
    // A refused guess must leave no trace: no reveal is queued and the covered spot stays covered.
    EXPECT_TRUE(BoardController::currentReveals.empty());
    EXPECT_FALSE(State(1, 1).isRevealed);
}

// The missing board must be noticed before the position is used, for (0, 0) as well as for (-1,
// 5), and neither the progress nor the tutorial may move.
TEST_F(Guesses, BeforeABoardIsBuiltEveryGuessIsInvalid) {
    Vars::SetCurrentTutorialStep(TutorialSteps::clickspot);
    for (const auto& [row, col] : {std::pair{0, 0}, std::pair{-1, 5}}) {
        EXPECT_EQ(BoardController::GuessSpot(row, col), GuessResult::Invalid);
    }
    EXPECT_TRUE(BoardController::clickedSpots.empty());
    EXPECT_EQ(Vars::CurrentTutorialStep(), TutorialSteps::clickspot);
}

TEST_F(Guesses, AWrongColourChangesNothingAndAScheduledColourCanStillBeGuessed) {
    Build({"rr", "rr"});
    UncoverAll();
    Select('g');
    EXPECT_EQ(BoardController::GuessSpot(0, 0), GuessResult::Incorrect);
    EXPECT_FALSE(State(0, 0).showColor);
    EXPECT_TRUE(Vars::SpotStates() != nullptr);

    Select('r');
    // A colour whose time equals the current time still counts as not shown, so the spot can be
    // guessed; a time in the past would make the guess Invalid.
    State(1, 1).showColor = true;
    State(1, 1).showColorTime = Vars::GameCurrentTime();  // due exactly now
    EXPECT_EQ(BoardController::GuessSpot(1, 1), GuessResult::Correct);
}

TEST_F(Guesses, ALoneSpotIsColouredAtOnceAndTrackedForItsTail) {
    Build({"gggg", "grgg", "gggg"});
    State(1, 1).isRevealed = true;
    Select('r');
    std::vector<std::string> events;
    SpotRevealTracker::SpotRevealedStarted.Add([&] { events.push_back("started"); });
    SpotRevealTracker::SpotRevealedComplete.Add([&] { events.push_back("complete"); });
    // Game time is moved on first, so a showColorTime left at 0 could not pass for s.
    Frame(0.5);
    const double s = Vars::GameCurrentTime();
    ASSERT_EQ(BoardController::GuessSpot(1, 1), GuessResult::Correct);
    EXPECT_TRUE(State(1, 1).showColor);
    EXPECT_EQ(State(1, 1).showColorTime, s);
    // The coloured spot uncovers the 3 x 3 block around it. Column 3 is two columns away and stays
    // covered.
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_TRUE(State(r, c).isRevealed) << r << "," << c;
        }
    }
    EXPECT_FALSE(State(1, 3).isRevealed);
    EXPECT_TRUE(BoardController::currentReveals.empty()) << "the flood ended within the guess";
    EXPECT_EQ(events, std::vector<std::string>{"started"});
    // The tail runs 0.6 s beyond the first wave that finds nothing, here at 0.2 s, so it ends at
    // 0.8 s: 0.7 s is too early and 0.9 s is past it.
    Frame(0.7);
    EXPECT_EQ(events, std::vector<std::string>{"started"}) << "tracked for 0.8 s";
    Frame(0.2);
    EXPECT_EQ(events, (std::vector<std::string>{"started", "complete"}));
}

// Only the first red spot is uncovered beforehand, yet the flood goes on through the covered ones
// and uncovers around them. All the times are set ahead within the guess, without waiting for a
// frame.
TEST_F(Guesses, ARowOfThreeFloodsInWavesAndKeepsItsTail) {
    Build({"ggggg", "grrrg", "ggggg"});
    State(1, 1).isRevealed = true;
    Select('r');
    Frame(0.25);
    const double s = Vars::GameCurrentTime();
    ASSERT_EQ(BoardController::GuessSpot(1, 1), GuessResult::Correct);
    // The grouping matters: the times are compared for exact equality, and floating-point sums
    // added in another order can differ in the last digit.
    const double wave1 = (s + kFirstShrinking) + kMinimum;
    const double wave2 = (wave1 + kFirstShrinking * kReduction) + kMinimum;
    const double wave3 = (wave2 + kFirstShrinking * kReduction * kReduction) + kMinimum;
    EXPECT_EQ(State(1, 1).showColorTime, s);
    EXPECT_EQ(State(1, 2).showColorTime, wave1);
    EXPECT_EQ(State(1, 3).showColorTime, wave2);
    // In rounded numbers the gaps are 0.184 + 0.016 = 0.2, then 0.1656 + 0.016 = 0.1816, then
    // 0.14904 + 0.016 = 0.16504. The tolerance absorbs what the widened constants add.
    EXPECT_NEAR(wave1 - s, 0.2, 1e-7);
    EXPECT_NEAR(wave2 - s, 0.3816, 1e-6);
    EXPECT_NEAR(wave3 - s, 0.54664, 1e-6);
    EXPECT_TRUE(State(2, 4).isRevealed) << "the third spot uncovered its block";
    EXPECT_FALSE(State(0, 0).showColor);

    bool complete = false;
    SpotRevealTracker::SpotRevealedComplete.Add([&] { complete = true; });
    // The tail ends 0.6 s after the wave that never came, about s + 1.14664.
    Frame(1.1);
    EXPECT_FALSE(complete);
    Frame(0.1);
    EXPECT_TRUE(complete);
}

// The two red spots share just a corner, so the flood has to look diagonally too; the green spots
// between them are not coloured.
TEST_F(Guesses, RegionsTouchingAtACornerAreOneRegion) {
    Build({"rg", "gr"});
    State(0, 0).isRevealed = true;
    Select('r');
    ASSERT_EQ(BoardController::GuessSpot(0, 0), GuessResult::Correct);
    EXPECT_TRUE(State(1, 1).showColor);
    EXPECT_FALSE(State(0, 1).showColor);
}

TEST_F(Guesses, ARegionLargerThanTheFrameBudgetKeepsItsScheduleOverSeveralFrames) {
    // Wave k is a square ring around the centre, so waves 0 to k hold (2k + 1) squared spots: 63 *
    // 63 = 3969 in the first frame, 89 * 89 - 3969 = 3952 in the second and the remaining 10201 -
    // 7921 = 2280 in the third.
    const int size = 101;
    Build(std::vector<std::string>(size, std::string(size, 'b')));
    const int centre = size / 2;
    State(centre, centre).isRevealed = true;
    Select('b');
    const double s = Vars::GameCurrentTime();
    ASSERT_EQ(BoardController::GuessSpot(centre, centre), GuessResult::Correct);
    // Waves 0..31 (63 x 63 spots) fit in the first frame, 32..44 in the second, 45..50 in
    // the third.
    std::vector<int> steps{BoardController::currentReveals.at(0)->currentStep};
    // GuessSpot has already done the first frame's share, so currentStep, the next wave to
    // compute, stood at 32 before this call.
    Frame();
    steps.push_back(BoardController::currentReveals.at(0)->currentStep);
    Frame();
    EXPECT_TRUE(BoardController::currentReveals.empty());
    EXPECT_EQ(steps, (std::vector<int>{32, 45}));

    // Built up wave by wave like the schedule itself, so the rounding agrees exactly. The times
    // depend on s and not on the frame in which a wave was computed.
    std::vector<double> waveTimes{s};
    double delay = kFirstShrinking;
    for (int k = 1; k <= centre; ++k) {
        waveTimes.push_back((waveTimes.back() + delay) + kMinimum);
        delay *= kReduction;
    }
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            // The larger of the two distances is the ring, because the flood also moves
            // diagonally: (0, 0) is 50 waves from the centre, not 100.
            const int ring = std::max(std::abs(r - centre), std::abs(c - centre));
            ASSERT_EQ(State(r, c).showColorTime, waveTimes[static_cast<std::size_t>(ring)])
                << r << "," << c;
        }
    }
    EXPECT_TRUE(BoardController::GetIsComplete());
}

TEST_F(Guesses, ASecondGuessPullsLaterWavesForward) {
    Build({"rrrrrrr"});
    UncoverAll();
    Select('r');
    const double s = Vars::GameCurrentTime();
    ASSERT_EQ(BoardController::GuessSpot(0, 0), GuessResult::Correct);
    // Six waves away, with gaps that add up to about 0.958 s.
    const double farBefore = State(0, 6).showColorTime;
    ASSERT_GT(farBefore, s + 0.9);
    // Scheduled but not shown yet: it can be guessed again, and floods from there. The loop
    // is still waiting for the end of the frame, so it takes the new reveal up then.
    ASSERT_EQ(BoardController::GuessSpot(0, 5), GuessResult::Correct);
    Frame();
    // A spot keeps the earlier of its two times. Both guesses start at s, so (0, 6) moves from
    // about 0.958 s to 0.2 s after it, while (0, 1) keeps its 0.2 s because the second flood would
    // get there later, at about 0.697 s.
    EXPECT_EQ(State(0, 5).showColorTime, s);
    EXPECT_EQ(State(0, 6).showColorTime, (s + kFirstShrinking) + kMinimum);
    EXPECT_LT(State(0, 4).showColorTime, farBefore);
    EXPECT_EQ(State(0, 1).showColorTime, (s + kFirstShrinking) + kMinimum) << "earlier times stay";
}

// Two flags guard one event text. The first call logs and sets PostTutorialSelect although (5, 5)
// is off the board; by the end of the correct guess the event has been logged once more and
// PostTutorialReveal is set. The guess after that adds nothing.
TEST_F(Guesses, TheFirstGuessesAfterTheTutorialAreReportedOnce) {
    Build({"rg", "gg"});
    UncoverAll();
    Select('r');
    Vars::SetPostTutorialSelect(false);
    Vars::SetPostTutorialReveal(false);
    analytics->ClearCalls();
    const std::string event = "LogEvent post_tutorial_reveal [completed:text=true]";
    EXPECT_EQ(BoardController::GuessSpot(5, 5), GuessResult::Invalid);
    EXPECT_EQ(analytics->Calls(), std::vector<std::string>{event}) << "even an invalid guess";
    EXPECT_TRUE(Vars::PostTutorialSelect());
    EXPECT_EQ(BoardController::GuessSpot(0, 1), GuessResult::Incorrect);
    EXPECT_EQ(BoardController::GuessSpot(0, 0), GuessResult::Correct);
    EXPECT_EQ(analytics->Calls(), (std::vector<std::string>{event, event}));
    EXPECT_TRUE(Vars::PostTutorialReveal());
    EXPECT_EQ(BoardController::GuessSpot(1, 1), GuessResult::Incorrect);
    EXPECT_EQ(analytics->Calls().size(), 2u);
}

// Red takes the tutorial from clickspot to spotsdiscovered, and green takes it from there to
// complete. The events are searched for rather than compared as a list, so other calls may stand
// among them.
TEST_F(Guesses, CorrectGuessesMoveTheTutorialOnAndFinishIt) {
    Build({"rrg", "ggg"});
    UncoverAll();
    Select('r');
    Vars::SetCurrentTutorialStep(TutorialSteps::clickspot);
    ASSERT_EQ(BoardController::GuessSpot(0, 0), GuessResult::Correct);
    EXPECT_EQ(Vars::CurrentTutorialStep(), TutorialSteps::spotsdiscovered);
    Select('g');
    ASSERT_EQ(BoardController::GuessSpot(1, 1), GuessResult::Correct);
    EXPECT_EQ(Vars::CurrentTutorialStep(), TutorialSteps::complete);
    const auto calls = analytics->Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "LogEvent tutorial_3_5 completed"),
              calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "LogEvent tutorial_4_5 completed"),
              calls.end());
}

}  // namespace

namespace {

TEST_F(Guesses, AFailureInsideTheRevealLoopIsLoggedAndLaterGuessesStillReveal) {
    // A region larger than one frame's budget, so the loop publishes the growing area.
    Build(std::vector<std::string>(70, std::string(70, 'b')));
    UncoverAll();
    Select('b');
    // The exception comes out of a listener called by the loop. The guess must still return
    // Correct, and the loop must drop its reveals and mark itself idle, or a later guess would
    // rely on a loop that no longer runs.
    const engine::EventHandle failing = SpotRevealTracker::SpotRevealedStarted.Add(
        [] { throw std::runtime_error("camera broke"); });
    ASSERT_EQ(BoardController::GuessSpot(35, 35), GuessResult::Correct);
    EXPECT_FALSE(BoardController::processingFrames) << "the loop was left idle";
    EXPECT_TRUE(BoardController::currentReveals.empty());
    bool logged = false;
    for (const auto& line : console->Lines()) {
        logged = logged || line.message.find("camera broke") != std::string::npos;
    }
    EXPECT_TRUE(logged);

    // Removed first, or the next reveal would throw as well. (0, 69) lies 35 waves from (35, 35),
    // beyond the 32 waves of a first frame, so its colour was not set yet.
    SpotRevealTracker::SpotRevealedStarted.Remove(failing);
    ASSERT_EQ(BoardController::GuessSpot(0, 69), GuessResult::Correct);
    EXPECT_TRUE(BoardController::processingFrames) << "a new loop runs";
    // The 4900 spots do not fit in one frame, so the loop is given three more to finish.
    for (int i = 0; i < 3; ++i) {
        Frame();
    }
    EXPECT_TRUE(BoardController::GetIsComplete());
}

TEST_F(Guesses, ACompleteBoardIsWonOnceASecondLaterInItsOwnLevelBuild) {
    GameController* flow = nullptr;
    int wins = 0;
    // Each win re-arms the level flow as a new build would, so only the board's own rule
    // keeps a second reveal that runs out on the complete board from winning again.
    const engine::EventHandle counted = GameController::OnWin.Add([&] {
        ++wins;
        flow->OnLevelStarted();
    });
    // What happens half a second after the board is completed, while the win is still pending.
    enum class Then { Nothing, NewBoard, NewLevelFlow };
    struct Case {
        const char* name;
        Then then;
        int wins;
    };
    for (const Case& c :
         {Case{"two reveals run out on the complete board", Then::Nothing, 1},
          Case{"another board is built within the second", Then::NewBoard, 0},
          Case{"a reloaded scene's level flow built nothing", Then::NewLevelFlow, 0}}) {
        SCOPED_TRACE(c.name);
        wins = 0;
        // The flow of the case before must go first, so that it is not left running beside the new
        // one.
        if (flow != nullptr) {
            engine::DestroyImmediate(&flow->gameObject());
        }
        flow = engine::GameObject::Create("flow")->AddComponent<GameController>();
        Build({"rr"});
        flow->OnLevelStarted();
        UncoverAll();
        Select('r');
        ASSERT_EQ(BoardController::GuessSpot(0, 0), GuessResult::Correct);
        // The first guess has scheduled (0, 1) for later, so it can be guessed as well and starts
        // a second reveal on the same board.
        ASSERT_EQ(BoardController::GuessSpot(0, 1), GuessResult::Correct);
        Frame(0.5);
        if (c.then == Then::NewBoard) {
            Build({"rr"});
        } else if (c.then == Then::NewLevelFlow) {
            engine::DestroyImmediate(&flow->gameObject());
            flow = engine::GameObject::Create("flow")->AddComponent<GameController>();
        }
        // 0.5 + 0.45 = 0.95 s is just short of the second, and the next 0.1 s makes it 1.05 s.
        Frame(0.45);
        EXPECT_EQ(wins, 0) << "not before a second";
        Frame(0.1);
        EXPECT_EQ(wins, c.wins);
        // Two more seconds give the second reveal time to run out, which must not count as another
        // win.
        for (int i = 0; i < 20; ++i) {
            Frame(0.1);
        }
        EXPECT_EQ(wins, c.wins);
    }
    // OnWin is static and the listener refers to locals of this test, so it must not outlive them.
    GameController::OnWin.Remove(counted);
}

}  // namespace

namespace {

TEST_F(Guesses, AWrongColourChangesNoStateNoProgressAndNoStorePath) {
    Build({"rg", "gg"});
    UncoverAll();
    Select('r');
    BoardController::ShowHintsForColor(Vars::colorSelected());
    ASSERT_EQ(BoardController::GuessSpot(0, 0), GuessResult::Correct);
    // The frames let the loop of the correct guess end, so that it cannot change the state after
    // the snapshot.
    Frame();
    Frame();
    auto& store = Skein::DataStore::Instance();
    // Every path of the store with its value as text, and every field of every state.
    const auto snapshot = [&store] {
        std::vector<std::string> lines;
        // Walks the store depth first from the root and joins the ids with dots. It is a
        // std::function because a lambda cannot call itself by name.
        const std::function<void(const std::string&)> walk = [&](const std::string& path) {
            for (const std::string& id : store.GetElementIds(path)) {
                const std::string child = path.empty() ? id : path + "." + id;
                lines.push_back(child + "=" + store.Get<std::string>(child));
                walk(child);
            }
        };
        walk("");
        for (const ConstSpotState s : std::as_const(*Vars::SpotStates())) {
            lines.push_back(
                std::to_string(s.isRevealed) + std::to_string(s.showColor) +
                std::to_string(s.showColorTime) + std::to_string(static_cast<int>(s.hint)) +
                std::to_string(s.currentColorNeighbors) + std::to_string(s.otherColoredNeighbors));
        }
        return lines;
    };
    // Writing an equal value again would leave the snapshot the same, so writes are counted
    // through listeners as well.
    int heard = 0;
    GameTesting::ListenerScope listeners;
    for (const char* path : {"game.spot_states", "game.level_progress", "game.reveal_bounds"}) {
        store.AddListener(path, Skein::Callback<>::Wrap([&] { ++heard; }, &listeners), false);
    }
    const std::vector<std::string> before = snapshot();
    const std::vector<std::int32_t> progress = BoardController::clickedSpots;
    // Taking the cells empties the list, so whatever is found there after the guess was added by
    // it.
    BoardController::TakeCellsToRedraw();

    EXPECT_EQ(BoardController::GuessSpot(1, 1), GuessResult::Incorrect);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(BoardController::clickedSpots, progress);
    EXPECT_EQ(heard, 0) << "no store path was written";
    EXPECT_TRUE(BoardController::currentReveals.empty());
    EXPECT_TRUE(BoardController::TakeCellsToRedraw().empty()) << "nothing to redraw";
}

}  // namespace
