/*
 * Turns a template into a live object tree. Instantiate brackets the work in a world construction,
 * and Make creates, parents, places and builds the root inside it.
 */
#include "Prefab.h"

#include "World.h"

namespace engine {

Prefab::Prefab(std::string name, Build build)
    : name_(std::move(name)),
      makeRoot_(
          [](const Prefab& from) { return GameObject::Create(from.name(), from.activeSelf()); }),
      build_(std::move(build)) {}

GameObject* Prefab::Make(Transform* parent) const {
    GameObject* root = makeRoot_(*this);
    if (parent) {
        root->transform().SetParent(parent, false);
    }
    // Set after parenting, so that the position is relative to the new parent; build_ runs later
    // and may still change it.
    root->transform().SetLocalPosition(localPosition);
    if (build_) {
        build_(*root);
    }
    return root;
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    if (!prefab) {
        return nullptr;
    }
    World& world = World::Instance();
    world.BeginConstruction();
    try {
        GameObject* root = prefab.Make(parent);
        world.EndConstruction();
        return root;
    } catch (...) {
        // Keeps the begin and end calls paired when a build throws.
        world.EndConstruction();
        throw;
    }
}

}  // namespace engine
