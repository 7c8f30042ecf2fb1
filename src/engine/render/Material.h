#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/mat4x4.hpp>

#include "DrawCall.h"
#include "ShaderProperties.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

class IRenderDevice;
class Mesh;
class Shader;
class Texture2D;

// A shader and its named properties (float, colour, vector, texture), kept in the order each
// name was first set, and the render state it draws with. Textures are held by object and
// resolved to the device's handles when drawing. Copying a material copies the values and
// shares the shader and the texture objects. Setting a name again replaces its value, also
// with one of another kind.
class Material {
public:
    explicit Material(std::shared_ptr<Shader> shader);

    const std::shared_ptr<Shader>& shader() const { return shader_; }

    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, const Color& value);
    void SetVector(std::string_view name, const Vector4& value);
    void SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture);

    // The value of `name`, or the default below when it is unset or of another kind.
    float GetFloat(std::string_view name) const;                         // 0
    Color GetColor(std::string_view name) const;                         // white
    Vector4 GetVector(std::string_view name) const;                      // zero
    std::shared_ptr<Texture2D> GetTexture(std::string_view name) const;  // null
    bool HasProperty(std::string_view name) const;

    // Draws `mesh` at `objectToWorld` on `device`; nothing when there is no shader or it
    // failed. A texture property that holds no texture binds none.
    void Draw(IRenderDevice& device, Mesh& mesh, const glm::mat4& objectToWorld);

    RenderState renderState;  // blending and depth

private:
    // The textures by property name; their slots in `properties_` hold the handles of the
    // last draw.
    using TextureProperty = std::pair<std::string, std::shared_ptr<Texture2D>>;

    void SetValue(std::string_view name, UniformValue value);

    std::shared_ptr<Shader> shader_;
    ShaderProperties properties_;
    std::vector<TextureProperty> textures_;
};

}  // namespace engine
