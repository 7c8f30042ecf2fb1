#pragma once

#include <string>
#include <utility>
#include <vector>

#include "TypeDesc.h"

namespace Skein {

// What store inspection shows of one entry: a value, a child node or a link under a name.
struct NodeInfo {
    bool IsLink = false;
    bool HasData = false;
    bool HasChildren = false;
    std::string Name;
    std::string Path;
    std::string Value;                    // the value read as text
    const TypeDesc* ValueType = nullptr;  // null when the entry holds no value
    std::string LinkPath;                 // the source of a link
    int ElementIdCount = 0;
    std::vector<std::pair<const void*, std::string>> ListenerDetails;  // (object, method)

    // "path = value (type) -> link source [n ids] [m listeners]", parts present as they apply.
    std::string ToString() const;
};

}  // namespace Skein
