/*
 * Implements the parts of a game object that involve the world: creation, activation, attaching
 * components and delivering messages. Both Create overloads here end in CreateWith, which hands
 * the name, flag and transform to the world. SetActive and Attach first bring the object's own
 * state up to date and only then notify the world, so whatever runs in answer sees the new state.
 */
#include "GameObject.h"

#include <algorithm>
#include <cassert>

#include "Behaviour.h"
#include "World.h"

namespace engine {

GameObject* GameObject::Create(std::string name) {
    return Create(std::move(name), true);
}

GameObject* GameObject::Create(std::string name, bool active) {
    return CreateWith(std::move(name), active, std::make_unique<Transform>());
}

GameObject* GameObject::CreateWith(std::string name, bool active,
                                   std::unique_ptr<Transform> transform) {
    return World::Instance().CreateObject(std::move(name), active, std::move(transform));
}

GameObject::GameObject(std::string name, bool active)
    : name_(std::move(name)), activeSelf_(active) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* at = transform_; at; at = at->parent()) {
        if (!at->gameObject().activeSelf_) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    // Under an inactive ancestor the flag is only stored: the object's effective state does not
    // change, so the world is not told.
    const bool parentActive =
        !transform_->parent() || transform_->parent()->gameObject().activeInHierarchy();
    activeSelf_ = active;
    if (parentActive) {
        World::Instance().ActivationChanged(*this, active);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    Component& attached = *component;
    components_.push_back(std::move(component));
    if (auto* transform = dynamic_cast<Transform*>(&attached)) {
        assert(!transform_ && "GameObject::AddComponent: an object has exactly one transform");
        transform_ = transform;
    }
    World::Instance().Attached(attached);
}

void GameObject::SendMessage(std::string_view message) const {
    // A receiver may add components; walk by index over the ones present now.
    const std::size_t count = components_.size();
    // The second bound ends the walk early if a receiver leaves the list shorter than it was at
    // the start.
    for (std::size_t i = 0; i < count && i < components_.size(); ++i) {
        if (components_[i]->IsAlive()) {
            components_[i]->ReceiveMessage(message);
        }
    }
}

// For an object that is not a root the search runs to the end, so the result is the number of
// roots.
int GameObject::RootIndex() const {
    const auto roots = World::Instance().RootObjects();
    return static_cast<int>(std::find(roots.begin(), roots.end(), this) - roots.begin());
}

}  // namespace engine
