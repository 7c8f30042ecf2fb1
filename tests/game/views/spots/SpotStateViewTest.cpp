/*
 * Puts a spot's view through its states and checks which look is active, and that the delayed
 * colour comes once and at the right time. The tests edit `state` and then hand `given` to the
 * view, which sees the edits through it. A colour is due at a point on the game clock, which moves
 * on with Frame(seconds), so the steps are chosen to stop just before and just after that point.
 * Calling SetSpotState again may keep, move or cancel a waiting colour, and the count of outline
 * sounds shows whether it was ever shown twice.
 */
#include "game/views/spots/SpotStateView.h"

#include <gtest/gtest.h>

#include <vector>

#include "SpotViewsTestSupport.h"
#include "engine/feedback/DelayStep.h"
#include "game/model/Vars.h"

namespace {

using engine::GameObject;

class SpotStateViewTest : public SpotViewsTesting::SpotViewTest {
protected:
    void SetUp() override {
        SpotViewTest::SetUp();
        // The looks are assigned within the construction, so the view can hide all of them on
        // creation.
        Construct([this] {
            spot = GameObject::Create("Spot");
            revealed = Child(spot, "Revealed");
            colored = Child(spot, "Colored");
            empty = Child(spot, "Empty");
            effects = GameObject::Create("Effects")->AddComponent<engine::FeedbackPlayer>();
            // A second of delay keeps the feedback playing long enough to be seen right after the
            // colour appears.
            effects->AddStep<engine::DelayStep>(1.0f);
            view = spot->AddComponent<SpotStateView>();
            view->revealedObj = revealed;
            view->coloredObj = colored;
            view->emptyObj = empty;
            view->correctEffects = effects;
        });
        Frame();
    }

    // Which of the three looks are shown: revealed, coloured, empty.
    std::vector<bool> Looks() const {
        return {revealed->activeSelf(), colored->activeSelf(), empty->activeSelf()};
    }

    GameObject* spot = nullptr;
    GameObject* revealed = nullptr;
    GameObject* colored = nullptr;
    GameObject* empty = nullptr;
    engine::FeedbackPlayer* effects = nullptr;
    SpotStateView* view = nullptr;
};

// Being empty shows only once the spot is uncovered: a covered empty spot looks the same as any
// covered one, with nothing active. The rows share one view, so each must also clear the look of
// the row before.
TEST_F(SpotStateViewTest, ShowsTheLookOfEachStateAtOnce) {
    struct Case {
        const char* name;
        bool isEmpty;
        bool isRevealed;
        std::vector<bool> looks;
    };
    const std::vector<Case> cases{
        {"covered", false, false, {false, false, false}},
        {"uncovered", false, true, {true, false, false}},
        {"uncovered empty", true, true, {false, false, true}},
        {"covered empty", true, false, {false, false, false}},
    };
    EXPECT_EQ(Looks(), (std::vector<bool>{false, false, false})) << "all hidden when created";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state.isRevealed = c.isRevealed;
        // The data goes in before the state, because the look depends on both.
        view->SetSpotData({.isEmpty = c.isEmpty, .color = {}});
        view->SetSpotState(given);
        EXPECT_EQ(Looks(), c.looks);
        EXPECT_FALSE(view->IsInvoking(SpotStateView::kShowCorrectColor));
    }
}

