#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Ray.h"

namespace engine {

// Where a ray met a collider.
struct RaycastHit {
    const class Collider* collider = nullptr;
    Vector3 point{0, 0, 0};
    float distance = 0;
};

// A shape that rays can hit. Only active objects' enabled colliders take part.
class Collider : public Component {
public:
    bool enabled = true;
    // The distance along `ray` to the first point of this shape, when it is hit.
    virtual std::optional<float> Intersect(const Ray& ray) const = 0;
};

// A box in the object's space, turned and scaled with it.
class BoxCollider final : public Collider {
public:
    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1};
    std::optional<float> Intersect(const Ray& ray) const override;
};

// A sphere whose radius scales with the object's largest scale.
class SphereCollider final : public Collider {
public:
    Vector3 center{0, 0, 0};
    float radius = 0.5f;
    std::optional<float> Intersect(const Ray& ray) const override;
};

}  // namespace engine
