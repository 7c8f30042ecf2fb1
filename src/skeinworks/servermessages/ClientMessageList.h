#pragma once

#include <typeindex>
#include <vector>

namespace Skein::Generated {

// The message types of this program. A type's position in the list is its number in
// message headers, so the order is part of the wire format.
class ClientMessageList {
public:
    static const std::vector<std::type_index>& orderedMessageTypes();
};

}  // namespace Skein::Generated
