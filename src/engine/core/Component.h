#pragma once

#include <string_view>

#include "Object.h"

namespace engine {

class GameObject;
class Transform;

// Something attached to a game object. Components live in their object's list in the order
// they were added and are destroyed with it.
class Component : public Object {
public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    // A named message sent to the object (GameObject::SendMessage); ignored unless handled.
    virtual void ReceiveMessage(std::string_view /*message*/) {}

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
};

}  // namespace engine
