#pragma once

#include <memory>

#include "Renderer.h"

namespace engine {

class Material;
class Mesh;

// Draws its mesh with its material at its object's transform, with the scene's renderers.
// Nothing is drawn while the mesh, the material or its shader is missing or failed.
class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> sharedMaterial;

    // This renderer's own copy of the shared material, made on the first call (and again
    // after another material is set) and then used for drawing: a view that changes its
    // material per instance calls this. With no shared material, the copy has no shader.
    Material& material();
    // Used as is, shared with others.
    void SetMaterial(std::shared_ptr<Material> material);

    void Render(IRenderDevice& device, const Camera& camera) override;

private:
    std::shared_ptr<Material> ownMaterial_;
};

}  // namespace engine
