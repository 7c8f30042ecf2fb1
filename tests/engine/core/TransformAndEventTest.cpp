/*
 * Checks transform arithmetic, the caching behind it, event dispatch and seeded random ranges. The
 * transform tests build small hierarchies, change one member and compare the results with values
 * worked out by hand, within a small tolerance. Several of them run tables of rows, where a row
 * names its change so that a failure can be traced to it. The event tests alter the handler list,
 * or delete a handler's owner, while a raise is under way.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <glm/gtc/epsilon.hpp>
#include <memory>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

using Testing::EngineTest;

// Compares each component on its own, within 0.001. Angles get no special treatment, so 0 and 360
// count as different and expected angles must be given in the form they are read back in. A
// mismatch is reported but does not stop the test.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-3f)))
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

TEST(EulerAngles, ReadBackInTheConventionTheyWereSetIn) {
    struct Row {
        Vector3 set;
        Vector3 read;
    };
    for (const Row& row : std::vector<Row>{
             {{10, 20, 30}, {10, 20, 30}},
             {{0, 90, 0}, {0, 90, 0}},
             {{-10, 0, 0}, {350, 0, 0}},
             {{45, 135, 270}, {45, 135, 270}},
             {{10, 90, 0}, {10, 90, 0}},
         }) {
        // Angles read back between 0 and 360, which is why -10 is expected as 350.
        ExpectNear(Transform::ToEuler(Transform::FromEuler(row.set)), row.read, "round trip");
    }
    // z first, then x, then y: a point on x turned 90 about z lands on y, then x keeps it on
    // the x-axis plane and y turns it.
    const Vector3 turned = Transform::FromEuler({0, 0, 90}) * Vector3{1, 0, 0};
    ExpectNear(turned, {0, 1, 0}, "about z");
    // The turn about z takes (1, 0, 0) to (0, 1, 0), and the turn about x takes that to (0, 0, 1).
    // In the opposite order the x turn would leave the point alone and the result would be (0, 1,
    // 0).
    const Vector3 both = Transform::FromEuler({90, 0, 90}) * Vector3{1, 0, 0};
    ExpectNear(both, {0, 0, 1}, "z then x");
}

class Transforms : public EngineTest {};

TEST_F(Transforms, ParentingKeepsTheWorldPlacementUnlessAskedNotTo) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetLocalPosition({1, 2, 3});
    parent->transform().SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("child");
    // Set while the child has no parent, so this is also its world position before the parenting.
    child->transform().SetPosition({5, 2, 3});
    child->transform().SetParent(&parent->transform());
    ExpectNear(child->transform().position(), {5, 2, 3}, "world position kept");
    // The offset from the parent is 5 - 1 = 4 along x, halved by its scale of 2.
    ExpectNear(child->transform().localPosition(), {2, 0, 0}, "local position in parent scale");

    GameObject* other = GameObject::Create("other");
    other->transform().SetLocalPosition({1, 0, 0});
    // With false the local values stay and the world position changes: 1 + 2 * 1 = 3 along x.
    other->transform().SetParent(&parent->transform(), false);
    ExpectNear(other->transform().position(), {3, 2, 3}, "local position kept");
    EXPECT_EQ(other->transform().GetSiblingIndex(), 1);
    other->transform().SetAsFirstSibling();
    EXPECT_EQ(parent->transform().GetChild(0), &other->transform());
}

TEST_F(Transforms, WorldAndLocalSettersAgreeUnderATurnedScaledParent) {
    // The parent turns a quarter about z and doubles: local x points along world y.
    Transform& parent = GameObject::Create("parent")->transform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 0, 90});
    parent.SetLocalScale({2, 2, 2});
    Transform& child = GameObject::Create("child")->transform();
    child.SetParent(&parent, false);

    // One setter call and the four values expected after it. Both the local and the world side are
    // checked, whichever of them the setter wrote.
    struct Row {
        const char* what;
        void (*set)(Transform&);
        Vector3 localPosition;
        Vector3 position;
        Vector3 localEuler;
        Vector3 euler;
    };
    const std::vector<Row> rows{
        {"local position",
         [](Transform& t) {
             t.SetLocalPosition({1, 0, 0});
         },
         {1, 0, 0},
         {10, 2, 0},
         {0, 0, 0},
         {0, 0, 90}},
        {"world position",
         [](Transform& t) {
             // The offset from the parent is (0, 4, 0). Undoing the quarter turn gives (4, 0, 0),
             // and halving it gives the local (2, 0, 0).
             t.SetPosition({10, 4, 0});
         },
         {2, 0, 0},
         {10, 4, 0},
         {0, 0, 0},
         {0, 0, 90}},
        {"local rotation",
         [](Transform& t) {
             t.SetLocalRotation(Transform::FromEuler({0, 0, 45}));
         },
         {0, 0, 0},
         {10, 0, 0},
         {0, 0, 45},
         {0, 0, 135}},
        {"world euler angles",
         [](Transform& t) {
             // The parent adds 90 about z, so a world angle of 0 needs a local one of -90, read
             // back as 270. In the same way the world angle of 30 in the next row gives 300.
             t.SetEulerAngles({0, 0, 0});
         },
         {0, 0, 0},
         {10, 0, 0},
         {0, 0, 270},
         {0, 0, 0}},
        {"world rotation",
         [](Transform& t) {
             t.SetRotation(Transform::FromEuler({0, 0, 30}));
         },
         {0, 0, 0},
         {10, 0, 0},
         {0, 0, 300},
         {0, 0, 30}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row starts from the same child, at the parent's origin and unturned, so no row
        // depends on the one before it. The 1 in the quaternion is w, which makes it the identity.
        child.SetLocalPosition({0, 0, 0});
        child.SetLocalRotation(Quaternion{1, 0, 0, 0});
        row.set(child);
        ExpectNear(child.localPosition(), row.localPosition, "local position");
        ExpectNear(child.position(), row.position, "position");
        ExpectNear(child.localEulerAngles(), row.localEuler, "local euler angles");
        ExpectNear(child.eulerAngles(), row.euler, "euler angles");
        // The matrices and the point conversions say the same as the setters.
        ExpectNear(Vector3(child.localToWorldMatrix()[3]), row.position, "matrix origin");
        ExpectNear(child.InverseTransformPoint(child.TransformPoint({1, 2, 3})), {1, 2, 3},
                   "round trip");
    }
    // Removes the rotation the last row left behind, so that just the new scale and the parent act
    // on the results below.
    child.SetLocalRotation(Quaternion{1, 0, 0, 0});
    child.SetLocalScale({3, 1, 1});
    ExpectNear(child.lossyScale(), {6, 2, 2}, "lossy scale");
    // Subtracting the position leaves the effect of scale and turn alone: 1 * 3 * 2 = 6, turned
    // from x to y.
    ExpectNear(child.TransformPoint({1, 0, 0}) - child.position(), {0, 6, 0},
               "scaled then turned by the parent");
}

TEST_F(Transforms, CachedMatricesFollowAnAncestorThatMovesOrIsReplaced) {
    Transform& root = GameObject::Create("root")->transform();
    Transform& middle = GameObject::Create("middle")->transform();
    Transform& leaf = GameObject::Create("leaf")->transform();
    middle.SetParent(&root, false);
    leaf.SetParent(&middle, false);
    leaf.SetLocalPosition({1, 0, 0});
    // Read everything once, so that the caches are filled before the ancestor moves.
    ExpectNear(leaf.position(), {1, 0, 0}, "before");
    ExpectNear(leaf.InverseTransformPoint({1, 0, 0}), {0, 0, 0}, "inverse before");

    // Nothing is called on the leaf itself. The change has to reach it through the middle
    // transform, for the matrix and for its inverse.
    root.SetLocalPosition({0, 5, 0});
    ExpectNear(leaf.position(), {1, 5, 0}, "after the root moved");
    ExpectNear(leaf.InverseTransformPoint({1, 5, 0}), {0, 0, 0}, "inverse after the root moved");
    // Half a turn about the root takes the leaf's offset from (1, 0, 0) to (-1, 0, 0), still
    // raised by the root's 5 along y.
    root.SetLocalEulerAngles({0, 0, 180});
    ExpectNear(leaf.position(), {-1, 5, 0}, "after the root turned");
    ExpectNear(Vector3(leaf.worldToLocalMatrix() * glm::vec4(-1, 5, 0, 1)), {0, 0, 0},
               "inverse after the root turned");

    Transform& elsewhere = GameObject::Create("elsewhere")->transform();
    elsewhere.SetLocalPosition({100, 0, 0});
    // The middle keeps its local values, so the leaf lands at 100 + 1 along x, and the former
    // root's position and turn no longer act on it.
    middle.SetParent(&elsewhere, false);
    ExpectNear(leaf.position(), {101, 0, 0}, "after the middle changed parent");
}

TEST_F(Transforms, TheChangeCountAdvancesForTheChangedTransformAndItsDescendantsOnly) {
    Transform& parent = GameObject::Create("parent")->transform();
    Transform& child = GameObject::Create("child")->transform();
    Transform& grandchild = GameObject::Create("grandchild")->transform();
    Transform& sibling = GameObject::Create("sibling")->transform();
    child.SetParent(&parent, false);
    grandchild.SetParent(&child, false);
    sibling.SetParent(&parent, false);

    struct Counts {
        std::uint64_t parent, child, grandchild, sibling;
    };
    // Takes a snapshot of the four counts. The rows test whether a count differs from the one
    // before, not by how much, so a setter may advance it by more than one.
    const auto read = [&] {
        return Counts{parent.changeCount(), child.changeCount(), grandchild.changeCount(),
                      sibling.changeCount()};
    };
    struct Row {
        const char* what;
        std::function<void()> change;
        bool parent, child, grandchild, sibling;
    };
    // The rows share one hierarchy and run in this order: the second repeats the value set by the
    // first, and the last relies on the child having been moved under sibling by the row before
    // it.
    const std::vector<Row> rows{
        {"child moves",
         [&] {
             child.SetLocalPosition({1, 0, 0});
         },
         false, true, true, false},
        {"child moves to the same place",
         [&] {
             // Setting the value already held is no change and advances nothing, so code that
             // watches the count does no needless work.
             child.SetLocalPosition({1, 0, 0});
         },
         false, false, false, false},
        {"parent turns",
         [&] {
             parent.SetLocalEulerAngles({0, 0, 30});
         },
         true, true, true, true},
        {"grandchild grows",
         [&] {
             grandchild.SetLocalScale({2, 2, 2});
         },
         false, false, true, false},
        {"world position set",
         [&] {
             grandchild.SetPosition({4, 4, 4});
         },
         false, false, true, false},
        {"child changes parent", [&] { child.SetParent(&sibling, false); }, false, true, true,
         false},
        // Every descendant counts, also one whose matrices are stale already.
        {"sibling moves twice unread",
         [&] {
             // Sibling is now the ancestor of child and grandchild, so both must count along with
             // it, while the former parent does not.
             sibling.SetLocalPosition({0, 1, 0});
             sibling.SetLocalPosition({0, 2, 0});
         },
         false, true, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const Counts before = read();
        row.change();
        const Counts after = read();
        EXPECT_EQ(after.parent != before.parent, row.parent);
        EXPECT_EQ(after.child != before.child, row.child);
        EXPECT_EQ(after.grandchild != before.grandchild, row.grandchild);
        EXPECT_EQ(after.sibling != before.sibling, row.sibling);
    }
}

TEST(Events, AHandlerAddedDuringARaiseWaitsForTheNextOneARemovedOneIsNotCalled) {
    Event<int> event;
    std::vector<std::string> heard;
    // Declared ahead of the first handler, which captures it by reference; it receives its value
    // when the second handler is added, before any raise.
    EventHandle second;
    event.Add([&](int v) {
        heard.push_back("first " + std::to_string(v));
        // On the second raise the handle refers to a handler that is already gone, and removing it
        // again has no effect.
        event.Remove(second);
        event.Add([&](int w) { heard.push_back("added " + std::to_string(w)); });
    });
    second = event.Add([&](int v) { heard.push_back("second " + std::to_string(v)); });
    event.Raise(1);
    event.Raise(2);
    // The second handler is removed before its turn and is never heard. The handler added during
    // raise 1 answers raise 2, while the one added during raise 2 is still waiting, so there is
    // one added line and not two.
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "first 2", "added 2"}));
}

TEST(Events, AHandlerWhoseOwnerAnEarlierHandlerDeletesIsNotCalled) {
    // The owner removes its handler as it goes, the way a listening object does.
    struct Listener {
        Event<>& event;
        std::vector<std::string>& heard;
        EventHandle handle;
        // The handler captures this, so a Listener must stay at one address while it is
        // registered. The members event and heard are declared before handle and so are set before
        // the handler is added.
        Listener(Event<>& e, std::vector<std::string>& h)
            : event(e), heard(h), handle(e.Add([this] { heard.push_back("listener"); })) {}
        ~Listener() { event.Remove(handle); }
    };
    // Declared before the listener and so destroyed after it, since the listener's destructor
    // needs the event to remove its handler.
    Event<> event;
    std::vector<std::string> heard;
    std::unique_ptr<Listener> listener;
    // Added while listener is still empty, so it comes ahead of the listener's own handler. The
    // raise then deletes the listener before its turn, and calling its handler after that would
    // use a destroyed object.
    event.Add([&] {
        heard.push_back("deleter");
        listener.reset();
    });
    listener = std::make_unique<Listener>(event, heard);
    event.Raise();
    EXPECT_EQ(heard, std::vector<std::string>{"deleter"});
}

TEST(RandomRanges, StayInRangeAndRepeatForASeed) {
    Random::InitState(7);
    std::vector<int> first;
    for (int i = 0; i < 200; ++i) {
        // For whole numbers the upper bound is excluded, so this yields 1 to 10.
        const int value = Random::Range(1, 11);
        ASSERT_GE(value, 1);
        ASSERT_LT(value, 11);
        first.push_back(value);
    }
    // The same seed must give the same 200 values in the same order, not just values in the same
    // range.
    Random::InitState(7);
    for (int expected : first) {
        ASSERT_EQ(Random::Range(1, 11), expected);
    }
    // An empty range returns its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    const float f = Random::Range(-1.0f, 1.0f);
    EXPECT_GE(f, -1.0f);
    // For floats the upper bound itself is allowed, unlike for whole numbers.
    EXPECT_LE(f, 1.0f);
}

}  // namespace
}  // namespace engine
