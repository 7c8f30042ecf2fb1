#pragma once

#include <string_view>

#include "Value.h"

namespace Skein {

// What code needs that writes objects into a store without knowing its concrete type.
class IDataStore {
public:
    virtual ~IDataStore() = default;
    virtual void Set(std::string_view path, const Value& value) = 0;
    virtual void Link(std::string_view source, std::string_view alias) = 0;
    virtual void SetAndExpand(std::string_view root, const Value& value, bool recursiveCollection,
                              int maxDepth) = 0;
};

}  // namespace Skein
