/*
 * Draws through sharedMaterial alone; a private copy takes effect by being put into that field.
 */
#include "MeshRenderer.h"

#include "Material.h"
#include "Mesh.h"
#include "engine/core/Transform.h"

namespace engine {

Material& MeshRenderer::material() {
    // The field is public, so a direct assignment is noticed here by comparing pointers. While
    // they match, repeated calls return the same copy.
    if (!ownMaterial_ || sharedMaterial != ownMaterial_) {
        ownMaterial_ = sharedMaterial ? std::make_shared<Material>(*sharedMaterial)
                                      : std::make_shared<Material>(nullptr);
        sharedMaterial = ownMaterial_;
    }
    return *ownMaterial_;
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> material) {
    sharedMaterial = std::move(material);
    ownMaterial_.reset();
}

void MeshRenderer::Render(IRenderDevice& device, const Camera& /*camera*/) {
    if (mesh && sharedMaterial) {
        sharedMaterial->Draw(device, *mesh, transform().localToWorldMatrix());
    }
}

}  // namespace engine
