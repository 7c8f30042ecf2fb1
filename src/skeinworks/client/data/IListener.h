#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Address.h"
#include "Callback.h"
#include "NodeSlot.h"

namespace Skein {

class SingleVar;
class StorageNode;

// A registered store listener, whatever the type of value its callback takes.
class IListener {
public:
    virtual ~IListener() = default;
    // True when the callback's owner has been destroyed.
    virtual bool IsDead() const = 0;
    // Calls the callback for this holder; conversion failures are logged and skipped.
    virtual void Fire(const SingleVar& holder) = 0;
    virtual bool Matches(const CallbackIdentity& callback) const = 0;
    // The path resolved from the anchor node (the part after a marked piece).
    virtual const Address& GetAddress() const = 0;
    virtual const std::shared_ptr<StorageNode>& Node() const = 0;
    virtual void SetNode(std::shared_ptr<StorageNode> node) = 0;
    virtual const std::vector<NodeSlot>& Slots() const = 0;
    virtual void SetSlots(std::vector<NodeSlot> slots) = 0;
    // For inspection: the callback's object and method.
    virtual const void* Target() const = 0;
    virtual std::string_view Method() const = 0;
};

}  // namespace Skein
