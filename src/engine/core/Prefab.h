#pragma once

#include <functional>
#include <string>
#include <utility>

#include "GameObject.h"
#include "engine/math/Vector.h"

namespace engine {

class Prefab;

// Builds the template's tree under `parent` (at the root when null); the copy's creation
// callbacks run when it is complete, or at its first activation when it is inactive. An empty
// template makes nothing and returns nullptr.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);

// A template from which Instantiate makes fresh object trees. A copy's root is named after
// the template, carries its active flag (a deactivated template gives inactive copies) and
// sits at `localPosition` under the parent it is made for; `build` then adds the root's
// components and children. A default-made template is empty and makes nothing.
class Prefab {
public:
    using Build = std::function<void(GameObject& root)>;

    Prefab() = default;
    // The root carries a plain Transform.
    Prefab(std::string name, Build build);
    // The root carries a `TransformType`; one that has a size (an interface object's
    // RectTransform) is given `sizeDelta`. Written `Prefab::WithTransform<RectTransform>(...)`.
    template <class TransformType>
    static Prefab WithTransform(std::string name, Build build) {
        Prefab prefab(std::move(name), std::move(build));
        prefab.makeRoot_ = [](const Prefab& from) {
            GameObject* root = GameObject::Create<TransformType>(from.name(), from.activeSelf());
            if constexpr (requires(TransformType & rect) { rect.SetSizeDelta(from.sizeDelta); }) {
                static_cast<TransformType&>(root->transform()).SetSizeDelta(from.sizeDelta);
            }
            return root;
        };
        return prefab;
    }

    const std::string& name() const { return name_; }
    bool activeSelf() const { return active_; }
    void SetActive(bool active) { active_ = active; }
    explicit operator bool() const { return static_cast<bool>(makeRoot_); }

    Vector3 localPosition{0, 0, 0};
    // Only a root whose transform has a size uses it; the default is a new rectangle's.
    Vector2 sizeDelta{100, 100};

private:
    friend GameObject* Instantiate(const Prefab& prefab, Transform* parent);
    // Makes the copy's root, parented, placed and built: the work of Instantiate.
    GameObject* Make(Transform* parent) const;

    std::string name_;
    bool active_ = true;
    std::function<GameObject*(const Prefab&)> makeRoot_;
    Build build_;
};

}  // namespace engine
