/*
 * Checks a list view that shows one copy of a prefab for each distinct id stored at its path,
 * reusing copies through a pool. Writing the id list to the store drives everything: copies are
 * kept, bound to another id, parked inactive or destroyed before Set returns or by the next frame.
 * A PropMapper on the same object turns an id into the store path its copy is bound to. Tests
 * compare object pointers and recorded names to tell a reused copy from a new one.
 */
#include "game/views/PooledListVB.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "game/GameTestSupport.h"
#include "skeinworks/client/bindings/PropMapper.h"

namespace {

using engine::GameObject;

// Counts the pool's resets of the row it is on.
class ResetCounter final : public engine::Behaviour {
public:
    void ReceiveMessage(std::string_view message) override {
        if (message == MappedPool::kResetMessage) {
            ++resets;
        }
    }
    int resets = 0;
};

// A row's label: shows the name at "$.name".
class NameView final : public engine::Behaviour, public Skein::IPropReceiver {
public:
    const std::shared_ptr<Skein::Props>& props() const override { return props_; }
    void SetProps(std::shared_ptr<Skein::Props> props) override { props_ = std::move(props); }

    // Every call is kept, not just the latest, so a test can see that a copy was bound again, or
    // that it was left alone.
    std::vector<std::string> shown;

protected:
    void Awake() override {
        // Inject hands over the props through SetProps, so it has to come before props_ is used.
        // The final true asks for the current name as well, which gives shown an entry without any
        // later change in the store.
        Skein::Props::Inject(*this);
        props_->AddListener("$.name", Skein::Callback<std::string>::Of<&NameView::Show>(this),
                            true);
    }

private:
    void Show(std::string name) { shown.push_back(std::move(name)); }
    std::shared_ptr<Skein::Props> props_;
};

// A shop's list at "shop.list" whose items' names are at "shop.items.<id>.name", shown as
// "Row" copies bound to "shop.items.<id>".
class PooledList : public GameTesting::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        for (const char* id : {"a", "b", "c", "d", "x"}) {
            store.Set(std::string("shop.items.") + id + ".name", std::string("item ") + id);
        }
    }

    PooledListVB* MakeList(int maxPoolSize = 200, bool withMapper = true) {
        // The object starts inactive so that the mapper, path, limit and prefab are all set before
        // the list wakes; SetActive(true) then starts it with a complete setup.
        GameObject* object = GameObject::Create("List", false);
        if (withMapper) {
            object->AddComponent<Skein::PropMapper>()->simple = "shop.items.{id}";
        }
        auto* list = object->AddComponent<PooledListVB>();
        list->listPath = "shop.list";
        list->maxPoolSize = maxPoolSize;
        list->item = engine::Prefab("Row", [](GameObject& row) {
            row.AddComponent<ResetCounter>();
            GameObject* label = GameObject::Create("Label");
            label->transform().SetParent(&row.transform(), false);
            label->AddComponent<NameView>();
        });
        object->SetActive(true);
        return list;
    }

    void Show(std::vector<std::string> ids) { store.Set("shop.list", std::move(ids)); }

    static NameView& ViewOf(GameObject* copy) {
        return *copy->GetComponentInChildren<NameView>(true);
    }
    static int ResetsOf(GameObject* copy) { return copy->GetComponent<ResetCounter>()->resets; }

    // The names of the list's children, in sibling order, parked ones in brackets.
    static std::vector<std::string> Children(const PooledListVB& list) {
        std::vector<std::string> names;
        for (const engine::Transform* child : list.transform().children()) {
            const GameObject& copy = child->gameObject();
            // A copy is named after the prefab and its id, and a parked one keeps the id it last
            // showed, so "(Row [a])" is an inactive copy that was bound to a.
            names.push_back(copy.activeSelf() ? copy.name() : "(" + copy.name() + ")");
        }
        return names;
    }

    Skein::DataStore& store = Skein::DataStore::Instance();
};

TEST_F(PooledList, AChangedListKeepsTheCopiesOfIdsThatStayAndRebindsTheOneThatWent) {
    Show({"a", "b", "c"});
    PooledListVB* list = MakeList();
    ASSERT_EQ(Children(*list), (std::vector<std::string>{"Row [a]", "Row [b]", "Row [c]"}));
    GameObject* copyOfA = list->pool()->GetObject("a");
    GameObject* copyOfB = list->pool()->GetObject("b");
    EXPECT_EQ(ViewOf(copyOfA).shown, std::vector<std::string>{"item a"});

    // Only a leaves and only d arrives, so a's copy is bound to d and moves to the end, while the
    // copies of b and c stay as they are.
    Show({"b", "c", "d"});
    EXPECT_EQ(Children(*list), (std::vector<std::string>{"Row [b]", "Row [c]", "Row [d]"}))
        << "nothing created, and the copies in list order";
    EXPECT_EQ(list->pool()->GetObject("d"), copyOfA) << "a's copy now shows d";
    EXPECT_EQ(ViewOf(copyOfA).shown, (std::vector<std::string>{"item a", "item d"}));
    EXPECT_EQ(list->pool()->GetObject("b"), copyOfB);
    EXPECT_EQ(ViewOf(copyOfB).shown, std::vector<std::string>{"item b"}) << "not rebound";
    EXPECT_EQ(list->pool()->GetObject("a"), nullptr);

    Show({"d", "c", "b"});
    EXPECT_EQ(Children(*list), (std::vector<std::string>{"Row [d]", "Row [c]", "Row [b]"}));
}

