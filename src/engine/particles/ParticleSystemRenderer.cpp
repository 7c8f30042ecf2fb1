#include "ParticleSystemRenderer.h"

#include <string>

#include "ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/IRenderDevice.h"
#include "engine/services/FileText.h"
#include "engine/services/ResourcePaths.h"
#include "engine/services/Services.h"

namespace engine {
namespace {

// Corners of a unit quad around its centre, with their uvs, counter-clockwise from the
// bottom left as the camera sees them.
constexpr float kCorners[4][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

void BuildQuads(const ParticleSystem& system, const Vector3& right, const Vector3& up,
                MeshData& quads) {
    quads.positions.clear();
    quads.uvs.clear();
    quads.colors.clear();
    quads.indices.clear();
    for (const ParticleSystem::Particle& particle : system.particles()) {
        const float size = system.SizeOf(particle);
        const Color color = system.ColorOf(particle);
        const auto first = static_cast<std::uint32_t>(quads.positions.size());
        for (const auto& corner : kCorners) {
            quads.positions.push_back(particle.position +
                                      (right * corner[0] + up * corner[1]) * size);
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
    if (system == nullptr || system->particleCount() == 0 || !Prepare(device)) {
        return;
    }
    const Quaternion facing = camera.transform().rotation();
    BuildQuads(*system, facing * Vector3{1, 0, 0}, facing * Vector3{0, 1, 0}, quads_);
    if (mesh_) {
        device.UpdateMesh(mesh_, quads_);
    } else {
        mesh_ = device.CreateMesh(quads_, MeshUsage::Dynamic);
    }
    RenderState state;
    state.blend = BlendMode::Alpha;
    state.depthWrite = false;
    device.Draw({mesh_, program_, &properties_, glm::mat4{1.0f}, state});
}

bool ParticleSystemRenderer::Prepare(IRenderDevice& device) {
    if (device_ != &device) {
        // Handles mean nothing to another device: everything is made again on this one.
        device_ = &device;
        mesh_ = {};
        program_ = {};
        shaderFailed_ = false;
    }
    if (program_ || shaderFailed_) {
        return static_cast<bool>(program_);
    }
    const std::filesystem::path folder = ResourcePaths::BesideExecutable() / "Shaders";
    const std::string name = kShaderName;
    const std::optional<std::string> vertex = ReadFileText(folder / (name + ".vert"));
    const std::optional<std::string> fragment = ReadFileText(folder / (name + ".frag"));
    if (!vertex || !fragment) {
        shaderFailed_ = true;
        Services::Console().Error("ParticleSystemRenderer: cannot read the shader \"" + name +
                                  "\" in " + folder.string());
        return false;
    }
    LoadResult<ProgramHandle> program = device.CreateProgram({name, *vertex, *fragment});
    if (!program) {
        shaderFailed_ = true;
        Services::Console().Error("ParticleSystemRenderer: " + program.Error());
        return false;
    }
    program_ = program.Value();
    return true;
}

}  // namespace engine
