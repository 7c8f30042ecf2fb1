/*
 * Checks when calls asked for with Invoke run, in what order, and when they are dropped or
 * cancelled. The tests ask for calls on one or more behaviours, move the manual clock by whole
 * frames and compare what was noted. The fixture puts the owning behaviour under a parent, so that
 * activity can change above it. It has also run frame 1, whose game time is 0, so a delay asked
 * for at the start of a test equals the game time at which the call is due.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "EngineTestSupport.h"

namespace engine {
namespace {

using Testing::EngineTest;
using Testing::Lines;
using Testing::Note;

class DelayedCalls : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        parent = GameObject::Create("parent");
        GameObject* child = GameObject::Create("owner");
        child->transform().SetParent(&parent->transform());
        owner = child->AddComponent<Behaviour>();
        Frame(0.25);  // frame times of quarters keep every due time exact
    }

    GameObject* parent = nullptr;
    Behaviour* owner = nullptr;
};

TEST_F(DelayedCalls, ACallDueWhileItsObjectIsInactiveOrItsBehaviourGoneIsDropped) {
    // `after` is null where the behaviour is gone by then and must not be touched.
    struct Case {
        const char* name;
        std::function<void(GameObject& parent, Behaviour& owner)> before;  // before the call is due
        std::function<void(GameObject& parent, Behaviour& owner)> after;   // after it was due
        bool runs;
    };
    const std::vector<Case> cases{
        {"untouched", [](GameObject&, Behaviour&) {}, [](GameObject&, Behaviour&) {}, true},
        {"a disabled behaviour", [](GameObject&, Behaviour& b) { b.SetEnabled(false); },
         [](GameObject&, Behaviour&) {}, true},
        {"its object deactivated",
         [](GameObject&, Behaviour& b) { b.gameObject().SetActive(false); },
         [](GameObject&, Behaviour& b) { b.gameObject().SetActive(true); }, false},
        {"its parent deactivated", [](GameObject& p, Behaviour&) { p.SetActive(false); },
         [](GameObject& p, Behaviour&) { p.SetActive(true); }, false},
        {"deactivated and back before it is due",
         [](GameObject& p, Behaviour&) {
             p.SetActive(false);
             p.SetActive(true);
         },
         [](GameObject&, Behaviour&) {}, true},
        {"its behaviour destroyed", [](GameObject&, Behaviour& b) { DestroyImmediate(&b); },
         nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Called again for each case, on top of the framework's own call, to get a fresh world and
        // new `parent` and `owner` objects.
        SetUp();
        owner->Invoke("show", 0.5f, [] { Note("show"); });
        // Reads as null once the behaviour is destroyed, when the plain `owner` pointer can no
        // longer be used.
        Ref<Behaviour> alive = owner;
        c.before(*parent, *owner);
        // Game time goes from 0 to 0.6, past the 0.5 at which the call is due.
        Frame(0.6);
        if (c.after) {
            c.after(*parent, *owner);
        }
        // The object is active again by now, so a call that had been postponed instead of dropped
        // would run here.
        Frame(0.6);
        EXPECT_EQ(TakeCalls(), c.runs ? Lines{"show"} : Lines{});
        EXPECT_TRUE(!alive || !alive->IsInvoking("show")) << "run or dropped, never kept";
    }
}

TEST_F(DelayedCalls, CallsDueInOnePassRunInTheOrderTheyWereAskedFor) {
    auto* other = GameObject::Create("other")->AddComponent<Behaviour>();
    // The three are due at 0.4, 0.1 and 0.2, all within the single step to 0.5, so one pass runs
    // them in the order of asking, not of due time.
    owner->Invoke("late", 0.4f, [] { Note("asked first, due last"); });
    other->Invoke("early", 0.1f, [&] {
        Note("asked second, due first");
        // Due at once, but a pass must not take in calls added while it runs, or a call that keeps
        // asking for itself would never let it end.
        other->Invoke("again", 0, [] { Note("asked during the pass"); });
    });
    owner->Invoke("middle", 0.2f, [] { Note("asked third"); });
    Frame(0.5);
    EXPECT_EQ(TakeCalls(),
              (Lines{"asked first, due last", "asked second, due first", "asked third"}));
    EXPECT_TRUE(other->IsInvoking("again")) << "a call asked for during a pass waits";
    Frame(0.1);
    EXPECT_EQ(TakeCalls(), Lines{"asked during the pass"});
}

TEST_F(DelayedCalls, ACallWithADelayThatIsNoNumberNeverRunsAndCanBeCancelled) {
    // Such a delay comes from a computation gone wrong; it must not disturb the other calls.
    owner->Invoke("never", std::numeric_limits<float>::quiet_NaN(), [] { Note("never"); });
    owner->Invoke("soon", 0.25f, [] { Note("soon"); });
    owner->Invoke("later", 0.75f, [] { Note("later"); });
    Frame(0.5);
    EXPECT_EQ(TakeCalls(), Lines{"soon"});
    Frame(0.5);
    EXPECT_EQ(TakeCalls(), Lines{"later"});
    // Comparisons with NaN are false, so the due time is never reached and the call stays pending
    // until it is cancelled.
    EXPECT_TRUE(owner->IsInvoking("never"));
    owner->CancelInvoke("never");
    EXPECT_FALSE(owner->IsInvoking("never"));
    EXPECT_EQ(World::Instance().delayedCalls().size(), 0u);
}

TEST_F(DelayedCalls, ThousandsOfPendingCallsEachRunOnceInTheirFrame) {
    // 2000 calls over 40 owners, 40 due a frame; every third one is cancelled by name.
    std::vector<Behaviour*> owners;
    for (int i = 0; i < 40; ++i) {
        owners.push_back(GameObject::Create("owner")->AddComponent<Behaviour>());
    }
    std::vector<int> ranAtFrame(2000, -1);
    int frame = 0;
    for (int i = 0; i < 2000; ++i) {
        // Call 85, for example, goes to owner 5 with a delay of 0.75, is kept since 85 % 3 is 1,
        // and runs in loop frame 3. Call 84 is cancelled and stays at -1.
        Behaviour* at = owners[static_cast<std::size_t>(i % 40)];
        const std::string name = i % 3 == 0 ? "cancelled" : "kept";
        // `frame` is captured by reference and is the counter of the loop below, so a call records
        // the frame it runs in, not the one it was asked for in.
        at->Invoke(name, 0.25f * static_cast<float>(i / 40 + 1), [&ranAtFrame, &frame, i] {
            int& ran = ranAtFrame[static_cast<std::size_t>(i)];
            ran = ran == -1 ? frame : -2;  // -2: ran twice
        });
    }
    for (Behaviour* at : owners) {
        at->CancelInvoke("cancelled");
    }
    // The last calls are due in frame 50; the extra frame would expose one that runs late or
    // twice.
    for (frame = 1; frame <= 51; ++frame) {
        Frame(0.25);
    }
    for (int i = 0; i < 2000; ++i) {
        const int expected = i % 3 == 0 ? -1 : i / 40 + 1;
        ASSERT_EQ(ranAtFrame[static_cast<std::size_t>(i)], expected) << "call " << i;
    }
    EXPECT_EQ(World::Instance().delayedCalls().size(), 0u);
}

}  // namespace
}  // namespace engine
