#pragma once

#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>

#include "Component.h"
#include "engine/math/Vector.h"

namespace engine {

// Position, rotation and scale of an object, relative to its parent, and its place among
// its siblings. Every game object has exactly one, as its first component.
//
// The local-to-world and world-to-local matrices are cached: they are recomputed on the
// first read after this transform or one of its ancestors changed. Every such change also
// advances changeCount(), which readers (renderers, layout) compare with the value they
// saw last to learn cheaply whether the placement moved.
class Transform : public Component {
public:
    Transform* parent() const { return parent_; }
    // Keeps the world position, rotation and scale when `worldPositionStays`. The parent
    // must not be this transform nor one of its descendants.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<std::size_t>(index)); }
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& local);
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& local);
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& local);

    Vector3 position() const;
    void SetPosition(const Vector3& world);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& world);
    // Degrees, applied z first, then x, then y; read back in [0, 360).
    Vector3 eulerAngles() const { return ToEuler(rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(FromEuler(degrees)); }
    Vector3 localEulerAngles() const { return ToEuler(localRotation_); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vector3 lossyScale() const;

    const glm::mat4& localToWorldMatrix() const;
    const glm::mat4& worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;

    // Grows by at least one whenever the world placement may have changed: a local value
    // set to something new, a new parent, or such a change of an ancestor. Starts at 0.
    std::uint64_t changeCount() const { return changeCount_; }

    static Quaternion FromEuler(const Vector3& degrees);
    static Vector3 ToEuler(const Quaternion& rotation);

    virtual ~Transform() override;

protected:
    // Hooks for a transform that derives its local position from its parent (a layout
    // rectangle). Both run before the change notice of the call that caused them.
    // After a new local position was written from outside.
    virtual void LocalPositionWritten() {}
    // After the parent changed, before any world placement is restored.
    virtual void ParentChanged() {}

    // Marks this transform and its descendants changed: their matrices are stale and their
    // change counts advance.
    void NotifyChanged();

    Vector3 localPosition_{0, 0, 0};

private:
    friend class GameObject;
    friend class World;

    void Recompute() const;

    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::uint64_t changeCount_ = 0;
    mutable glm::mat4 localToWorld_{1.0f};
    mutable glm::mat4 worldToLocal_{1.0f};
    mutable bool matrixStale_ = false;
    mutable bool inverseStale_ = false;
};

}  // namespace engine
