#pragma once

#include <concepts>
#include <memory>

namespace Skein {

// An object whose destruction ends the store listeners it owns, such as an engine
// component: any type with `LivenessToken() const` returning a token that expires when the
// owner is destroyed. A listener whose owner's token has expired is dead and is dropped
// before its holder's listeners are next called. No base class is needed.
template <class T>
concept ListenerOwner = requires(const T& owner) {
    { owner.LivenessToken() } -> std::convertible_to<std::weak_ptr<const void>>;
};

// A base for owners that have no token of their own to hand out.
class IListenerOwner {
public:
    virtual ~IListenerOwner() = default;
    virtual std::weak_ptr<const void> LivenessToken() const = 0;
};

}  // namespace Skein
