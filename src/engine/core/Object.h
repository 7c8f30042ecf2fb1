#pragma once

#include <memory>
#include <string>

namespace engine {

// The root of everything the engine creates and destroys: game objects and components.
// Destruction ends the object's liveness token at once; weak handles (Ref) and whatever else
// holds the token (listeners owned by the object) then see it as absent, even before its
// memory goes.
class Object {
public:
    Object() = default;
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsAlive() const { return alive_ != nullptr; }
    // Expires when the object is destroyed.
    std::weak_ptr<const void> LivenessToken() const { return alive_; }

private:
    friend class World;
    // Called once by the engine when the object is destroyed.
    void EndLife() { alive_.reset(); }

    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

// A weak handle to an engine object: tests as absent once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object)  // NOLINT: a handle converts from the object it refers to
        : object_(object), token_(object ? object->LivenessToken() : std::weak_ptr<const void>()) {}

    T* get() const { return token_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return !token_.expired(); }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> token_;
};

}  // namespace engine
