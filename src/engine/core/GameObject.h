#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Object.h"
#include "Transform.h"

namespace engine {

class Behaviour;

// A named object in a scene: one Transform and the components added to it, in that order.
// Created with Create() and destroyed with World::Destroy / DestroyImmediate; the world
// owns every object.
class GameObject final : public Object {
public:
    // A new active object at the root of the active scene (or of the scene being built).
    static GameObject* Create(std::string name = "GameObject");
    // Created with its active flag as given: an inactive object runs no callbacks until it is
    // first activated.
    static GameObject* Create(std::string name, bool active);
    // The same with a transform of type `TransformType`, a class derived from Transform:
    // interface objects are made as `GameObject::Create<RectTransform>("Panel")`.
    template <class TransformType>
    static GameObject* Create(std::string name = "GameObject", bool active = true) {
        static_assert(std::is_base_of_v<Transform, TransformType>);
        return CreateWith(std::move(name), active, std::make_unique<TransformType>());
    }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    Transform& transform() const { return *transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // Adds a component; on an active object outside a scene build its Awake and OnEnable run
    // at once.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* added = component.get();
        Attach(std::move(component));
        return added;
    }

    // The first component of type T (a class or interface) on this object, or nullptr.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get()); found && component->IsAlive()) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        CollectComponents<T>(found);
        return found;
    }
    // This object's components, then its children's depth first, in sibling order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        const auto all = GetComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* at = &transform(); at; at = at->parent()) {
            if (T* found = at->gameObject().GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    // Every component of this object that handles `message` receives it.
    void SendMessage(std::string_view message) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The scene this object belongs to (its build index), or -1 once kept across loads.
    int sceneIndex() const { return sceneIndex_; }

    ~GameObject() override;

private:
    friend class World;
    friend class Transform;
    GameObject(std::string name, bool active);
    static GameObject* CreateWith(std::string name, bool active,
                                  std::unique_ptr<Transform> transform);

    void Attach(std::unique_ptr<Component> component);
    int RootIndex() const;

    template <class T>
    void CollectComponents(std::vector<T*>& found) const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get()); match && component->IsAlive()) {
                found.push_back(match);
            }
        }
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) {
            return;
        }
        CollectComponents<T>(found);
        for (const Transform* child : transform_->children()) {
            child->gameObject().CollectInChildren<T>(found, includeInactive);
        }
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroying_ = false;  // its destruction has begun
    int sceneIndex_ = 0;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
