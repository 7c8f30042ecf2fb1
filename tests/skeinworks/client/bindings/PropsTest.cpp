/*
 * Checks a property bag as a layer over the store: a key that starts with `$` becomes a full path,
 * and reads, writes and listeners then work at that path. Resolution and its cache are tested by
 * asking bags for keys. The later tests write through the bag or straight to the store and look
 * for the effect through the other. The listener tests share one recorder, which is emptied
 * between steps so that an expectation sees just the calls made since the last one.
 */
#include "skeinworks/client/bindings/Props.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "BindingsTestSupport.h"

namespace Skein::Testing {
namespace {

using PropsTest = BindingsTest;

TEST_F(PropsTest, ResolvesKeysThroughItsPathOrMap) {
    // A path that is set wins over the map, and the empty string counts as set: the "empty" cases
    // build a bag from "", the "map" cases leave the path unset.
    struct Case {
        const char* bag;
        std::optional<std::string> path;  // else the map below
        KeyMap map;
        std::string key;
        std::string expected;
    };
    // An id has to match a whole piece. `$.item.name` gives `content.levels.3` plus `.name`, but
    // `$.items` merely starts with the same letters and stays as written.
    const KeyMap level{{"item", "content.levels.3"}};
    // The first entry in the map's order wins, also over a longer id that fits better.
    const KeyMap overlapping{{"a", "x"}, {"a.b", "y"}, {"ab", "z"}};
    // `$` stands for the bag's path only at the end of the key or before a dot, so `$score` is
    // left alone. A key that cannot be resolved comes back unchanged instead of empty.
    const std::vector<Case> cases{
        {"path", "game", {}, "$.score", "game.score"},
        {"path", "game", {}, "$.a.b", "game.a.b"},
        {"path", "game", {}, "$", "game"},
        {"path", "game", {}, "ui.theme", "ui.theme"},
        {"path", "game", {}, "$score", "$score"},
        {"path", "game", {}, "", ""},
        {"map", std::nullopt, level, "$.item.name", "content.levels.3.name"},
        {"map", std::nullopt, level, "$.item", "content.levels.3"},
        {"map", std::nullopt, level, "$.items", "$.items"},
        {"map", std::nullopt, level, "$.other.name", "$.other.name"},
        {"map", std::nullopt, level, "$", "$"},
        {"map", std::nullopt, level, "ui.theme", "ui.theme"},
        {"map", std::nullopt, overlapping, "$.a.b.c", "x.b.c"},
        {"map", std::nullopt, overlapping, "$.ab.c", "z.c"},
        {"empty map", std::nullopt, {}, "$.score", "$.score"},
        {"empty", "", {}, "$.score", "$.score"},
        {"empty", "", {}, "$", "$"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bag) + " bag, key \"" + c.key + "\"");
        const Props props = c.path ? Props(*c.path) : Props(c.map);
        EXPECT_EQ(props.Key(c.key), c.expected);
        // The second call may be answered from what the first one stored, and has to give the same
        // text.
        EXPECT_EQ(props.Key(c.key), c.expected) << "cached";
    }
}

TEST_F(PropsTest, CachesTwentyKeysAndWarnsOnceWhenFull) {
    // Resolving fills the cache even though the bag is const, so Key is not a pure read.
    const Props props("game");
    // 38 calls with 19 distinct keys: the count follows the distinct keys, one below the limit,
    // and no warning is due yet.
    for (int i = 1; i <= 19; ++i) {
        props.Key("$.k" + std::to_string(i));
        props.Key("$.k1");  // a key seen before takes no new place
    }
    EXPECT_EQ(props.resolvedKeyCount(), 19u);
    EXPECT_TRUE(log->warnings.empty());

    // The warning comes with the key that takes the last place, not with the first one that finds
    // no room. Keys 21 and 22 still resolve correctly and add no second warning.
    EXPECT_EQ(props.Key("$.k20"), "game.k20");
    EXPECT_EQ(props.resolvedKeyCount(), 20u) << "the 20th key is cached";
    ASSERT_EQ(log->warnings.size(), 1u);
    EXPECT_NE(log->warnings[0].find("Props(game)"), std::string::npos) << log->warnings[0];

    EXPECT_EQ(props.Key("$.k21"), "game.k21");
    EXPECT_EQ(props.Key("$.k22"), "game.k22");
    EXPECT_EQ(props.resolvedKeyCount(), 20u) << "later keys are not cached";
    EXPECT_EQ(log->warnings.size(), 1u);

    // 30 keys would overflow the 20 places if they were stored, but a bag with neither path nor
    // map returns them as they are.
    const Props unchanged;
    for (int i = 0; i < 30; ++i) {
        unchanged.Key("$.k" + std::to_string(i));
    }
    EXPECT_EQ(unchanged.resolvedKeyCount(), 0u) << "keys that pass unchanged need no cache";
}

TEST_F(PropsTest, ReadsAndWritesTheStoreAtResolvedKeys) {
    Props props("game");
    props.Set("$.score", 7);
    props.Set("$.name", "cat");
    // Reading this key as an int yields the function's result, 9, not the function.
    props.Set<int>("$.live", std::function<int()>([] { return 9; }));
    props.Set("$.ids", "x");
    EXPECT_EQ(store.Get<int>("game.score"), 7);
    EXPECT_EQ(props.Get<std::string>("$.name"), "cat");
    EXPECT_EQ(props.Get<int>("$.live"), 9);
    // A plain text value reads as a list with one id.
    EXPECT_EQ(props.GetElementIds("$.ids"), (std::vector<std::string>{"x"}));
    EXPECT_EQ(props.GetAddress("$"), "game");
}

// Listeners of each callback shape, added through a bag, recording what they were given.
// They end with it.
struct Shapes {
    // Declared before the callbacks because their initialisers take its address. The callbacks
    // also hold `this`, so a copied Shapes would still record into the first one.
    StandInOwner owner;
    std::vector<std::string> calls;
    Callback<> none = Callback<>::Wrap([this] { calls.push_back("none"); }, &owner);
    Callback<int> value =
        Callback<int>::Wrap([this](int v) { calls.push_back(std::to_string(v)); }, &owner);
    // Records "previous>current", so a first call, which has no earlier value, shows the same
    // number twice, as in "1>1".
    Callback<int, int> change = Callback<int, int>::Wrap(
        [this](int previous, int v) {
            calls.push_back(std::to_string(previous) + ">" + std::to_string(v));
        },
        &owner);

