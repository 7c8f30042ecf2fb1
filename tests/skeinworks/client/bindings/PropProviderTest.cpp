/*
 * Builds a small tree of providers and views and checks which store address each view's key leads
 * to. A provider's path that begins with `$.` continues the provider above it, any other path
 * stands alone, and a view's key is resolved through its nearest provider. The tests change paths,
 * maps, replacements and store values, then look in the views' `shown` lists to see that a
 * listener moved to the new address and left the old one. `ExpectBindings` is their shared proof:
 * it writes to the expected address and looks for the value in the view.
 */
#include "skeinworks/client/bindings/PropProvider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BindingsTestSupport.h"
#include "engine/core/World.h"

namespace Skein::Testing {
namespace {

using engine::GameObject;

// The parent is set before the caller adds any component, so a view or provider that wakes on
// being added already finds the providers above it.
GameObject* Child(const char* name, GameObject* parent, bool active = true) {
    GameObject* object = GameObject::Create(name, active);
    object->transform().SetParent(&parent->transform());
    return object;
}

PropProvider* AddProvider(GameObject* object, std::string path) {
    auto* provider = object->AddComponent<PropProvider>();
    // Sets the field without the rebinding that `SetPath` does, so this helper suits providers
    // whose views are not bound yet.
    provider->path = std::move(path);
    return provider;
}

// A scene of providers and views, built in one go so that views may be created before
// the providers above them.
class PropProviderTest : public BindingsTest {
protected:
    void SetUp() override {
        BindingsTest::SetUp();
        engine::World::Instance().BeginConstruction();
        root = GameObject::Create("Root");
        rootProvider = AddProvider(root, "game");
        GameObject* top = Child("Top", root);
        topView = top->AddComponent<NumberView>();
        GameObject* board = Child("Board", root);
        // `$.board` continues the root's `game`, so the cell's key `$.score` becomes
        // `game.board.score`.
        boardProvider = AddProvider(board, "$.board");
        boardView = Child("Cell", board)->AddComponent<NumberView>();
        // A view before an absolute provider on its own object, and one after a relative one.
        GameObject* level = Child("Level", root);
        levelView = level->AddComponent<NumberView>();
        // Without a leading `$.` the path drops the root's `game`, so the view on this object
        // reads `level.score`.
        AddProvider(level, "level");
        GameObject* hud = Child("Hud", root);
        AddProvider(hud, "$.hud");
        hudView = hud->AddComponent<NumberView>();
        // Two providers on one object: the second builds on the first.
        GameObject* pair = Child("Pair", root);
        firstProvider = AddProvider(pair, "first");
        secondProvider = AddProvider(pair, "$.second");
        pairView = Child("Inner", pair)->AddComponent<NumberView>();
        // Has no parent and so no provider above it; its key stays `$.score` as written.
        outsideView = GameObject::Create("Outside")->AddComponent<NumberView>();
        engine::World::Instance().EndConstruction();
    }

    // Every view with the address it should have, and a listener there.
    void ExpectBindings(const std::vector<std::pair<NumberView*, std::string>>& expected) {
        // Each binding in the list gets its own number, from 101 upwards, so a view listening at
        // another entry's address would show the wrong one.
        int value = 100;
        for (const auto& [view, address] : expected) {
            SCOPED_TRACE(view->gameObject().name());
            EXPECT_EQ(view->Address(), address);
            store.Set(address, ++value);
            // Must stop the check here, since `back()` on an empty vector is undefined.
            ASSERT_FALSE(view->shown.empty());
            // Only the last value counts, because a view may have been called before, when it was
            // bound or rebound.
            EXPECT_EQ(view->shown.back(), value) << "the listener is at " << address;
        }
    }

