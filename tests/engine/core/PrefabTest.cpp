/*
 * Checks what a copy takes over from its template at the moment it is made: name, local position,
 * active flag, size and kind of transform, and that an empty template yields no object.
 */
#include "engine/core/Prefab.h"

#include <gtest/gtest.h>

#include "EngineTestSupport.h"

namespace engine {
namespace {

using Testing::EngineTest;

// A transform with a size, standing in for an interface object's rectangle.
class SizedTransform final : public Transform {
public:
    void SetSizeDelta(const Vector2& size) { size_ = size; }
    // Starts at a negative size, so a size that was never applied cannot pass for the expected
    // one.
    Vector2 size_{-1, -1};
};

class PrefabTest : public EngineTest {};

TEST_F(PrefabTest, ACopyTakesTheTemplatesNamePlaceAndActiveFlag) {
    Prefab led("LED", [](GameObject& root) {
        GameObject::Create("glow")->transform().SetParent(&root.transform(), false);
    });
    led.localPosition = {0, 120, 0};
    GameObject* ring = GameObject::Create("ring");
    // Moves the parent off the origin so that local and world differ: the copy's local position
    // stays (0, 120, 0), while its world position is (5, 125, 0).
    ring->transform().SetLocalPosition({5, 5, 0});

    GameObject* lit = Instantiate(led, &ring->transform());
    EXPECT_EQ(lit->name(), "LED");
    EXPECT_TRUE(lit->activeSelf());
    EXPECT_EQ(lit->transform().localPosition(), Vector3(0, 120, 0)) << "local, not world";
    ASSERT_EQ(lit->transform().childCount(), 1);
    EXPECT_EQ(lit->transform().GetChild(0)->gameObject().name(), "glow");

    led.SetActive(false);
    GameObject* dark = Instantiate(led, &ring->transform());
    EXPECT_FALSE(dark->activeSelf());
    EXPECT_TRUE(lit->activeSelf()) << "copies made before keep their own flag";
    EXPECT_NE(lit, dark);
}

TEST_F(PrefabTest, ARootWithASizeGetsTheTemplatesSize) {
    Prefab sized = Prefab::WithTransform<SizedTransform>("panel", nullptr);
    sized.sizeDelta = {40, 30};
    GameObject* copy = Instantiate(sized);
    auto* transform = dynamic_cast<SizedTransform*>(&copy->transform());
    ASSERT_NE(transform, nullptr);
    EXPECT_EQ(transform->size_, Vector2(40, 30));
    EXPECT_EQ(copy->name(), "panel");

    const Prefab plain("plain", nullptr);
    // typeid on a reference gives the object's real type, so this shows a plain Transform and not
    // a class derived from it.
    const Transform& made = Instantiate(plain)->transform();
    EXPECT_EQ(typeid(made), typeid(Transform));
}

TEST_F(PrefabTest, AnEmptyTemplateMakesNothing) {
    const Prefab empty;
    EXPECT_FALSE(empty);
    EXPECT_EQ(Instantiate(empty), nullptr);
    EXPECT_TRUE(World::Instance().RootObjects().empty());
    // A name is enough to make a template count as non-empty; the build function may be null.
    EXPECT_TRUE(Prefab("bare", nullptr));
}

}  // namespace
}  // namespace engine