    void AddTo(Props& props, bool init) {
        // Has no value in either bag's path when it is added, yet is called at once when `init` is
        // set.
        props.AddListener("$.none", none, init);
        props.AddListener("$.value", value, init);
        props.AddListener("$.change", change, init);
    }
    // Hands over the record and leaves it empty for the next step.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

TEST_F(PropsTest, ListenersMoveToAnotherBagAndLeaveTheOld) {
    store.Set("old.value", 1);
    store.Set("old.change", 1);
    store.Set("new.value", 2);
    store.Set("new.change", 2);
    Props old("old");
    Shapes shapes;
    shapes.AddTo(old, true);
    EXPECT_EQ(shapes.Take(), (std::vector<std::string>{"none", "1", "1>1"}));

    Props fresh("new");
    // The moved listeners hear "2>2" and not "1>2": the old path's value is not passed on as the
    // previous one.
    fresh.TransferFrom(old);
    EXPECT_EQ(shapes.Take(), (std::vector<std::string>{"none", "2", "2>2"}))
        << "each fires once at once with the new path's value";
    old.RemoveAll();

    store.Set("old.none", 0);
    store.Set("old.value", 3);
    store.Set("old.change", 3);
    EXPECT_TRUE(shapes.Take().empty()) << "the old paths reach nobody";
    store.Set("new.none", 0);
    store.Set("new.value", 4);
    store.Set("new.change", 4);
    EXPECT_EQ(shapes.Take(), (std::vector<std::string>{"none", "4", "2>4"}));

    // Removal goes by key and callback, resolved through the new bag. The other two listeners stay
    // until RemoveAll.
    fresh.RemoveListener("$.value", shapes.value);
    store.Set("new.value", 5);
    EXPECT_TRUE(shapes.Take().empty());
    fresh.RemoveAll();
    store.Set("new.none", 0);
    store.Set("new.change", 6);
    EXPECT_TRUE(shapes.Take().empty());
}

TEST_F(PropsTest, ACallbackAddedTwiceUnderOneKeyIsRemovedWhole) {
    store.Set("a.value", 1);
    store.Set("b.value", 2);
    Props old("a");
    Shapes shapes;
    old.AddListener("$.value", shapes.value, false);
    old.AddListener("$.value", shapes.value, false);
    // One removal has to undo both additions; if it undid just one, the next write would record
    // "3".
    old.RemoveListener("$.value", shapes.value);
    store.Set("a.value", 3);
    EXPECT_TRUE(shapes.Take().empty()) << "no forgotten registration stays in the store";

    // Both additions move; the old bag's removal leaves the new registrations alone.
    old.AddListener("$.value", shapes.value, false);
    old.AddListener("$.value", shapes.value, false);
    // Both bags have the path "a", so old and new registrations share path and callback. A removal
    // that went by those two alone would take the new ones as well.
    Props fresh("a");
    fresh.TransferFrom(old);
    old.RemoveAll();
    // Discards whatever the transfer itself called, so that the two entries below come from the
    // write.
    shapes.Take();
    store.Set("a.value", 4);
    EXPECT_EQ(shapes.Take(), (std::vector<std::string>{"4", "4"}));
}

}  // namespace
}  // namespace Skein::Testing
