/*
 * Covers when listeners are called, with which arguments and in what order, and when the store
 * lets go of them. Outside a batch a write calls the path's listeners at once; between a pause and
 * the matching outermost resume, changes are gathered by path and flushed at the end. Tables of
 * scenarios cover batches and writes made during a flush. Single tests cover destroyed owners,
 * exceptions, recursion, matching and removal. Pausing is a static call on the class and not on
 * one store.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "StoreTestSupport.h"
#include "StoreTestTypes.h"

namespace Skein {
namespace {

using Testing::StandInOwner;
using Testing::StoreTest;
using Pair = std::pair<std::string, std::string>;
using Pairs = std::vector<Pair>;

class DataStoreListeners : public StoreTest {
protected:
    // A (previous, current) text listener on "p" that records its calls.
    Callback<std::string, std::string> Recorder() {
        return Callback<std::string, std::string>::Wrap(
            [this](std::string previous, std::string current) {
                calls.emplace_back(std::move(previous), std::move(current));
            });
    }
    Pairs calls;
};

// `run` gets a listener that is not registered yet, so a scenario decides itself whether values
// are set before or after it is added.
struct BatchCase {
    const char* what;
    std::function<void(DataStore&, const Callback<std::string, std::string>&)> run;
    Pairs expected;

    friend void PrintTo(const BatchCase& c, std::ostream* out) { *out << c.what; }
};

// Takes the parameter through WithParamInterface because the fixture already derives from the
// GoogleTest base class; TestWithParam would bring in a second one.
class BatchedCalls : public DataStoreListeners, public ::testing::WithParamInterface<BatchCase> {};

TEST_P(BatchedCalls, CallsAndArgumentsFollowTheBatch) {
    GetParam().run(store, Recorder());
    EXPECT_EQ(calls, GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Scenarios, BatchedCalls,
    ::testing::Values(BatchCase{"a set outside a batch passes (previous, current)",
                                [](DataStore& s, const auto& listener) {
                                    s.Set("p", "old");
                                    // Added after the first write and without a first call, so
                                    // "old" can reach it only as the previous value.
                                    s.AddListener("p", listener, false);
                                    s.Set("p", "new");
                                },
                                {{"old", "new"}}},
                      BatchCase{"the first call passes (current, current)",
                                [](DataStore& s, const auto& listener) {
                                    s.Set("p", "now");
                                    s.AddListener("p", listener, true);
                                },
                                {{"now", "now"}}},
                      BatchCase{"two sets in a batch call once with the last value",
                                [](DataStore& s, const auto& listener) {
                                    s.AddListener("p", listener, false);
                                    // "first" is lost in both roles: it is neither delivered nor
                                    // passed as the previous value. A pair listener that is called
                                    // by a flush gets the current value twice.
                                    DataStore::PauseListeners();
                                    s.Set("p", "first");
                                    s.Set("p", "second");
                                    DataStore::ResumeListeners();
                                },
                                {{"second", "second"}}},
                      BatchCase{
                          "the first call is made at once inside a batch, the change at the flush",
                          [](DataStore& s, const auto& listener) {
                              DataStore::PauseListeners();
                              s.Set("p", "a");
                              // The first call skips the queue and passes "a" straight away. The
                              // path was already queued by the earlier write, and the flush still
                              // calls once, with the later "b".
                              s.AddListener("p", listener, true);
                              s.Set("p", "b");
                              DataStore::ResumeListeners();
                          },
                          {{"a", "a"}, {"b", "b"}}},
                      BatchCase{"only the outermost resume flushes",
                                [](DataStore& s, const auto& listener) {
                                    s.AddListener("p", listener, false);
                                    DataStore::PauseListeners();
                                    // Pauses nest: the depth goes 1, 2, 1, 0, and the flush
                                    // belongs to the step that reaches 0.
                                    DataStore::PauseListeners();
                                    s.Set("p", "x");
                                    DataStore::ResumeListeners();
                                    s.Set("q", "marker");  // nothing heard yet
                                    DataStore::ResumeListeners();
                                },
                                {{"x", "x"}}},
                      BatchCase{"a resume without a pause leaves later pauses without effect",
                                [](DataStore& s, const auto& listener) {
                                    s.AddListener("p", listener, false);
                                    DataStore::ResumeListeners();
                                    // This pause merely makes up for the extra resume before it,
                                    // so no batch is open and the write below is heard at once,
                                    // with the empty previous value of a path never set.
                                    DataStore::PauseListeners();
                                    s.Set("p", "heard at once");
                                    DataStore::ResumeListeners();
                                },
                                {{"", "heard at once"}}},
                      BatchCase{"a delete passes the empty value, with no previous value",
                                [](DataStore& s, const auto& listener) {
                                    s.Set("p", "gone");
                                    s.AddListener("p", listener, false);
                                    s.Delete("p");
                                },
                                {{"", ""}}}),
    [](const ::testing::TestParamInfo<BatchCase>& p) { return "case" + std::to_string(p.index); });

TEST_F(DataStoreListeners, UntypedPairListenersSeeTheRawValues) {
    // Raw values show what the text listener hides: at a flush the previous value is null, and a
    // typed pair listener gets the current value in its place.
    std::vector<std::pair<Value, Value>> heard;
    store.Set("p", 1);
    store.AddListener("p", Callback<Value, Value>::Wrap([&heard](Value previous, Value current) {
                          heard.emplace_back(previous, current);
                      }),
                      false);
    store.Set("p", 2);
    DataStore::PauseListeners();
    store.Set("p", 3);
    DataStore::ResumeListeners();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(Convert<int>(heard[0].first), 1);
    EXPECT_EQ(Convert<int>(heard[0].second), 2);
    EXPECT_TRUE(heard[1].first.IsNull()) << "the previous value is gone at the flush";
    EXPECT_EQ(Convert<int>(heard[1].second), 3);
}

TEST_F(DataStoreListeners, TheFlushFollowsTheOrderOfEachPathsLastChange) {
    std::vector<std::string> order;
    for (const char* path : {"a", "b", "c"}) {
        // `path` is captured by value, as the loop variable is gone by the time the listener runs.
        store.AddListener(path, Callback<>::Wrap([&order, path] { order.emplace_back(path); }),
                          false);
    }
    DataStore::PauseListeners();
    store.Set("a", 1);
    store.Set("b", 1);
    store.Set("c", 1);
    // A second write moves the path to the back of the queue: a, b, c becomes b, c, a.
    store.Set("a", 2);
    DataStore::ResumeListeners();
    EXPECT_EQ(order, (std::vector<std::string>{"b", "c", "a"}));
}

TEST_F(DataStoreListeners, ListenersOfDestroyedOwnersAreDroppedAndNeverCalled) {
    StandInOwner gone;
    StandInOwner destroyedDuringTheWalk;
    StandInOwner alive;
    std::vector<std::string> heard;
    auto sentinel = std::make_shared<int>(0);
    std::weak_ptr<int> released = sentinel;
    // The sentinel is moved into the callback, so the weak pointer expires exactly when the last
    // copy of that callback is destroyed.
    store.AddListener(
        "p",
        Callback<>::Wrap([&heard, keep = std::move(sentinel)] { heard.push_back("gone"); }, &gone),
        false);
    store.AddListener("p", Callback<>::Wrap([&] {
                          heard.push_back("destroyer");
                          // Destroys the owner of the next listener in the middle of the walk.
                          // Checking owners just once, before the walk, would still call it.
                          destroyedDuringTheWalk.Destroy();
                      }),
                      false);
    store.AddListener(
        "p", Callback<>::Wrap([&heard] { heard.push_back("destroyed"); }, &destroyedDuringTheWalk),
        false);
    store.AddListener("p", Callback<>::Wrap([&heard] { heard.push_back("alive"); }, &alive), false);
    gone.Destroy();
    store.Set("p", 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"destroyer", "alive"}));
    EXPECT_TRUE(released.expired()) << "a dropped listener is held nowhere any more";
    // Of four listeners one is dropped, the one whose owner was gone before the write. The one
    // whose owner died during the walk was skipped but is still listed.
    EXPECT_EQ(store.GetInfo("p").ListenerDetails.size(), 3u);
}

TEST_F(DataStoreListeners, AThrowingListenerDoesNotStopTheOthersOrTheWriter) {
    std::vector<int> heard;
    store.AddListener("p", Callback<int>::Wrap([](int) { throw std::runtime_error("boom"); }),
                      false);
    store.AddListener("p", Callback<int>::Wrap([&heard](int v) { heard.push_back(v); }), false);
    // Neither notification can give this listener an object, so it must be passed over with a
    // warning and never record -1.
    store.AddListener(
        "p",
        Callback<std::shared_ptr<Testing::NeedsArgument>>::Wrap(
            [&heard](std::shared_ptr<Testing::NeedsArgument>) { heard.push_back(-1); }),
        false);
    store.AddListener("p", Callback<int>::Wrap([&heard](int v) { heard.push_back(v * 10); }),
                      false);
    EXPECT_NO_THROW(store.Set("p", 4));
    EXPECT_NO_THROW(store.Delete("p"));
    // The write gives 4 and 4 * 10, the delete gives 0 twice. The throwing listener runs first
    // both times, which is why "boom" is logged twice.
    EXPECT_EQ(heard, (std::vector<int>{4, 40, 0, 0}));
    EXPECT_EQ(Log().exceptions, (std::vector<std::string>{"boom", "boom"}));
    ASSERT_EQ(Log().warnings.size(), 2u) << "a class without an empty value is skipped";
    EXPECT_NE(Log().warnings[0].find("NeedsArgument"), std::string::npos);
}

TEST_F(DataStoreListeners, AListenerAddedDuringAWalkIsCalledInTheSameWalk) {
    std::vector<std::string> heard;
    store.AddListener("p", Callback<>::Wrap([&] {
                          heard.push_back("first");
                          // True only on the very first call, so a walk adds no more than this one
                          // listener.
                          if (heard.size() == 1) {
                              store.AddListener(
                                  "p", Callback<>::Wrap([&heard] { heard.push_back("added"); }),
                                  false);
                          }
                      }),
                      false);
    // The new listener asked for no first call, so "added" comes from the walk reaching the grown
    // end of the list. Code that walks the listeners has to allow for the list changing under it.
    store.Set("p", 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "added"}));
}

TEST_F(DataStoreListeners, WritingTheNotifiedPathFromItsListenerIsRefusedAndLogged) {
    int firstCalls = 0;
    int secondCalls = 0;
    store.AddListener("p", Callback<int>::Wrap([&](int v) {
                          ++firstCalls;
                          store.Set("p", v + 1);
                      }),
                      false);
    store.AddListener("p", Callback<int>::Wrap([&](int v) {
                          ++secondCalls;
                          store.Set("p", v + 100);
                      }),
                      false);
    store.Set("p", 1);
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 1);
    // Shows that the second listener gets the value as it stands when its turn comes: the first
    // one is given 1 and stores 2, the second is given 2 and stores 102. With the value from the
    // start of the walk the result would be 101.
    EXPECT_EQ(store.Get<int>("p"), 102) << "the refused write has stored its value";
    EXPECT_EQ(Log().exceptions, (std::vector<std::string>{"DataStore: recursive change of p",
                                                          "DataStore: recursive change of p"}));
    // The guard is cleared when the outer notification ends.
    store.Set("p", 5);
    EXPECT_EQ(firstCalls, 2);
}

TEST_F(DataStoreListeners, NotifyCallsTheListenersWithoutAChangeAndRefusesRecursion) {
    std::vector<int> heard;
    store.Set("p", 3);
    store.AddListener("p", Callback<int>::Wrap([&](int v) {
                          heard.push_back(v);
                          // Refused while `p` is being notified; otherwise the listener would call
                          // itself without end.
                          store.Notify("p");
                      }),
                      false);
    store.Notify("p");
    // A path that does not exist is passed over without a log entry.
    store.Notify("missing");
    EXPECT_EQ(heard, std::vector<int>{3});
    EXPECT_EQ(Log().exceptions, std::vector<std::string>{"DataStore: recursive change of p"});
}

// Destroy() marks the owner as gone but does not end the C++ object, so `heard` can still be read
// afterwards.
class View : public StandInOwner {
public:
    void OnValue(int value) { heard.push_back(value); }
    std::vector<int> heard;
};

TEST_F(DataStoreListeners, BoundMethodsOfADestroyedOwnerAreDead) {
    View view;
    store.AddListener("p", Bind<&View::OnValue>(&view), false);
    store.Set("p", 1);
    view.Destroy();
    store.Set("p", 2);
    EXPECT_EQ(view.heard, std::vector<int>{1});
    // The check has to follow a write, since it is the walk that drops a dead listener. A freshly
    // bound callback works for the question because it matches by method and object.
    EXPECT_FALSE(store.HasListener("p", Bind<&View::OnValue>(&view))) << "dropped at the firing";
}

TEST_F(DataStoreListeners, CallbacksMatchWhenTheyAreTheSameMethodOnTheSameObject) {
    View one;
    View two;
    store.AddListener("p", Bind<&View::OnValue>(&one), false);
    EXPECT_TRUE(store.HasListener("p", Bind<&View::OnValue>(&one)));
    EXPECT_FALSE(store.HasListener("p", Bind<&View::OnValue>(&two)));
    EXPECT_FALSE(store.HasListener("p", Callback<int>::Wrap([](int) {})));

    // The same method on another object is no match, so nothing is removed and `one` still hears
    // the 1.
    store.RemoveListener("p", Bind<&View::OnValue>(&two));
    store.Set("p", 1);
    store.RemoveListener("p", Bind<&View::OnValue>(&one));
    store.Set("p", 2);
    EXPECT_EQ(one.heard, std::vector<int>{1});
    EXPECT_FALSE(store.HasListener("p", Bind<&View::OnValue>(&one)));
    EXPECT_EQ(store.GetInfo("p").ListenerDetails.size(), 0u);
}

TEST_F(DataStoreListeners, RemovingTheLastListenerCleansTheEmptyPath) {
    View view;
    store.AddListener("a.b.c", Bind<&View::OnValue>(&view), true);
    EXPECT_FALSE(store.List("").empty()) << "registering creates the path";
    store.RemoveListener("a.b.c", Bind<&View::OnValue>(&view));
    // The listener was all that kept the path alive, so `a.b.c`, `a.b` and `a` go together.
    EXPECT_TRUE(store.List("").empty());
}

TEST_F(DataStoreListeners, RemovingACallbackNeverAddedStillCleansTheEmptyPath) {
    View gone;
    View never;
    store.AddListener("a.b.c", Bind<&View::OnValue>(&gone), false);
    gone.Destroy();
    store.Notify("a.b.c");  // drops the dead listener, and leaves the path it made
    ASSERT_FALSE(store.List("").empty());
    // Finds nothing to remove, yet still prunes the empty path. Returning early when no listener
    // matches would leave it behind.
    store.RemoveListener("a.b.c", Bind<&View::OnValue>(&never));
    EXPECT_TRUE(store.List("").empty());

    // A path that still holds something keeps it.
    store.Set("x.y", 2);
    store.RemoveListener("x.y", Bind<&View::OnValue>(&never));
    EXPECT_EQ(store.Get<int>("x.y"), 2);
}

// During a flush the batch is closed: a listener's write fires that path's listeners at once,
// unless that path is still waiting in the flush, which then calls it once, at its new place
// at the end, with the value written last.
struct FlushWriteCase {
    const char* what;
    // The path that the listener on `a` sets to 9 while the flush is running.
    const char* writtenByA;
    std::vector<std::string> expected;

    friend void PrintTo(const FlushWriteCase& c, std::ostream* out) { *out << c.what; }
};

class WritesDuringAFlush : public DataStoreListeners,
                           public ::testing::WithParamInterface<FlushWriteCase> {};

TEST_P(WritesDuringAFlush, FireAtOnceUnlessStillQueued) {
    std::vector<std::string> log;
    // All four paths have a listener but only a, b and c are written in the batch, which leaves d
    // as the path that is not waiting.
    for (const char* path : {"a", "b", "c", "d"}) {
        store.AddListener(path, Callback<int>::Wrap([this, &log, path](int value) {
                              log.push_back(std::string(path) + "=" + std::to_string(value));
                              // Compares texts, as two char pointers would be compared by address.
                              if (std::string(path) == "a") {
                                  store.Set(GetParam().writtenByA, 9);
                              }
                          }),
                          false);
    }
    DataStore::PauseListeners();
    store.Set("a", 1);
    store.Set("b", 1);
    store.Set("c", 1);
    DataStore::ResumeListeners();
    EXPECT_EQ(log, GetParam().expected);
    // The flush must end with the pause count back at zero, even though a listener wrote to the
    // store in the middle of it.
    EXPECT_EQ(ListenerTarget::PauseDepth(), 0);
}

// In the first case d=9 comes before b=1, because d's listener runs inside the write made by a's.
// In the second, b moves behind c and is called once with 9; its 1 is never heard.
INSTANTIATE_TEST_SUITE_P(
    Paths, WritesDuringAFlush,
    ::testing::Values(FlushWriteCase{"a path not in the batch", "d", {"a=1", "d=9", "b=1", "c=1"}},
                      FlushWriteCase{"a path still queued", "b", {"a=1", "c=1", "b=9"}}));

TEST_F(DataStoreListeners, AListenerRefusedForALinkCycleIsNotKept) {
    // The alias "" of the root's empty piece lets these two links reach each other.
    store.Link("...", "1..");
    store.Link("1", "");
    // Counts the holders of the callback: back at 1 after the throw, the copy inside the refused
    // listener has been released.
    const auto alive = std::make_shared<int>(0);
    EXPECT_THROW(store.AddListener("^...", Callback<>::Wrap([alive] {}), false), LinkCycleError);
    EXPECT_EQ(alive.use_count(), 1) << "nothing holds the refused listener";
}

}  // namespace
}  // namespace Skein
