#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <glm/mat4x4.hpp>

#include "RenderHandle.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

// A value for one uniform of a shader. A texture is bound to the next free texture unit of
// its draw, in the order of the properties.
using UniformValue =
    std::variant<float, Vector2, Vector3, Vector4, Color, glm::mat4, TextureHandle>;

// Named uniform values, kept in the order each name was first set: what a material holds
// besides its shader. Names the shader does not declare are ignored when drawing.
class ShaderProperties {
public:
    struct Property {
        std::string name;
        UniformValue value;
        bool operator==(const Property&) const = default;
    };

    // Replaces the value of `name` in its place, or adds it at the end.
    void Set(std::string_view name, UniformValue value);
    const UniformValue* Find(std::string_view name) const;
    // The value of `name` when it is set and of type T, else null.
    template <class T>
    const T* Get(std::string_view name) const {
        const UniformValue* value = Find(name);
        return value ? std::get_if<T>(value) : nullptr;
    }

    const std::vector<Property>& properties() const { return properties_; }
    bool operator==(const ShaderProperties&) const = default;

private:
    std::vector<Property> properties_;
};

}  // namespace engine
