/*
 * Keeps the transform tree: each node stores its placement relative to its parent, and world
 * values are worked out from the parent chain on request. The local setters store a value and call
 * NotifyChanged, which marks the cached matrices of the whole subtree stale, and the next matrix
 * read rebuilds what it needs. The world setters convert into the parent's space and then go
 * through the local setters. SetParent joins these paths and also reports to World when the move
 * switches the object on or off.
 */
#include "Transform.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "GameObject.h"
#include "World.h"

namespace engine {
namespace {

// fmod keeps the sign of its input, so -90 is lifted to 270, while 725 simply becomes 5.
float NormalizedDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) {
        wrapped += 360.0f;
    }
    // Tiny negative angles must not read back as 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

Transform& Component::transform() const {
    return gameObject_->transform();
}

Transform::~Transform() = default;

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    for ([[maybe_unused]] const Transform* at = parent; at; at = at->parent_) {
        assert(at != this && "Transform::SetParent: an object cannot move below itself");
    }
    // These are derived through parent_, so they must be read before the link changes.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();
    const bool wasActive = gameObject().activeInHierarchy();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
    }
    // The hook comes before the world placement is restored, so with worldPositionStays the
    // restored position wins over one the hook derived.
    ParentChanged();
    NotifyChanged();
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // Scales divide per axis: a world scale of 6 under a parent scale of 2 gives a local scale
        // of 3.
        const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3{1, 1, 1};
        SetLocalScale(worldScale / parentScale);
    }
    // Moving under an inactive parent, or out from under one, is an activation change.
    if (gameObject().activeInHierarchy() != wasActive) {
        // Reported last, so the callbacks it triggers see the final parent and placement.
        World::Instance().ActivationChanged(gameObject(), !wasActive);
    }
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        return gameObject().RootIndex();
    }
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        return;
    }
    // The entry is removed before clamping, so the limit is the count of the other children: with
    // three children, index 2 or more puts this one last. World placement does not depend on the
    // order, so no change is notified.
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    const auto clamped =
        std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void Transform::SetLocalPosition(const Vector3& local) {
    if (local == localPosition_) {
        return;
    }
    localPosition_ = local;
    LocalPositionWritten();
    NotifyChanged();
}

// The comparison is per component, so a quaternion and its negation count as a change although
// they turn alike.
void Transform::SetLocalRotation(const Quaternion& local) {
    if (local == localRotation_) {
        return;
    }
    localRotation_ = local;
    NotifyChanged();
}

void Transform::SetLocalScale(const Vector3& local) {
    if (local == localScale_) {
        return;
    }
    localScale_ = local;
    NotifyChanged();
}

void Transform::NotifyChanged() {
    // Every descendant is reached, also the stale ones, so that each change count advances.
    matrixStale_ = true;
    inverseStale_ = true;
    ++changeCount_;
    for (Transform* child : children_) {
        child->NotifyChanged();
    }
}

// Factors apply right to left: scale, rotation, then translation. With scale 2 and position (10,
// 0, 0), the local point (1, 0, 0) lands on (12, 0, 0). Asking the parent through its accessor
// rebuilds stale ancestors on the way.
void Transform::Recompute() const {
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                            glm::mat4_cast(localRotation_) *
                            glm::scale(glm::mat4(1.0f), localScale_);
    localToWorld_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    matrixStale_ = false;
}

const glm::mat4& Transform::localToWorldMatrix() const {
    if (matrixStale_) {
        Recompute();
    }
    return localToWorld_;
}

// The inverse has its own flag because rebuilding localToWorld_ does not refresh it.
const glm::mat4& Transform::worldToLocalMatrix() const {
    if (inverseStale_) {
        worldToLocal_ = glm::inverse(localToWorldMatrix());
        inverseStale_ = false;
    }
    return worldToLocal_;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return Vector3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

Vector3 Transform::position() const {
    return Vector3(localToWorldMatrix()[3]);
}

void Transform::SetPosition(const Vector3& world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

// Cancels the parent's turn: 90 degrees about y in the world under a parent at 30 becomes 60
// locally.
void Transform::SetRotation(const Quaternion& world) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

// Multiplies per axis and ignores rotation, so it is inexact under a turned, unevenly scaled
// chain. A child turned 90 degrees about z under scale (2, 1, 1) reports 2 for x, though its x
// axis lies along the unstretched y.
Vector3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Quaternion Transform::FromEuler(const Vector3& degrees) {
    const Vector3 radians = glm::radians(degrees);
    const Quaternion x = glm::angleAxis(radians.x, Vector3{1, 0, 0});
    const Quaternion y = glm::angleAxis(radians.y, Vector3{0, 1, 0});
    const Quaternion z = glm::angleAxis(radians.z, Vector3{0, 0, 1});
    return y * x * z;
}

Vector3 Transform::ToEuler(const Quaternion& rotation) {
    // The matrix of y * x * z: m[column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y = 0;
    float z = 0;
    // Beyond about 89.7 degrees of x, y and z turn about the same axis and only their combination
    // is known. z then stays 0 and y takes it all: (90, 50, 20) reads back as (90, 30, 0), and
    // (-90, 50, 20) as (270, 70, 0).
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else if (sinX > 0) {
        y = std::atan2(m[1][0], m[0][0]);
    } else {
        y = std::atan2(-m[1][0], m[0][0]);
    }
    // asin keeps x within 90 degrees of 0, so other inputs return as an equal turn in different
    // numbers: (120, 0, 0) gives (60, 180, 180).
    return {NormalizedDegrees(glm::degrees(x)), NormalizedDegrees(glm::degrees(y)),
            NormalizedDegrees(glm::degrees(z))};
}

}  // namespace engine
