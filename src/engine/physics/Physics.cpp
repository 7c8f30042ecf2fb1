/*
 * Finds the nearest collider that a ray hits. Raycast gathers the enabled colliders from the
 * world's active objects, filters them by layer, and asks each for its distance through Intersect.
 * Distances are in world units along a ray whose direction must be of unit length, so boxes and
 * spheres compare directly.
 */
#include "Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// An inactive object ends the descent, so its children are left out even if they are active
// themselves.
void CollectColliders(const GameObject& object, std::vector<const Collider*>& found) {
    if (!object.activeSelf()) {
        return;
    }
    for (const auto& component : object.components()) {
        if (const auto* collider = dynamic_cast<const Collider*>(component.get());
            collider && collider->enabled && collider->IsAlive()) {
            found.push_back(collider);
        }
    }
    for (const Transform* child : object.transform().children()) {
        CollectColliders(child->gameObject(), found);
    }
}

}  // namespace

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    // In the box's own space the box is axis aligned; distances are measured back in the world.
    const glm::mat4 toLocal = transform().worldToLocalMatrix();
    const Vector3 origin = Vector3(toLocal * glm::vec4(ray.origin, 1.0f));
    // The w of 0 keeps translation out of the direction. It is not normalised again, so under
    // scaling its length may differ from 1.
    const Vector3 direction = Vector3(toLocal * glm::vec4(ray.direction, 0.0f));
    const Vector3 low = center - size * 0.5f;
    const Vector3 high = center + size * 0.5f;
    // Starting at 0 rules out a box wholly behind the origin and gives distance 0 when the ray
    // starts inside.
    float enter = 0.0f;
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two faces never crosses them: it misses unless it already runs
        // between them, and dividing is avoided.
        if (std::abs(direction[axis]) < 1e-12f) {
            if (origin[axis] < low[axis] || origin[axis] > high[axis]) {
                return std::nullopt;
            }
            continue;
        }
        float near = (low[axis] - origin[axis]) / direction[axis];
        float far = (high[axis] - origin[axis]) / direction[axis];
        if (near > far) {
            std::swap(near, far);
        }
        // The ray is inside the box only while it is between all three pairs of faces, so the
        // latest entry must not come after the earliest exit. From -2 in direction 1, faces at
        // -0.5 and 0.5 give 1.5 and 2.5.
        enter = std::max(enter, near);
        exit = std::min(exit, far);
        if (enter > exit) {
            return std::nullopt;
        }
    }
    const Vector3 worldPoint = transform().TransformPoint(origin + direction * enter);
    return glm::length(worldPoint - ray.origin);
}

std::optional<float> SphereCollider::Intersect(const Ray& ray) const {
    const Vector3 scale = glm::abs(transform().lossyScale());
    const float worldRadius = radius * std::max({scale.x, scale.y, scale.z});
    const Vector3 toCenter = transform().TransformPoint(center) - ray.origin;
    const float along = glm::dot(toCenter, ray.direction);
    // Squared distance from the centre to the ray's line, by Pythagoras. A centre 5 ahead and 3
    // aside gives 34 - 25 = 9; with radius 5, half is 4, so the ray enters at 1 and leaves at 9.
    const float missSquared = glm::dot(toCenter, toCenter) - along * along;
    const float radiusSquared = worldRadius * worldRadius;
    if (missSquared > radiusSquared) {
        return std::nullopt;
    }
    const float half = std::sqrt(radiusSquared - missSquared);
    const float entry = along - half;
    const float leave = along + half;
    // The whole sphere lies behind the origin. When only the entry does, the ray starts inside and
    // the result is 0.
    if (leave < 0) {
        return std::nullopt;
    }
    return std::max(entry, 0.0f);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    std::vector<const Collider*> colliders;
    for (const GameObject* root : World::Instance().RootObjects()) {
        CollectColliders(*root, colliders);
    }
    bool found = false;
    for (const Collider* collider : colliders) {
        // The mask has one bit per layer: layer 3 is tested against 8.
        if ((layerMask & (1 << collider->gameObject().layer())) == 0) {
            continue;
        }
        const auto distance = collider->Intersect(ray);
        // Testing found first keeps the caller's old hit.distance out of the comparison. On equal
        // distances the collider gathered first wins, and with no hit the caller's hit stays
        // unchanged.
        if (distance && *distance <= maxDistance && (!found || *distance < hit.distance)) {
            found = true;
            hit.collider = collider;
            hit.distance = *distance;
            hit.point = ray.GetPoint(*distance);
        }
    }
    return found;
}

}  // namespace engine
