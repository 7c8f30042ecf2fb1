/*
 * Checks the life of overlapping reveals: StartReveal hands out an id for an area, ExpandReveal
 * grows that area, and EndReveal drops it. Vars::RevealBounds follows the union of the areas still
 * open. The two events frame a burst: "started" comes with growth and "complete" when the last
 * open reveal ends or Abort is called. The fixture records both events in order, so the tests
 * compare plain lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/controllers/SpotRevealTracker.h"
#include "game/model/Vars.h"
#include "skeinworks/client/data/DataStore.h"

namespace {

using Events = std::vector<std::string>;

class RevealTracking : public ::testing::Test {
protected:
    void SetUp() override {
        Skein::DataStore::Instance().Clear();
        // The reset has to come before the handlers are added, and TearDown resets again because
        // the handlers capture this fixture.
        SpotRevealTracker::ResetForTests();
        SpotRevealTracker::SpotRevealedStarted.Add([this] { events.push_back("started"); });
        SpotRevealTracker::SpotRevealedComplete.Add([this] { events.push_back("complete"); });
    }
    void TearDown() override {
        SpotRevealTracker::ResetForTests();
        Skein::DataStore::Instance().Clear();
    }
    Events events;
};

TEST_F(RevealTracking, GrowthStartsABurstOnceAndTheLastEndFinishesIt) {
    const int first = SpotRevealTracker::StartReveal({2, 3, 0, 0});
    EXPECT_EQ(Vars::RevealBounds(), (engine::Rect{2, 3, 0, 0}));
    EXPECT_EQ(events, Events{}) << "starting raises nothing";
    const int second = SpotRevealTracker::StartReveal({5, 1, 2, 1});
    // The areas span x 2 to 7 and y 1 to 3, hence origin (2, 1) and size 5 by 2.
    EXPECT_EQ(Vars::RevealBounds(), (engine::Rect{2, 1, 5, 2})) << "the union of both areas";
    // This call repeats the area the reveal already has, and the next one grows it. Together they
    // raise a single "started".
    SpotRevealTracker::ExpandReveal({2, 3, 0, 0}, first);
    SpotRevealTracker::ExpandReveal({2, 2, 1, 1}, first);
    EXPECT_EQ(events, Events{"started"});
    SpotRevealTracker::EndReveal(first);
    EXPECT_EQ(Vars::RevealBounds(), (engine::Rect{5, 1, 2, 1}));
    EXPECT_EQ(events, Events{"started"});
    SpotRevealTracker::EndReveal(second);
    EXPECT_EQ(events, (Events{"started", "complete"}));
    EXPECT_EQ(Vars::RevealBounds(), (engine::Rect{5, 1, 2, 1})) << "the last area stays";
    // Two reveals came before and both have ended, yet the next id is 2.
    EXPECT_EQ(SpotRevealTracker::StartReveal({0, 0, 0, 0}), 2) << "ids are never reused";
}

TEST_F(RevealTracking, UnknownIdsAndQuietEndsRaiseNothing) {
    const int id = SpotRevealTracker::StartReveal({1, 1, 0, 0});
    // No reveal has this id, so the far area must not reach the bounds.
    SpotRevealTracker::ExpandReveal({9, 9, 0, 0}, id + 5);
    SpotRevealTracker::EndReveal(id + 5);
    EXPECT_EQ(Vars::RevealBounds(), (engine::Rect{1, 1, 0, 0}));
    SpotRevealTracker::EndReveal(id);
    SpotRevealTracker::Abort();
    EXPECT_EQ(events, Events{}) << "nothing grew, so nothing completes";
}

TEST_F(RevealTracking, AbortEndsTheBurstOnceAndForgetsTheReveals) {
    const int first = SpotRevealTracker::StartReveal({1, 1, 0, 0});
    const int second = SpotRevealTracker::StartReveal({2, 2, 0, 0});
    SpotRevealTracker::ExpandReveal({1, 1, 1, 1}, first);
    SpotRevealTracker::Abort();
    // Abort has dropped both ids, so these late calls from reveals still running are ignored and
    // raise no second "complete".
    SpotRevealTracker::ExpandReveal({3, 3, 0, 0}, second);
    SpotRevealTracker::EndReveal(first);
    SpotRevealTracker::EndReveal(second);
    EXPECT_EQ(events, (Events{"started", "complete"}));
    const int later = SpotRevealTracker::StartReveal({4, 4, 0, 0});
    SpotRevealTracker::ExpandReveal({4, 4, 1, 0}, later);
    EXPECT_EQ(events, (Events{"started", "complete", "started"})) << "later reveals are tracked";
}

}  // namespace
