/*
 * Stores a shader's named values and turns them into a draw call. Plain values live in
 * `properties_`; a texture has its object in `textures_` and a handle slot of the same name in
 * `properties_`. The setters keep the two in step, and Draw fills the slots just before handing
 * them to the device.
 */
#include "Material.h"

#include <algorithm>

#include "IRenderDevice.h"
#include "Mesh.h"
#include "Shader.h"
#include "Texture2D.h"

namespace engine {
namespace {

// The entry of `name` in a material's textures (named pairs), or their end.
template <class Textures>
auto FindTexture(Textures& textures, std::string_view name) {
    return std::find_if(textures.begin(), textures.end(),
                        [name](const auto& texture) { return texture.first == name; });
}

}  // namespace

Material::Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {}

void Material::SetValue(std::string_view name, UniformValue value) {
    // A plain value replacing a texture must drop the texture's entry, or the next Draw would
    // overwrite the value with a handle.
    if (const auto found = FindTexture(textures_, name); found != textures_.end()) {
        textures_.erase(found);
    }
    properties_.Set(name, std::move(value));
}

void Material::SetFloat(std::string_view name, float value) {
    SetValue(name, value);
}

void Material::SetColor(std::string_view name, const Color& value) {
    SetValue(name, value);
}

void Material::SetVector(std::string_view name, const Vector4& value) {
    SetValue(name, value);
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture2D> texture) {
    // A name that already holds a texture keeps its slot: setting the texture of every draw
    // allocates nothing.
    if (const auto found = FindTexture(textures_, name); found != textures_.end()) {
        found->second = std::move(texture);
        return;
    }
    // Reserves the slot with an empty handle, so HasProperty finds the name before any draw. This
    // comes before the entry is added, because SetValue erases an entry of that name.
    SetValue(name, TextureHandle{});
    textures_.emplace_back(std::string(name), std::move(texture));
}

float Material::GetFloat(std::string_view name) const {
    const float* value = properties_.Get<float>(name);
    return value ? *value : 0.0f;
}

Color Material::GetColor(std::string_view name) const {
    const Color* value = properties_.Get<Color>(name);
    return value ? *value : Color{1, 1, 1, 1};
}

Vector4 Material::GetVector(std::string_view name) const {
    const Vector4* value = properties_.Get<Vector4>(name);
    return value ? *value : Vector4{0, 0, 0, 0};
}

std::shared_ptr<Texture2D> Material::GetTexture(std::string_view name) const {
    const auto found = FindTexture(textures_, name);
    // Null means either an unknown name or a texture property set to null; HasProperty tells them
    // apart.
    return found != textures_.end() ? found->second : nullptr;
}

bool Material::HasProperty(std::string_view name) const {
    return properties_.Find(name) != nullptr;
}

void Material::Draw(IRenderDevice& device, Mesh& mesh, const glm::mat4& objectToWorld) {
    if (!shader_) {
        return;
    }
    // The shader goes first, so when it yields no program, no texture or mesh is prepared.
    const std::optional<ProgramHandle> program = shader_->Prepare(device);
    if (!program) {
        return;
    }
    for (const auto& [name, texture] : textures_) {
        // Handles are resolved anew for each draw, as they belong to the device passed in; this
        // writes to `properties_`, so Draw can't be const.
        properties_.Set(name, texture ? texture->Prepare(device) : TextureHandle{});
    }
    device.Draw({mesh.Prepare(device), *program, &properties_, objectToWorld, renderState});
}

}  // namespace engine
