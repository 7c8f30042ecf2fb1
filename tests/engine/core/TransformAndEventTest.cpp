#include <gtest/gtest.h>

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
        ExpectNear(Transform::ToEuler(Transform::FromEuler(row.set)), row.read, "round trip");
    }
    // z first, then x, then y: a point on x turned 90 about z lands on y, then x keeps it on
    // the x-axis plane and y turns it.
    const Vector3 turned = Transform::FromEuler({0, 0, 90}) * Vector3{1, 0, 0};
    ExpectNear(turned, {0, 1, 0}, "about z");
    const Vector3 both = Transform::FromEuler({90, 0, 90}) * Vector3{1, 0, 0};
    ExpectNear(both, {0, 0, 1}, "z then x");
}

class Transforms : public EngineTest {};

TEST_F(Transforms, ParentingKeepsTheWorldPlacementUnlessAskedNotTo) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().localPosition = {1, 2, 3};
    parent->transform().localScale = {2, 2, 2};
    GameObject* child = GameObject::Create("child");
    child->transform().SetPosition({5, 2, 3});
    child->transform().SetParent(&parent->transform());
    ExpectNear(child->transform().position(), {5, 2, 3}, "world position kept");
    ExpectNear(child->transform().localPosition, {2, 0, 0}, "local position in parent scale");

    GameObject* other = GameObject::Create("other");
    other->transform().localPosition = {1, 0, 0};
    other->transform().SetParent(&parent->transform(), false);
    ExpectNear(other->transform().position(), {3, 2, 3}, "local position kept");
    EXPECT_EQ(other->transform().GetSiblingIndex(), 1);
    other->transform().SetAsFirstSibling();
    EXPECT_EQ(parent->transform().GetChild(0), &other->transform());
}

TEST(Events, AHandlerAddedDuringARaiseWaitsForTheNextOneARemovedOneIsNotCalled) {
    Event<int> event;
    std::vector<std::string> heard;
    EventHandle second;
    event.Add([&](int v) {
        heard.push_back("first " + std::to_string(v));
        event.Remove(second);
        event.Add([&](int w) { heard.push_back("added " + std::to_string(w)); });
    });
    second = event.Add([&](int v) { heard.push_back("second " + std::to_string(v)); });
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "first 2", "added 2"}));
}

TEST(Events, AHandlerWhoseOwnerAnEarlierHandlerDeletesIsNotCalled) {
    // The owner removes its handler as it goes, the way a listening object does.
    struct Listener {
        Event<>& event;
        std::vector<std::string>& heard;
        EventHandle handle;
        Listener(Event<>& e, std::vector<std::string>& h)
            : event(e), heard(h), handle(e.Add([this] { heard.push_back("listener"); })) {}
        ~Listener() { event.Remove(handle); }
    };
    Event<> event;
    std::vector<std::string> heard;
    std::unique_ptr<Listener> listener;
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
        const int value = Random::Range(1, 11);
        ASSERT_GE(value, 1);
        ASSERT_LT(value, 11);
        first.push_back(value);
    }
    Random::InitState(7);
    for (int expected : first) {
        ASSERT_EQ(Random::Range(1, 11), expected);
    }
    EXPECT_EQ(Random::Range(5, 5), 5);
    const float f = Random::Range(-1.0f, 1.0f);
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
}

}  // namespace
}  // namespace engine