    GameObject* root = nullptr;
    PropProvider* rootProvider = nullptr;
    PropProvider* boardProvider = nullptr;
    PropProvider* firstProvider = nullptr;
    PropProvider* secondProvider = nullptr;
    NumberView* topView = nullptr;
    NumberView* boardView = nullptr;
    NumberView* levelView = nullptr;
    NumberView* hudView = nullptr;
    NumberView* pairView = nullptr;
    NumberView* outsideView = nullptr;
};

TEST_F(PropProviderTest, ViewsResolveThroughTheNearestProvider) {
    ExpectBindings({
        {topView, "game.score"},
        {boardView, "game.board.score"},
        {levelView, "level.score"},
        {hudView, "game.hud.score"},
        {pairView, "first.second.score"},
        {outsideView, "$.score"},
    });
}

TEST_F(PropProviderTest, NearestComponentSkipsItselfAndLooksUp) {
    struct Case {
        const char* what;
        const engine::Component* from;
        const PropProvider* expected;
    };
    const std::vector<Case> cases{
        {"a provider never finds itself", rootProvider, nullptr},
        {"the provider above", boardProvider, rootProvider},
        {"the first of two on an object", firstProvider, rootProvider},
        {"the second of two uses the first", secondProvider, firstProvider},
        {"a view below both uses the last", pairView, secondProvider},
        {"a view on a provider's object", levelView,
         levelView->gameObject().GetComponent<PropProvider>()},
        {"no provider above", outsideView, nullptr},
    };
    // For a provider, those before it on the same object come first and then those on its parents.
    // A view also finds a provider that was added after it on its own object.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Props::GetNearestComponent<PropProvider>(*c.from), c.expected);
    }
}

TEST_F(PropProviderTest, ANewPathRebindsTheSubtreeAndItsListenersFireAtOnce) {
    // The values are in place before the path changes, so the views can only get them from the
    // rebinding itself and not from a later write.
    store.Set("session.score", 5);
    store.Set("session.board.score", 6);
    rootProvider->SetPath("session");
    EXPECT_EQ(topView->shown.back(), 5);
    EXPECT_EQ(boardView->shown.back(), 6);
    // The level and the pair keep their addresses because a provider with a path that stands alone
    // lies between them and the root.
    ExpectBindings({
        {topView, "session.score"},
        {boardView, "session.board.score"},
        {levelView, "level.score"},
        {hudView, "session.hud.score"},
        {pairView, "first.second.score"},
    });
    const auto before = topView->shown.size();
    store.Set("game.score", 1);
    EXPECT_EQ(topView->shown.size(), before) << "the old path reaches nobody";
}

TEST_F(PropProviderTest, AViewInjectedAgainKeepsOneRegistration) {
    for (int i = 0; i < 2; ++i) {
        // Each round binds the view twice, once directly and once through the root. A registration
        // left behind by any of them would make the single write below appear more than once.
        Props::Inject(*topView);
        rootProvider->UpdateChildren();
    }
    topView->shown.clear();
    store.Set("game.score", 42);
    EXPECT_EQ(topView->shown, (std::vector<int>{42}));
}

TEST_F(PropProviderTest, InactiveViewsAreBoundBeforeTheyWake) {
    GameObject* hidden = Child("Hidden", root, false);
    // The object is inactive, so the view has not woken and has no listener. The new path must
    // still reach it: without props `Address` would give `(no props)`.
    auto* sleeper = hidden->AddComponent<NumberView>();
    rootProvider->SetPath("session");
    EXPECT_EQ(sleeper->Address(), "session.score");
    EXPECT_TRUE(sleeper->shown.empty());
    // Waking registers the listener, which is what lets the binding check below see a value.
    hidden->SetActive(true);
    ExpectBindings({{sleeper, "session.score"}});
}

TEST_F(PropProviderTest, KeyMapsGiveEachIdItsTarget) {
    GameObject* card = Child("Card", root);
    auto* view = Child("Count", card)->AddComponent<NumberView>(DataPath("$.item.count"));
    // The first part of a view's key is looked up in the map: `item` in `$.item.count` gives
    // `$.levels.3`, which continues the root's `game`, so the address is `game.levels.3.count`.
    PropProvider& provider = Props::SetPropProvider(*card, KeyMap{{"item", "$.levels.3"}});
    EXPECT_EQ(provider.complexity, Complexity::MULTI_VALUE);
    // The map keeps its targets as they were given, with the `$.` still in front, not as resolved
    // addresses.
    EXPECT_EQ(provider.propmap, (KeyMap{{"item", "$.levels.3"}}));
    ExpectBindings({{view, "game.levels.3.count"}});

    PropProvider& again = Props::SetPropProviderParent(*card, "$.levels.4");
    EXPECT_EQ(&again, &provider) << "the object's provider is reused";
    EXPECT_EQ(card->GetComponents<PropProvider>().size(), 1u);
    EXPECT_EQ(view->Address(), "game.levels.4.item.count") << "a path alone has no ids";

    // A map set on the provider before it is created.
    engine::World::Instance().BeginConstruction();
    GameObject* made = Child("Made", root);
    auto* mapped = made->AddComponent<PropProvider>();
    mapped->complexity = Complexity::MULTI_VALUE;
    // One map can mix both kinds of target: `content.levels.7` stands alone, while `$.theme`
    // continues the root and becomes `game.theme`.
    mapped->propmap = {{"item", "content.levels.7"}, {"theme", "$.theme"}};
    auto* name = Child("Name", made)->AddComponent<NumberView>(DataPath("$.item.stars"));
    auto* theme = Child("Theme", made)->AddComponent<NumberView>(DataPath("$.theme"));
    engine::World::Instance().EndConstruction();
    ExpectBindings({{name, "content.levels.7.stars"}, {theme, "game.theme"}});
}

TEST_F(PropProviderTest, AReplacementValueChangeRewritesThePath) {
    struct Case {
        const char* what;
        Complexity complexity;
        std::string path;
        KeyMap propmap;
        DataPath key;
    };
    const std::vector<Case> cases{
        {"a path", Complexity::SIMPLE, "content.levels.{0}", {}, "$.stars"},
        {"a map", Complexity::MULTI_VALUE, "", {{"level", "content.levels.{0}"}}, "$.level.stars"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.Set("content.levels.3.stars", 3);
        store.Set("content.levels.4.stars", 4);
        // The id fills `{0}`: with "3" the path is `content.levels.3`, so the view below starts
        // with the value 3. For the second case this also sets the id back from "4".
        store.Set("game.level_id", "3");
        engine::World::Instance().BeginConstruction();
        GameObject* holder = Child("Level", root);
        auto* provider = holder->AddComponent<PropProvider>();
        // These fields are set inside the construction block, so they are complete when the
        // provider wakes at its end.
        provider->complexity = c.complexity;
        provider->path = c.path;
        provider->propmap = c.propmap;
        provider->replacements = {"$.level_id"};  // relative to the provider above
        auto* view = Child("Stars", holder)->AddComponent<NumberView>(c.key);
        engine::World::Instance().EndConstruction();
        ASSERT_FALSE(view->shown.empty());
        EXPECT_EQ(view->shown.back(), 3);

        store.Set("game.level_id", "4");
        EXPECT_EQ(view->shown.back(), 4) << "the listener fires with the new path's value";
        ExpectBindings({{view, "content.levels.4.stars"}});
        const auto before = view->shown.size();
        store.Set("content.levels.3.stars", 30);
        EXPECT_EQ(view->shown.size(), before) << "the old path reaches nobody";
        // Takes this case's provider and view away before the next case sets the id again, which
        // they would otherwise react to.
        engine::DestroyImmediate(holder);
    }
}

TEST_F(PropProviderTest, PlaceholdersAreReplacedEverywhereInOrder) {
    store.Set("game.world", "w1");
    store.Set("game.stage", "s2");
    GameObject* holder = Child("Stage", root);
    auto* provider = holder->AddComponent<PropProvider>();
    provider->path = "maps.{0}.{1}.{0}";
    provider->SetReplacements({"$.world", "$.stage"});
    // `{0}` takes the value at the first replacement path and `{1}` the one at the second, so `w1`
    // appears twice.
    EXPECT_EQ(provider->replacedPath(), DataPath("maps.w1.s2.w1"));
    provider->SetReplacements({"$.stage"});
    // `$.world` is no longer in the list, so this write changes nothing. `{0}` now stands for the
    // stage, and `{1}`, with no replacement left for it, stays in the path as text.
    store.Set("game.world", "w9");
    EXPECT_EQ(provider->replacedPath(), DataPath("maps.s2.{1}.s2")) << "the old paths are let go";
}

// A provider follows only the replacement paths it was last given, each once: a value at a
// path it let go re-injects nobody, and a list given twice fires once per change.
TEST_F(PropProviderTest, NewReplacementPathsReplaceTheOldOnes) {
    store.Set("game.a", "1");
    store.Set("game.b", "2");
    PropProvider* provider = AddProvider(Child("Level", root), "content.levels.{0}");
    provider->SetReplacements({"$.a"});
    auto* view =
        Child("Stars", &provider->gameObject())->AddComponent<NumberView>(DataPath("$.stars"));
    store.Set("content.levels.2.stars", 20);
    store.Set("content.levels.3.stars", 30);

    // The value at `$.b` is "2", so the address moves on from `content.levels.1.stars` to the one
    // for level 2.
    provider->SetReplacements({"$.b"});
    EXPECT_EQ(view->Address(), "content.levels.2.stars");
    view->shown.clear();
    // A provider still following `$.a` would inject the view again, and the 20 at its unchanged
    // address would land in the cleared list.
    store.Set("game.a", "9");
    EXPECT_EQ(view->shown, std::vector<int>{}) << "the old path re-injects nobody";

    // Gives the same list a second time. If the path were followed twice, the one change below
    // would deliver 30 twice.
    provider->SetReplacements({"$.b"});
    view->shown.clear();
    store.Set("game.b", "3");
    EXPECT_EQ(view->shown, std::vector<int>{30}) << "one re-injection for one change";
}

TEST_F(PropProviderTest, ReceiversThatAreNoLiveComponentGetTheDefaultBag) {
    // A receiver that is no component has no place in the tree from which to look for a provider,
    // so it can only get the default.
    struct Loose final : IPropReceiver {
        const std::shared_ptr<Props>& props() const override { return held; }
        void SetProps(std::shared_ptr<Props> props) override { held = std::move(props); }
        std::shared_ptr<Props> held;
    } loose;
    Props::Inject(loose);
    ASSERT_NE(loose.held, nullptr);
    EXPECT_EQ(loose.held->path(), Props::kDefaultPath);
    EXPECT_EQ(Props::GetPropProvider(nullptr)->path(), Props::kDefaultPath);

    engine::DestroyImmediate(&topView->gameObject());
    EXPECT_EQ(Props::GetPropProvider(topView)->path(), Props::kDefaultPath);
}

}  // namespace
}  // namespace Skein::Testing
