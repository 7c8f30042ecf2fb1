/*
 * Draws a sibling ParticleSystem as camera-facing quads. Render takes the camera's right and up
 * axes, has BuildQuads refill one reused mesh from the live particles, and draws it with a
 * material created when first needed.
 */
#include "ParticleSystemRenderer.h"

#include "ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

// Corners of a unit quad around its centre, with their uvs, counter-clockwise from the
// bottom left as the camera sees them.
constexpr float kCorners[4][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

// The quads lie parallel to the camera's image plane, as they share its axes. Both axes must be
// unit length, or the particle sizes would be scaled by them.
void BuildQuads(const ParticleSystem& system, const Vector3& right, const Vector3& up,
                MeshData& quads) {
    quads.positions.clear();
    quads.uvs.clear();
    quads.colors.clear();
    quads.indices.clear();
    for (const ParticleSystem::Particle& particle : system.particles()) {
        const float size = system.SizeOf(particle);
        const Color color = system.ColorOf(particle);
        // Indices count from the particle's own first vertex: the second particle starts at 4 and
        // gets 4, 5, 6, 4, 6, 7.
        const auto first = static_cast<std::uint32_t>(quads.positions.size());
        for (const auto& corner : kCorners) {
            quads.positions.push_back(particle.position +
                                      (right * corner[0] + up * corner[1]) * size);
            // Shifts corners from -0.5..0.5 to uvs of 0..1.
            quads.uvs.emplace_back(corner[0] + 0.5f, corner[1] + 0.5f);
            quads.colors.push_back(color);
        }
        for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) {
            quads.indices.push_back(first + corner);
        }
    }
}

}  // namespace

void ParticleSystemRenderer::Render(IRenderDevice& device, const Camera& camera) {
    const ParticleSystem* system = gameObject().GetComponent<ParticleSystem>();
    if (system == nullptr || system->particleCount() == 0) {
        return;
    }
    if (!material_) {
        material_ = std::make_unique<Material>(Shader::Find(kShaderName));
        // Particles are hidden by nearer solid objects, but without depth writes they do not cut
        // holes in one another where their quads overlap.
        material_->renderState = {
            .blend = BlendMode::Alpha, .depthTest = true, .depthWrite = false};
    }
    const Quaternion facing = camera.transform().rotation();
    BuildQuads(*system, facing * Vector3{1, 0, 0}, facing * Vector3{0, 1, 0}, quads_.EditData());
    // The quads are made in world space.
    material_->Draw(device, quads_, glm::mat4{1.0f});
}

}  // namespace engine
