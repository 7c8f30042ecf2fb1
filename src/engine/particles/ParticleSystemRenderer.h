#pragma once

#include "engine/render/MeshData.h"
#include "engine/render/RenderHandle.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProperties.h"

namespace engine {

// Draws the live particles of the ParticleSystem on its object: one draw of a dynamic mesh
// holding a quad per particle, each turned to face the camera, sized and tinted as the
// particle is now, blended over what is drawn without writing depth. Draws nothing while no
// particle lives.
//
// The shader is "Shaders/Particles.vert" and ".frag" in the game's assets folder, made on the
// device of the first draw. When it cannot be read or built, the error is logged once and
// the renderer draws nothing.
class ParticleSystemRenderer final : public Renderer {
public:
    static constexpr const char* kShaderName = "Particles";

    void Render(IRenderDevice& device, const Camera& camera) override;

private:
    bool Prepare(IRenderDevice& device);

    IRenderDevice* device_ = nullptr;  // the device the mesh and program belong to
    MeshHandle mesh_;
    ProgramHandle program_;
    bool shaderFailed_ = false;
    ShaderProperties properties_;  // the shader takes nothing beyond the engine's uniforms
    MeshData quads_;               // rebuilt every draw, its storage kept
};

}  // namespace engine
