#pragma once

#include <memory>

namespace Skein {

// An object whose destruction ends the store listeners it owns, such as an engine
// component. The token expires when the owner is destroyed; a listener whose owner's token
// has expired is dead and is dropped before its holder's listeners are next called.
class IListenerOwner {
public:
    virtual ~IListenerOwner() = default;
    virtual std::weak_ptr<const void> LivenessToken() const = 0;
};

}  // namespace Skein
