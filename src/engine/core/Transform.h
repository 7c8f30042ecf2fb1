#pragma once

#include <vector>

#include <glm/mat4x4.hpp>

#include "Component.h"
#include "engine/math/Vector.h"

namespace engine {

// Position, rotation and scale of an object, relative to its parent, and its place among
// its siblings. Every game object has exactly one, as its first component.
class Transform : public Component {
public:
    Transform* parent() const { return parent_; }
    // Keeps the world position, rotation and scale when `worldPositionStays`.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<std::size_t>(index)); }
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    Vector3 localPosition{0, 0, 0};
    Quaternion localRotation{1, 0, 0, 0};
    Vector3 localScale{1, 1, 1};

    Vector3 position() const;
    void SetPosition(const Vector3& world);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& world);
    // Degrees, applied z first, then x, then y; read back in [0, 360).
    Vector3 eulerAngles() const { return ToEuler(rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(FromEuler(degrees)); }
    Vector3 localEulerAngles() const { return ToEuler(localRotation); }
    void SetLocalEulerAngles(const Vector3& degrees) { localRotation = FromEuler(degrees); }
    Vector3 lossyScale() const;

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;

    static Quaternion FromEuler(const Vector3& degrees);
    static Vector3 ToEuler(const Quaternion& rotation);

    virtual ~Transform() override;

private:
    friend class GameObject;
    friend class World;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
