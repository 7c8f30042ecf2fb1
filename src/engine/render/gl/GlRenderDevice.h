/*
 * Declares a device that hands out small ids and maps them to the OpenGL objects behind them.
 * Create methods add an entry, update and draw methods look it up, and destroy methods remove it
 * along with its GL objects; whatever remains goes with the device.
 */
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/render/IRenderDevice.h"

namespace engine {

// The render device on OpenGL 3.3 core, through epoxy, drawing into the default
// framebuffer. It needs the context that is current when it is made, for its whole life:
// destroy it before the context.
class GlRenderDevice final : public IRenderDevice {
public:
    GlRenderDevice();
    ~GlRenderDevice() override;
    // The maps own GL names, and a copy would delete the same objects a second time.
    GlRenderDevice(const GlRenderDevice&) = delete;
    GlRenderDevice& operator=(const GlRenderDevice&) = delete;

    TextureHandle CreateTexture(const TextureSettings& settings) override;
    void UploadTexture(TextureHandle texture, std::span<const std::uint8_t> rgba) override;
    void UploadTextureRegion(TextureHandle texture, const PixelRect& region,
                             std::span<const std::uint8_t> rgba) override;
    void DestroyTexture(TextureHandle texture) override;

    MeshHandle CreateMesh(const MeshData& data, MeshUsage usage) override;
    void UpdateMesh(MeshHandle mesh, const MeshData& data) override;
    void DestroyMesh(MeshHandle mesh) override;

    LoadResult<ProgramHandle> CreateProgram(const ShaderSource& source) override;
    void DestroyProgram(ProgramHandle program) override;

    void SetView(const RenderView& view) override;
    void Clear(const std::optional<Color>& color, bool depth) override;
    void Draw(const DrawCall& call) override;

    RgbaImage ReadPixels(const PixelRect& region) override;

private:
    struct Texture {
        unsigned name = 0;
        // Kept after creation to check upload regions and to know whether mipmaps need rebuilding.
        TextureSettings settings;
    };
    // Holds plain GL names without a destructor, so erasing an entry frees nothing by itself;
    // `DestroyMesh` deletes the objects first.
    struct Mesh {
        unsigned vertexArray = 0;
        unsigned positions = 0;
        unsigned uvs = 0;
        unsigned colors = 0;
        unsigned indices = 0;
        int indexCount = 0;
        MeshUsage usage = MeshUsage::Static;
    };
    struct Program {
        unsigned name = 0;
        // Locations start at -1, which OpenGL ignores when a uniform is set.
        int objectToWorld = -1;
        int worldToCamera = -1;
        int projection = -1;
        std::unordered_map<std::string, int> locations;  // by uniform name; -1: not declared
    };

    void WriteMesh(Mesh& mesh, const MeshData& data);
    int UniformLocation(Program& program, const std::string& name);
    void ApplyState(const RenderState& state);

    std::uint32_t nextId_ = 1;
    std::unordered_map<std::uint32_t, Texture> textures_;
    std::unordered_map<std::uint32_t, Mesh> meshes_;
    std::unordered_map<std::uint32_t, Program> programs_;
    // The view of the last `SetView`, read by each `Draw` for its camera and projection matrices.
    RenderView view_;
};

}  // namespace engine
