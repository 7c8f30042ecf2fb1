/*
 * Casts rays at colliders and checks which object is reported and how far away. Place puts each
 * shape at a point on a layer, and an unscaled shape reaches half a unit from its centre, so an
 * expected distance is that to the centre less 0.5.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {

class Raycasts : public Testing::EngineTest {
protected:
    template <class Shape>
    Shape* Place(const char* name, Vector3 position, int layer = 0) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(position);
        object->SetLayer(layer);
        return object->AddComponent<Shape>();
    }
};

TEST_F(Raycasts, TheNearestHitOnTheAskedLayersWins) {
    Place<BoxCollider>("far box", {0, 0, 10});
    Place<SphereCollider>("near sphere", {0, 0, 5});
    Place<BoxCollider>("ignored", {0, 0, 2}, Physics::kIgnoreRaycastLayer);
    auto* hidden = Place<BoxCollider>("inactive", {0, 0, 3});
    hidden->gameObject().SetActive(false);
    Place<BoxCollider>("aside", {4, 0, 1});

    struct Case {
        Ray ray;
        float maxDistance;
        const char* expected;
        float distance;
    };
    // With a limit of 4 the ray ends before the sphere's near surface at 5 - 0.5 = 4.5, so nothing
    // is hit.
    for (const Case& c : std::vector<Case>{
             {{{0, 0, 0}, {0, 0, 1}}, 100, "near sphere", 4.5f},
             {{{0, 0, 0}, {0, 0, 1}}, 4, nullptr, 0},
             {{{0, 0, 20}, {0, 0, -1}}, 100, "far box", 9.5f},
             {{{4, 0, -5}, {0, 0, 1}}, 100, "aside", 5.5f},
             {{{0, 5, 0}, {0, 0, 1}}, 100, nullptr, 0},
         }) {
        RaycastHit hit;
        const bool found = Physics::Raycast(c.ray, hit, c.maxDistance);
        if (!c.expected) {
            EXPECT_FALSE(found);
            continue;
        }
        ASSERT_TRUE(found) << c.expected;
        EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.expected;
    }
    RaycastHit hit;
    // The mask ~0 has every layer bit set, so the box at z 2, passed over by the default mask
    // above, becomes the nearest hit.
    EXPECT_TRUE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, hit, 100, ~0));
    EXPECT_EQ(hit.collider->gameObject().name(), "ignored") << "every layer asked for";
}

TEST_F(Raycasts, ABoxTurnsAndScalesWithItsObject) {
    auto* box = Place<BoxCollider>("box", {0, 0, 5});
    box->transform().localScale = {4, 1, 1};
    box->transform().SetEulerAngles({0, 90, 0});
    RaycastHit hit;
    // Turned a quarter about y, the long side now lies along z: 2 units either side of 5.
    ASSERT_TRUE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, hit));
    EXPECT_NEAR(hit.distance, 3.0f, 1e-4f);
    // Across x the turned box is only 1 wide and ends at 0.5, so this ray passes beside it.
    // Unturned it would reach x = 2 and be hit.
    EXPECT_FALSE(Physics::Raycast({{1, 0, 0}, {0, 0, 1}}, hit));
}

}  // namespace
}  // namespace engine