// The colour is due 0.5 s from the start. The frames reach 0.25, 0.45 and 0.55 s, so it must still
// be missing after the second and be there after the third.
TEST_F(SpotStateViewTest, TheColourComesWhenDueWithOneOutlineSound) {
    const double now = Vars::GameCurrentTime();
    state.isRevealed = true;
    state.showColor = true;
    state.showColorTime = now + 0.5;
    view->SetSpotData({.isEmpty = false, .color = {1, 0, 0, 1}});
    view->SetSpotState(given);
    EXPECT_EQ(Looks(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(view->showingColorAfterDelay());

    Frame(0.25);
    // Given again before its time: not scheduled again.
    view->SetSpotState(given);
    // The state was given twice by now. A second schedule beside the first would be heard as a
    // second outline sound after the next frame.
    Frame(0.2);
    EXPECT_EQ(Looks(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(OutlineSounds(), 0);

    Frame(0.1);
    EXPECT_EQ(Looks(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(OutlineSounds(), 1);
    EXPECT_TRUE(effects->IsPlaying());
    EXPECT_FALSE(view->showingColorAfterDelay());

    // The state given again keeps the colour; nothing more plays.
    view->SetSpotState(given);
    // Gives any call that was wrongly scheduled again the chance to run before the sounds are
    // counted.
    Frame();
    EXPECT_EQ(Looks(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(OutlineSounds(), 1);
}

// The show time is a game time: late in a level the colour comes at that time, not that
// many seconds from now.
TEST_F(SpotStateViewTest, TheColourComesAtItsShowTimeLateInALevel) {
    Frame(7);
    // Without a clock well past zero, a view that took the show time for a delay would pass too.
    // Here such a view would wait more than 6 s instead of 0.5 s.
    ASSERT_GT(Vars::GameCurrentTime(), 6.0);
    state.isRevealed = true;
    state.showColor = true;
    state.showColorTime = Vars::GameCurrentTime() + 0.5;
    view->SetSpotData({.isEmpty = false, .color = {1, 0, 0, 1}});
    view->SetSpotState(given);
    Frame(0.45);
    EXPECT_FALSE(colored->activeSelf());
    Frame(0.1);
    EXPECT_TRUE(colored->activeSelf());
}

// Moving the time from 2 s to 0.1 s must replace the waiting call and not add another.
TEST_F(SpotStateViewTest, AnEarlierColourTimeReschedulesOnce) {
    const double now = Vars::GameCurrentTime();
    state.isRevealed = true;
    state.showColor = true;
    state.showColorTime = now + 2;
    view->SetSpotState(given);
    state.showColorTime = now + 0.1;
    view->SetSpotState(given);
    EXPECT_EQ(view->showingColorAt(), now + 0.1);
    Frame(0.15);
    EXPECT_TRUE(colored->activeSelf());
    EXPECT_EQ(OutlineSounds(), 1);
    // Goes on to 2.15 s, past the first time, where a call left over from it would play a second
    // sound.
    Frame(2);
    EXPECT_EQ(OutlineSounds(), 1) << "the first schedule was cancelled";
}

// Switching showColor off before the time is up drops the waiting call and its flag. The frame of
// 2 s passes the due time of 1 s, and the spot keeps its revealed look.
TEST_F(SpotStateViewTest, AColourNoLongerScheduledIsCancelled) {
    state.isRevealed = true;
    state.showColor = true;
    state.showColorTime = Vars::GameCurrentTime() + 1;
    view->SetSpotState(given);
    state.showColor = false;
    view->SetSpotState(given);
    EXPECT_FALSE(view->IsInvoking(SpotStateView::kShowCorrectColor));
    EXPECT_FALSE(view->showingColorAfterDelay());
    Frame(2);
    EXPECT_EQ(Looks(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(OutlineSounds(), 0);
}

// The due time of 0.2 s passes during the 0.5 s in which the spot is inactive. Activating it again
// does not make up for it, and no new state is given that would schedule the colour again.
TEST_F(SpotStateViewTest, AColourDueWhileTheSpotIsInactiveNeverComes) {
    state.isRevealed = true;
    state.showColor = true;
    state.showColorTime = Vars::GameCurrentTime() + 0.2;
    view->SetSpotState(given);
    spot->SetActive(false);
    Frame(0.5);
    spot->SetActive(true);
    Frame(0.5);
    EXPECT_FALSE(colored->activeSelf());
    EXPECT_EQ(OutlineSounds(), 0);
}

// The feedback is optional: the colour and its sound must come without it. A show time of 0 lies
// in the past, so one frame is enough.
TEST_F(SpotStateViewTest, WorksWithoutAFeedback) {
    view->correctEffects = nullptr;
    state.isRevealed = true;
    state.showColor = true;
    state.showColorTime = 0;
    view->SetSpotState(given);
    Frame();
    EXPECT_TRUE(colored->activeSelf());
    EXPECT_EQ(OutlineSounds(), 1);
}

}  // namespace
