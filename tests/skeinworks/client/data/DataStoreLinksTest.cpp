/*
 * Exercises links, which make one store path an alias of another, and expansion, which spreads an
 * object or collection over child paths. Link takes the source first and the alias second. The
 * link tests write at one end and read or listen at the other, then unlink, relink or chain the
 * paths to see where values and listeners end up. Links that would form a cycle must be refused
 * without a trace. The expansion tests check child ids and values, and what listeners hear when a
 * path is expanded a second time.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "StoreTestSupport.h"
#include "StoreTestTypes.h"

namespace Skein {
namespace {

using Testing::Entry;
using Testing::Rgba;
using Testing::StoreTest;
using Texts = std::vector<std::string>;

class DataStoreLinks : public StoreTest {
protected:
    // Keeps a reference to the vector, which therefore has to exist for as long as the listener
    // can be called.
    Callback<int> IntRecorder(std::vector<int>& into) {
        return Callback<int>::Wrap([&into](int value) { into.push_back(value); });
    }
};

TEST_F(DataStoreLinks, AnAliasReadsWritesAndListsItsSource) {
    store.Link("a.x", "b.x");
    store.Set("a.x", 5);
    EXPECT_EQ(store.Get<int>("b.x"), 5);
    store.Set("b.x", 6);
    EXPECT_EQ(store.Get<int>("a.x"), 6) << "a write to the alias writes the source";
    store.Set("a.x.y", 7);
    EXPECT_EQ(store.Get<int>("b.x.y"), 7) << "paths below the alias resolve below the source";
    store.SetAndExpand("a.x", std::make_shared<std::vector<std::string>>(Texts{"p", "q"}));
    EXPECT_EQ(store.GetElementIds("b.x"), (Texts{"0", "1"}));
    EXPECT_EQ(store.Get<std::string>("b.x.1"), "q");
}

TEST_F(DataStoreLinks, ListenersAtTheAliasAreReattachedAndCalledAtLinkTime) {
    std::vector<int> heard;
    store.Set("a.x", 1);
    store.AddListener("b.x", IntRecorder(heard), false);
    store.Link("a.x", "b.x");
    EXPECT_EQ(heard, (std::vector<int>{1, 1})) << "once re-attached, once by the link";
    store.Set("a.x", 5);
    EXPECT_EQ(heard, (std::vector<int>{1, 1, 5}));

    std::vector<int> batched;
    store.Set("c.x", 2);
    store.AddListener("d.x", IntRecorder(batched), false);
    // The pause separates the two calls a link makes: re-attaching the listener calls it right
    // away even inside a batch, while the link's own change waits for the resume.
    DataStore::PauseListeners();
    store.Link("c.x", "d.x");
    EXPECT_EQ(batched, std::vector<int>{2}) << "the re-attachment call is made at once";
    DataStore::ResumeListeners();
    EXPECT_EQ(batched, (std::vector<int>{2, 2}));
}

TEST_F(DataStoreLinks, ListenersBelowAnAliasFollowTheNewSource) {
    std::vector<int> heard;
    store.Set("old.x.y", 1);
    store.Set("new.x.y", 2);
    store.Link("old.x", "view.x");
    store.AddListener("view.x.y", IntRecorder(heard), false);
    // `view.x.y` now resolves to `new.x.y`, and the listener hears its 2 at once. It hears that
    // once, not twice, because it sits below the alias and not on it. The 10 written to the old
    // source goes unheard.
    store.Link("new.x", "view.x");
    store.Set("old.x.y", 10);
    store.Set("new.x.y", 20);
    EXPECT_EQ(heard, (std::vector<int>{2, 20}));
}

TEST_F(DataStoreLinks, LinkingOverAPlainValueMovesItsListenersToTheSource) {
    std::vector<int> heard;
    store.Set("b.x", 9);
    store.AddListener("b.x", IntRecorder(heard), false);
    store.Set("a.x", 3);
    // The 9 stored at `b.x` is covered by the link: reads and calls there now give the source's 3,
    // heard once for the re-attachment and once for the link.
    store.Link("a.x", "b.x");
    store.Set("a.x", 4);
    EXPECT_EQ(heard, (std::vector<int>{3, 3, 4}));
}

TEST_F(DataStoreLinks, UnlinkingLeavesTheListenersOnAnEmptyPlainHolder) {
    std::vector<int> heard;
    store.Set("a.x", 3);
    store.Link("a.x", "b.x");
    store.AddListener("b.x", IntRecorder(heard), false);
    // `b.x` never held a value of its own, so its listener hears the empty value, 0. From here on
    // the two paths are independent, and the 5 written to `a.x` is not heard.
    store.Unlink("b.x");
    EXPECT_EQ(heard, (std::vector<int>{0}));
    store.Set("a.x", 5);
    store.Set("b.x", 6);
    EXPECT_EQ(heard, (std::vector<int>{0, 6}));
    EXPECT_EQ(store.Get<int>("a.x"), 5);
    EXPECT_FALSE(store.GetInfo("b.x").IsLink);
}

TEST_F(DataStoreLinks, AnAliasOfAnAliasHearsTheFirstSource) {
    std::vector<int> heard;
    store.Link("a", "b");
    store.Link("b", "c");
    store.AddListener("c", IntRecorder(heard), false);
    store.Set("a", 1);
    EXPECT_EQ(heard, std::vector<int>{1});
    // Cuts the chain in the middle: `c` still aliases `b`, which is now plain and empty, so the
    // listener hears 0. The 2 written to `a` no longer arrives, the 3 written to `b` does.
    store.Unlink("b");
    store.Set("a", 2);
    EXPECT_EQ(store.Get<int>("c"), 0) << "c now aliases the plain path b";
    store.Set("b", 3);
    EXPECT_EQ(heard, (std::vector<int>{1, 0, 3}));
}

TEST_F(DataStoreLinks, AnAliasKeepsHearingWhenThePathItAliasesIsLinkedInTurn) {
    std::vector<int> heard;
    store.Link("b", "c");
    store.AddListener("c", IntRecorder(heard), false);
    store.Set("b", 1);
    ASSERT_EQ(heard, std::vector<int>{1});

    store.Link("a", "b");  // the middle of the chain becomes an alias itself
    // Drops the calls made by linking, so that the checks below see just the writes.
    heard.clear();
    store.Set("a", 2);
    EXPECT_EQ(heard, std::vector<int>{2}) << "c follows b, and b now follows a";
    store.Set("c", 3);
    EXPECT_EQ(store.Get<int>("a"), 3) << "a write at the end of the chain reaches its start";
    EXPECT_EQ(heard, (std::vector<int>{2, 3}));
}

TEST_F(DataStoreLinks, DeletingAnAliasUnlinksIt) {
    store.Set("a", 1);
    store.Link("a", "b");
    // Deleting through an alias takes away the link and not the value it leads to, so `a` keeps
    // its 1.
    store.Delete("b");
    EXPECT_EQ(store.Get<int>("b"), 0);
    EXPECT_EQ(store.Get<int>("a"), 1);
    EXPECT_TRUE(store.List("").size() == 1u) << "the alias is gone, the source stays";
}

TEST_F(DataStoreLinks, AHiddenChildResurfacesAfterUnlinking) {
    store.Set("b.x.y", 1);
    store.Link("a.x", "b.x");
    // While the link stands, `b.x.y` means `a.x.y`, which is empty. The child stored under `b.x`
    // is covered but not deleted, and its 1 is readable again after the unlink.
    EXPECT_EQ(store.Get<int>("b.x.y"), 0);
    store.Unlink("b.x");
    EXPECT_EQ(store.Get<int>("b.x.y"), 1);
}

TEST_F(DataStoreLinks, AStoreFreesListenersHangingOffNodesCutOutOfItsTree) {
    // Links anchored on children they hide, or on the root's empty piece: deleting the tree
    // cuts those nodes out, and the listener then resolves through a link into them.
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas cannot capture and get the store and the
        // listener as arguments.
        void (*build)(DataStore&, const Callback<std::string>&);
    };
    const Case cases[] = {
        {"an anchor hidden by its own link",
         [](DataStore& s, const Callback<std::string>& listener) {
             s.Link("", "...");
             s.Link(".^...", ".");
             s.DeleteTree(".");
             s.AddListener(".^.", listener, false);
         }},
        {"an alias of the root's empty piece",
         [](DataStore& s, const Callback<std::string>& listener) {
             s.Link("", "....");
             s.Link("...^....", "1..^");
             s.Link("1", "^");
             s.DeleteTree(".");
             s.AddListener("...^...c", listener, false);
             s.DeleteTree("");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Its use count tells whether the listener still exists: one for this variable, one for
        // the copy inside the callback.
        const auto alive = std::make_shared<int>(0);
        {
            // The inner block destroys the store before the count is read again. Nodes that kept
            // one another alive would leave it at 2.
            DataStore cut("cut");
            c.build(cut, Callback<std::string>::Wrap([alive](std::string) {}));
            ASSERT_EQ(alive.use_count(), 2) << "the listener holds its callback";
        }
        EXPECT_EQ(alive.use_count(), 1) << "the listener went with the store";
    }
}

TEST_F(DataStoreLinks, LinksThatWouldFormACycleAreRefusedAndChangeNothing) {
    struct Cycle {
        const char* what;
        std::vector<std::pair<const char*, const char*>> before;
        const char* source;
        const char* alias;
    };
    // The last two are less plain. With `n` as an alias of `n.m`, resolving `n` gives `n.m`, then
    // `n.m.m`, without end. In the final case `r` aliases `q`, so `r.s` means `q.s`, and `q` would
    // become an alias of its own child.
    const std::vector<Cycle> cycles = {
        {"a path to itself", {}, "x", "x"},
        {"two paths to each other", {{"a", "b"}}, "b", "a"},
        {"three paths in a ring", {{"a", "b"}, {"b", "c"}}, "c", "a"},
        {"a path to one below it", {}, "n.m", "n"},
        {"through an alias in the middle", {{"q", "r"}}, "r.s", "q"},
    };
    for (const Cycle& cycle : cycles) {
        DataStore local("cycles");
        for (const auto& [source, alias] : cycle.before) {
            local.Link(source, alias);
        }
        // Gives the listing an entry even in the cases with no earlier links.
        local.Set("marker", 1);
        const auto before = local.List("").size();
        EXPECT_THROW(local.Link(cycle.source, cycle.alias), LinkCycleError) << cycle.what;
        // An unchanged count shows that the refused link left no new top-level path behind.
        EXPECT_EQ(local.List("").size(), before) << cycle.what;
        for (const auto& [source, alias] : cycle.before) {
            local.Set(source, 7);
            EXPECT_EQ(local.Get<int>(alias), 7) << cycle.what << ": links still resolve";
        }
    }
}

TEST_F(DataStoreLinks, ExpansionSpreadsMembersFieldsFirst) {
    auto entry = std::make_shared<Entry>();
    entry->Number = 4;
    entry->Name = "Fox";
    entry->Tint = Rgba{1, 0.5f, 0, 1};
    entry->Scores = std::make_shared<std::vector<int>>(std::vector<int>{7, 8});
    store.SetAndExpand("level.info", entry);

    // Secret is among the ids although no value is written for it, so code that walks the ids can
    // meet one that reads as empty.
    EXPECT_EQ(store.GetElementIds("level.info"),
              (Texts{"Number", "Name", "Tint", "Scores", "Secret", "Completed"}));
    // The object itself also stays whole at the path, beside its children.
    EXPECT_EQ(store.Get<std::shared_ptr<Entry>>("level.info"), entry);
    EXPECT_EQ(store.Get<int>("level.info.Number"), 4);
    EXPECT_EQ(store.Get<std::string>("level.info.Name"), "Fox");
    EXPECT_EQ(store.Get<bool>("level.info.Completed"), true);
    EXPECT_EQ(store.Get<std::string>("level.info.Secret"), "") << "ignored members are not written";
    EXPECT_EQ(store.GetElementIds("level.info.Tint"), (Texts{"r", "g", "b", "a"}));
    EXPECT_EQ(store.Get<float>("level.info.Tint.g"), 0.5f);
    // A collection stored whole lists its items' texts as ids, here 7 and 8, and not indexes. It
    // has no child paths, hence the 0 read at `Scores.0`.
    EXPECT_EQ(store.GetElementIds("level.info.Scores"), (Texts{"7", "8"}))
        << "collections are stored whole unless asked to recurse";
    EXPECT_EQ(store.Get<int>("level.info.Scores.0"), 0);
}

TEST_F(DataStoreLinks, ExpandingAListGivesIndexIdsAndAChildPerItem) {
    store.SetAndExpand("list", std::make_shared<std::vector<std::string>>(Texts{"a", "b", "c"}));
    EXPECT_EQ(store.GetElementIds("list"), (Texts{"0", "1", "2"}));
    EXPECT_EQ(store.Get<std::string>("list.2"), "c");

    auto nested = std::make_shared<std::vector<std::shared_ptr<std::vector<int>>>>();
    nested->push_back(std::make_shared<std::vector<int>>(std::vector<int>{5, 6}));
    // The outer list has one item, itself a list of 5 and 6, so `deep.0.1` is the second number of
    // the first item.
    store.SetAndExpand("deep", Box(nested), true, -1);
    EXPECT_EQ(store.Get<int>("deep.0.1"), 6) << "recursive collections expand their items";
    store.SetAndExpand("shallow", Box(nested), true, 0);
    // `shallow.0` holds the inner list as one value with no children, so the path below it reads
    // as empty.
    EXPECT_EQ(store.Get<int>("shallow.0.1"), 0) << "depth 0 stores items whole";
}

TEST_F(DataStoreLinks, ExpandingNullEmptiesThePathAndEverythingBelow) {
    store.SetAndExpand("list", std::make_shared<std::vector<int>>(std::vector<int>{1, 2}));
    store.SetAndExpand("list", Value(), false, -1);
    EXPECT_TRUE(store.GetElementIds("list").empty());
    EXPECT_EQ(store.Get<int>("list.1"), 0);
    // Not even the path `list` remains: the emptied node is pruned as well.
    EXPECT_TRUE(store.List("").empty());
}

TEST_F(DataStoreLinks, AnEmptyDictionaryKeyIsWarnedAboutAndSkipped) {
    auto dictionary = std::make_shared<std::map<std::string, int>>();
    (*dictionary)[""] = 1;
    (*dictionary)["k"] = 2;
    store.SetAndExpand("dict", dictionary);
    // The empty key is still listed as an id, since the ids come from the dictionary, but `dict.`,
    // the path with an empty last piece, gets no value.
    EXPECT_EQ(store.GetElementIds("dict"), (Texts{"", "k"}));
    EXPECT_EQ(store.Get<int>("dict.k"), 2);
    EXPECT_EQ(store.Get<int>("dict."), 0);
    ASSERT_EQ(Log().warnings.size(), 1u);
    EXPECT_NE(Log().warnings[0].find("dict"), std::string::npos);
}

TEST_F(DataStoreLinks, ReexpansionReplacesAndNotifiesEachPathOnceAtTheEnd) {
    auto first = std::make_shared<std::vector<std::string>>(Texts{"a", "b", "c"});
    store.SetAndExpand("list", first);
    std::vector<std::string> second;
    std::vector<std::string> third;
    std::vector<std::pair<std::string, std::string>> root;
    store.AddListener(
        "list.1", Callback<std::string>::Wrap([&](std::string v) { second.push_back(v); }), false);
    store.AddListener(
        "list.2", Callback<std::string>::Wrap([&](std::string v) { third.push_back(v); }), false);
    store.AddListener("list",
                      Callback<std::string, std::string>::Wrap(
                          [&](std::string p, std::string c) { root.emplace_back(p, c); }),
                      false);
    // The expansion acts as one batch: `list.1` hears "y" once and not first an empty value for
    // the removed "b". `list.2` has no successor for "c", so the empty value is its final state.
    store.SetAndExpand("list", std::make_shared<std::vector<std::string>>(Texts{"x", "y"}));
    EXPECT_EQ(second, Texts{"y"});
    EXPECT_EQ(third, Texts{""}) << "a child that vanished hears the empty value once";
    ASSERT_EQ(root.size(), 1u);
    EXPECT_EQ(root[0].first, root[0].second) << "the batched call has no previous value";
    EXPECT_EQ(root[0].second, "[x, y]");
}

}  // namespace
}  // namespace Skein
