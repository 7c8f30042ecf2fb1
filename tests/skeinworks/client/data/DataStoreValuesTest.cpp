/*
 * Checks what a path-keyed store holds and returns after values are set, deleted, expanded, linked
 * or computed. Each test works on the fixture's own store, so no nodes carry over from one test to
 * the next, while the listener batch and the logger are process-wide and are reset around it.
 * Paths are dot-separated, and a node can hold a value, children or both. Many checks therefore
 * pair a typed read with List, which shows whether a node exists where a read alone would give the
 * same empty value.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "StoreTestSupport.h"
#include "StoreTestTypes.h"

namespace Skein {
namespace {

using Testing::Board;
using Testing::StoreTest;
using Texts = std::vector<std::string>;

// Keeps the input order, so comparing the result with a literal list also checks the order in
// which List returns children.
std::vector<std::string> NamesIn(const std::vector<NodeInfo>& infos) {
    std::vector<std::string> names;
    for (const NodeInfo& info : infos) {
        names.push_back(info.Name);
    }
    return names;
}

class DataStoreValues : public StoreTest {};

TEST_F(DataStoreValues, AValueAndTheChildPathsBelowItAreIndependent) {
    store.Set("a.b", 1);
    store.Set("a.b.c", 2);
    EXPECT_EQ(store.Get<int>("a.b"), 1);
    EXPECT_EQ(store.Get<int>("a.b.c"), 2);

    store.Delete("a.b");
    EXPECT_EQ(store.Get<int>("a.b"), 0);
    EXPECT_EQ(store.Get<int>("a.b.c"), 2) << "deleting a value leaves what is below it";

    // The value has to be written again because Delete removed it above; only then can the check
    // show that DeleteTree leaves the root value alone.
    store.Set("a.b", 1);
    store.DeleteTree("a.b");
    EXPECT_EQ(store.Get<int>("a.b"), 1) << "deleting a tree keeps the value at its root";
    EXPECT_EQ(store.Get<int>("a.b.c"), 0);
}

TEST_F(DataStoreValues, DeleteTreeWithNothingBelowChangesNothing) {
    store.Set("game.board", 5);
    store.DeleteTree("game.board");
    EXPECT_EQ(store.Get<int>("game.board"), 5);
    EXPECT_EQ(NamesIn(store.List("game")), Texts{"board"});
}

TEST_F(DataStoreValues, MissingPathsReadAsTheEmptyValueAndCreateNothing) {
    EXPECT_EQ(store.Get<std::string>("x.y.z"), "");
    EXPECT_EQ(store.Get<int>("x.y.z"), 0);
    EXPECT_EQ(store.Get<bool>("x.y.z"), false);
    EXPECT_EQ(store.Get<Testing::Controls>("x.y.z"), Testing::Controls::Touch);
    EXPECT_TRUE(store.Get<Texts>("x.y.z").empty());
    // Held in a local so the first instance stays alive. Otherwise the second read could allocate
    // at the same address and the inequality below would prove nothing.
    const auto board = store.Get<std::shared_ptr<Board>>("x.y.z");
    ASSERT_NE(board, nullptr) << "a class reads as a new instance";
    EXPECT_NE(board, store.Get<std::shared_ptr<Board>>("x.y.z"));
    // The results are unused: what counts is that neither call leaves a node "x" behind for List
    // to report.
    store.GetElementIds("x.y.z");
    store.Notify("x.y.z");
    EXPECT_TRUE(store.List("").empty()) << "reads create no nodes";
}

TEST_F(DataStoreValues, EmptyPiecesAreTheirOwnPaths) {
    // "a..b" has an empty piece between "a" and "b", so it names a different node from "a.b". The
    // empty path is the root, which can hold a value itself, and "a." reads 0 because nothing was
    // stored there.
    store.Set("a..b", 1);
    store.Set("a.b", 2);
    store.Set("", 3);
    EXPECT_EQ(store.Get<int>("a..b"), 1);
    EXPECT_EQ(store.Get<int>("a.b"), 2);
    EXPECT_EQ(store.Get<int>(""), 3);
    EXPECT_EQ(store.Get<int>("a."), 0);
}

TEST_F(DataStoreValues, FunctionBackedValuesAreComputedAtEveryRead) {
    int calls = 0;
    store.Set<int>("score", std::function<int()>([&calls] { return ++calls * 10; }));
    EXPECT_EQ(store.Get<int>("score"), 10);
    EXPECT_EQ(store.Get<int>("score"), 20);
    // The third read runs the function a third time, giving 30, and that result is then converted
    // to text.
    EXPECT_EQ(store.Get<std::string>("score"), "30");
    std::vector<int> heard;
    // The last argument asks for a call on registration. That call computes the value a fourth
    // time, so the listener hears 40.
    store.AddListener("score", Callback<int>::Wrap([&heard](int v) { heard.push_back(v); }), true);
    EXPECT_EQ(heard, std::vector<int>{40});
}

TEST_F(DataStoreValues, ValuesWrittenInABatchAreReadableAtOnce) {
    // Pausing is a static call and so not tied to this store. It holds back listeners, not writes:
    // the read sees 7 before the batch is resumed.
    DataStore::PauseListeners();
    store.Set("a", 7);
    EXPECT_EQ(store.Get<int>("a"), 7);
    DataStore::ResumeListeners();
}

TEST_F(DataStoreValues, StoringTheSameObjectAgainNotifiesAndKeepsIdentity) {
    auto board = std::make_shared<Board>();
    store.Set("game.board", board);
    int calls = 0;
    store.AddListener("game.board", Callback<>::Wrap([&calls] { ++calls; }), false);
    // The read hands out the stored object itself, so this write reaches `board` directly. No
    // listener is told of it; the single call counted below comes from the Set that follows.
    store.Get<std::shared_ptr<Board>>("game.board")->width = 9;
    store.Set("game.board", store.Get<std::shared_ptr<Board>>("game.board"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(store.Get<std::shared_ptr<Board>>("game.board"), board);
    EXPECT_EQ(board->width, 9);
}

TEST_F(DataStoreValues, DeleteKeepsAHolderThatIsListenedToAndPrunesOneThatIsNot) {
    std::vector<std::string> heard;
    store.Set("a.b.c", "one");
    store.AddListener("a.b.c",
                      Callback<std::string>::Wrap([&heard](std::string v) { heard.push_back(v); }),
                      false);
    // Deleting a value that is listened to reports the empty text and leaves the listener
    // attached, which is why "two" still arrives. "one" is not heard because the listener was
    // added later without an initial call.
    store.Delete("a.b.c");
    store.Set("a.b.c", "two");
    EXPECT_EQ(heard, (Texts{"", "two"}));

    // Nothing listens here, so deleting r also removes q and p, each left with neither a value nor
    // children.
    store.Set("p.q.r", 1);
    store.Delete("p.q.r");
    EXPECT_EQ(NamesIn(store.List("")), Texts{"a"}) << "empty parents are pruned to the root";
}

TEST_F(DataStoreValues, ElementIdsComeFromExpansionOrFromTheValue) {
    store.Set("text", "x");
    store.Set("blank", "");
    store.Set("numbers", std::make_shared<std::vector<int>>(std::vector<int>{1, 2, 3}));
    store.Set("number", 4);
    EXPECT_EQ(store.GetElementIds("text"), Texts{"x"});
    EXPECT_EQ(store.GetElementIds("blank"), Texts{""});
    EXPECT_EQ(store.GetElementIds("numbers"), (Texts{"1", "2", "3"}));
    // A number has no element ids, although converting the same number to a list of texts would
    // give one item.
    EXPECT_EQ(store.GetElementIds("number"), Texts{});
    EXPECT_EQ(store.GetElementIds("missing"), Texts{});

    // Expansion reports the fields before the property, so "Area" comes last even though the type
    // description lists it between the two fields.
    store.SetAndExpand("board", std::make_shared<Board>());
    EXPECT_EQ(store.GetElementIds("board"), (Texts{"width", "title", "Area"}));
    // The number 1 yields no ids of its own, so any id returned here would be a leftover from the
    // expansion.
    store.Set("board", 1);
    EXPECT_EQ(store.GetElementIds("board"), Texts{}) << "a plain Set clears the ids";
}

TEST_F(DataStoreValues, TheRegistryForgetsDestroyedStores) {
    auto first = std::make_unique<DataStore>("first");
    DataStore second("second");
    EXPECT_EQ(DataStore::TryGetDataStore("first"), first.get());
    first.reset();
    const Texts available = DataStore::GetAvailableDataStores();
    EXPECT_EQ(std::count(available.begin(), available.end(), "first"), 0);
    EXPECT_EQ(std::count(available.begin(), available.end(), "second"), 1);
    EXPECT_EQ(DataStore::TryGetDataStore("first"), nullptr);
    EXPECT_EQ(DataStore::TryGetDataStore("never"), nullptr);

    // A later store with the same name takes over the registered entry while the earlier one is
    // still alive.
    DataStore replacement("second");
    EXPECT_EQ(DataStore::TryGetDataStore("second"), &replacement);
    EXPECT_EQ(DataStore::Instance().Name(), "default");
    EXPECT_EQ(&DataStore::Instance(), &DataStore::Instance());
    EXPECT_EQ(store.ToString(), "DataStore(test)");
}

TEST_F(DataStoreValues, InspectionDescribesValuesLinksAndListeners) {
    store.Set("game.score", 12);
    store.Set("game.board.width", 3);
    // The existing path comes first and the alias second: reading hud.score gives the value at
    // game.score.
    store.Link("game.score", "hud.score");
    store.AddListener("game.score", Callback<>::Wrap([] {}), false);

    const NodeInfo score = store.GetInfo("game.score");
    EXPECT_TRUE(score.HasData);
    EXPECT_FALSE(score.IsLink);
    EXPECT_EQ(score.Value, "12");
    EXPECT_EQ(score.ValueType, &TypeOf<int>());
    EXPECT_EQ(score.ListenerDetails.size(), 1u);

    const NodeInfo alias = store.GetInfo("hud.score");
    EXPECT_TRUE(alias.IsLink);
    EXPECT_EQ(alias.LinkPath, "game.score");
    EXPECT_EQ(alias.Value, "12");
    // "score" was written first, so this order shows that List does not simply follow insertion.
    EXPECT_EQ(NamesIn(store.List("game")), (Texts{"board", "score"}));
    // No value was set at game.board; its node exists because of the width below it.
    EXPECT_TRUE(store.GetInfo("game.board").HasChildren);
    EXPECT_EQ(store.GetInfo("").Name, "root");
    EXPECT_EQ(score.ToString(), "game.score = 12 (Int32) [1 listeners]");
}

}  // namespace
}  // namespace Skein
