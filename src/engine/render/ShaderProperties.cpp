/*
 * Stores the values in a plain list searched by name, since their order decides the texture units.
 */
#include "ShaderProperties.h"

#include <algorithm>

namespace engine {

void ShaderProperties::Set(std::string_view name, UniformValue value) {
    auto found = std::find_if(properties_.begin(), properties_.end(),
                              [name](const Property& property) { return property.name == name; });
    if (found != properties_.end()) {
        // Replacing in place keeps the order, even when the new value has another type.
        found->value = std::move(value);
        return;
    }
    properties_.push_back({std::string(name), std::move(value)});
}

const UniformValue* ShaderProperties::Find(std::string_view name) const {
    auto found = std::find_if(properties_.begin(), properties_.end(),
                              [name](const Property& property) { return property.name == name; });
    // The pointer may dangle once Set adds another name.
    return found != properties_.end() ? &found->value : nullptr;
}

}  // namespace engine