TEST_F(PooledList, AnEmptiedListParksItsCopiesAndTheNextIdTakesTheLastParked) {
    Show({"a", "b"});
    PooledListVB* list = MakeList();
    GameObject* copyOfA = list->pool()->GetObject("a");
    GameObject* copyOfB = list->pool()->GetObject("b");

    // Copies are parked in list order, a then b. The pool takes from the end, so x receives b's
    // copy and a's stays parked.
    Show({});
    EXPECT_EQ(list->pool()->GetInactiveObjects(), (std::vector<GameObject*>{copyOfA, copyOfB}));
    EXPECT_EQ(Children(*list), (std::vector<std::string>{"(Row [a])", "(Row [b])"}));
    EXPECT_EQ(ResetsOf(copyOfA), 1);
    EXPECT_EQ(ResetsOf(copyOfB), 1);

    Show({"x"});
    EXPECT_EQ(list->pool()->GetObject("x"), copyOfB);
    EXPECT_EQ(ViewOf(copyOfB).shown.back(), "item x");
    EXPECT_EQ(Children(*list), (std::vector<std::string>{"Row [x]", "(Row [a])"}))
        << "the parked copy after the shown one";
    EXPECT_EQ(list->pool()->GetInactiveObjects(), std::vector<GameObject*>{copyOfA});
}

TEST_F(PooledList, CopiesBeyondTheParkingLimitAreDestroyed) {
    // Three copies are released in each round: a limit of 0 destroys them all, a limit of 1 parks
    // one and destroys two. The frame gives the destroyed ones time to leave the hierarchy before
    // the children are counted.
    for (const int max : {0, 1}) {
        SCOPED_TRACE(max);
        Show({"a", "b", "c"});
        PooledListVB* list = MakeList(max);
        Show({});
        Frame();
        EXPECT_EQ(list->transform().children().size(), static_cast<std::size_t>(max));
        EXPECT_EQ(list->pool()->GetInactiveObjects().size(), static_cast<std::size_t>(max));
        // A list left alive would keep following "shop.list" during the next round.
        engine::DestroyImmediate(&list->gameObject());
    }
}

TEST_F(PooledList, ARepeatedIdShowsOneCopyAndLeavesNoneBehind) {
    // Copies are looked up by id, so the second a finds the copy of the first. A second copy under
    // the same id would be out of the pool's reach when the list empties.
    Show({"a", "b", "a"});
    PooledListVB* list = MakeList();
    EXPECT_EQ(Children(*list), (std::vector<std::string>{"Row [a]", "Row [b]"}));
    Show({});
    EXPECT_EQ(Children(*list), (std::vector<std::string>{"(Row [a])", "(Row [b])"}))
        << "every copy parked: none is left on screen";
}

TEST_F(PooledList, AListPathWithoutIdsShowsNothing) {
    PooledListVB* list = MakeList();
    EXPECT_TRUE(list->transform().children().empty());
    store.Set("shop.list", std::string());
    EXPECT_EQ(Children(*list), std::vector<std::string>{"Row []"}) << "an empty text is one id";
}

TEST_F(PooledList, WithoutAPropMapperOneErrorIsLoggedAndNothingShown) {
    Show({"a", "b"});
    PooledListVB* list = MakeList(200, false);
    // A second change must not log the missing mapper again.
    Show({"c"});
    EXPECT_TRUE(list->transform().children().empty());
    EXPECT_EQ(list->pool(), nullptr);
    ASSERT_EQ(console->Count(engine::LogLevel::Error), 1);
    EXPECT_NE(console->Lines().back().message.find("PropMapper"), std::string::npos);
}

TEST_F(PooledList, AMultiValueMapperBindsEachKeyOfACopyToItsIdsTarget) {
    Show({"a"});
    GameObject* object = GameObject::Create("List", false);
    auto* mapper = object->AddComponent<Skein::PropMapper>();
    mapper->complexity = Skein::Complexity::MULTI_VALUE;
    // The key up to the next dot picks the target and the rest of the path is appended:
    // "$.item.name" becomes "shop.items.a" plus ".name".
    mapper->propmap = {{"item", "shop.items.{id}"}, {"price", "shop.prices.{id}.{id}"}};
    auto* list = object->AddComponent<PooledListVB>();
    list->listPath = "shop.list";
    // The prefab adds no components, so the PropProvider found on the copy below does not come
    // from it.
    list->item = engine::Prefab("Row", [](GameObject&) {});
    object->SetActive(true);
    const auto props =
        list->pool()->GetObject("a")->GetComponent<Skein::PropProvider>()->GetProps();
    EXPECT_EQ(props->Key("$.item.name"), "shop.items.a.name");
    EXPECT_EQ(props->Key("$.price"), "shop.prices.a.a") << "every placeholder replaced";
}

}  // namespace
