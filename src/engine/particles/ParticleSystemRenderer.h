#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws the live particles of the ParticleSystem on its object: one draw of a dynamic mesh
// holding a quad per particle, each turned to face the camera, sized and tinted as the
// particle is now, blended over what is drawn without writing depth. Draws nothing while no
// particle lives.
//
// The shader is Shader::Find(kShaderName); when it cannot be read or built, the error is
// logged once and the renderer draws nothing.
class ParticleSystemRenderer final : public Renderer {
public:
    static constexpr const char* kShaderName = "Particles";

    void Render(IRenderDevice& device, const Camera& camera) override;

private:
    std::unique_ptr<Material> material_;  // made on the first draw; the shader takes nothing
                                          // beyond the engine's uniforms
    Mesh quads_{MeshData{}, MeshUsage::Dynamic};  // rebuilt every draw, its storage kept
};

}  // namespace engine
