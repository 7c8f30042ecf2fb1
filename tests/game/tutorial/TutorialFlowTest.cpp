/*
 * Checks how the tutorial advances and which analytics events it sends on the way. The current
 * step lives in Vars; TutorialManager compares the completed step with it and moves it on, and
 * TutorialController shows the tip. The tests put the step where they need it, make the calls and
 * read the events back from the recorded analytics calls, which they clear first because the
 * record keeps growing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RulesTestSupport.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialManager.h"

namespace {

using Events = std::vector<std::string>;

class TutorialFlow : public Rules::RulesTest {
protected:
    // Keeps the calls that begin with "LogEvent tutorial_" and cuts the first 9 characters,
    // "LogEvent ", so that "tutorial_2_5 completed" remains.
    Events StepEvents() {
        Events events;
        for (const std::string& call : analytics->Calls()) {
            if (call.find("LogEvent tutorial_") == 0) {
                events.push_back(call.substr(9));
            }
        }
        return events;
    }
};

TEST_F(TutorialFlow, StepsMoveOnlyFromThemselvesOneAtATime) {
    struct Case {
        TutorialSteps current;
        TutorialSteps completed;
        TutorialSteps after;
        Events events;
    };
    // Completing a step before or after the current one neither moves nor logs. Leaving
    // selectcolor moves without an event, and the last step logs although it has nowhere to go.
    for (const Case& c : std::vector<Case>{
             {TutorialSteps::clickspot, TutorialSteps::selectcolor, TutorialSteps::clickspot, {}},
             {TutorialSteps::clickspot,
              TutorialSteps::spotsdiscovered,
              TutorialSteps::clickspot,
              {}},
             {TutorialSteps::clickspot,
              TutorialSteps::clickspot,
              TutorialSteps::spotsdiscovered,
              {"tutorial_2_5 completed"}},
             {TutorialSteps::selectcolor,
              TutorialSteps::selectcolor,
              TutorialSteps::startingpoint,
              {}},
             {TutorialSteps::complete,
              TutorialSteps::complete,
              TutorialSteps::complete,
              {"tutorial_4_5 completed"}},
         }) {
        analytics->ClearCalls();
        Vars::SetCurrentTutorialStep(c.current);
        TutorialManager::CompleteStep(c.completed);
        EXPECT_EQ(Vars::CurrentTutorialStep(), c.after) << static_cast<int>(c.current);
        EXPECT_EQ(StepEvents(), c.events) << static_cast<int>(c.current);
    }
    Vars::SetCurrentTutorialStep(TutorialSteps::startingpoint);
    TutorialManager::CompleteStep(TutorialSteps::startingpoint);
    // The first call already moved to clickspot, so startingpoint is no longer the current step
    // and this call is ignored.
    TutorialManager::CompleteStep(TutorialSteps::startingpoint);
    EXPECT_EQ(Vars::CurrentTutorialStep(), TutorialSteps::clickspot)
        << "twice in a frame moves once";
}

TEST_F(TutorialFlow, TheTipShowsAtEveryStartAndClosesOnceARun) {
    engine::GameObject* tip = engine::GameObject::Create("tip", false);
    auto* controller = engine::GameObject::Create("tutorial")->AddComponent<TutorialController>();
    controller->colorPickerTipMessageObj = tip;
    Vars::showColorPickerTutorialTip = true;
    analytics->ClearCalls();

    controller->StartTutorial();
    EXPECT_TRUE(tip->activeSelf());
    // Jumps over the steps between; TutorialCompleted takes it from here to complete.
    Vars::SetCurrentTutorialStep(TutorialSteps::spotsdiscovered);
    TutorialManager::TutorialCompleted();
    EXPECT_FALSE(tip->activeSelf());
    TutorialManager::TutorialCompleted();
    controller->StartTutorial();
    EXPECT_FALSE(tip->activeSelf()) << "closed for the rest of the run";
    // Two starts give tutorial_0_5 at both ends, so a start logs even when the tip stays closed.
    // The two completions give tutorial_4_5 twice but tutorial_5_5 once.
    EXPECT_EQ(StepEvents(),
              (Events{"tutorial_0_5 completed", "tutorial_4_5 completed", "tutorial_5_5 completed",
                      "tutorial_4_5 completed", "tutorial_0_5 completed"}));
    EXPECT_EQ(Vars::CurrentTutorialStep(), TutorialSteps::complete);
    // The flag is static and outlives the test, so it is set back for the tests that run after it.
    Vars::showColorPickerTutorialTip = true;
}

}  // namespace
