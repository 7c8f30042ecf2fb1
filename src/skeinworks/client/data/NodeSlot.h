#pragma once

#include <memory>
#include <string>

namespace Skein {

class StorageNode;

// A step a path took when it was resolved: from this node through this piece. Listeners keep
// the slots of their path, so that linking or unlinking a path finds the listeners at it or
// below it. The node is held weakly: a slot never keeps a node alive, and still compares
// by identity after the node is gone.
struct NodeSlot {
    std::weak_ptr<StorageNode> node;
    std::string text;

    bool Is(const StorageNode& other, std::string_view piece) const;
};

}  // namespace Skein
