#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "IRenderDevice.h"

namespace engine {

// A device that draws nothing and remembers everything: the resources it holds (textures
// with their texels, meshes, program sources) and every clear and draw with the view it was
// made in, so that views and the pipeline are tested without a GPU. Every program compiles.
class RecordingRenderDevice final : public IRenderDevice {
public:
    struct Texture {
        TextureSettings settings;
        std::vector<std::uint8_t> texels;      // as uploaded: 4 bytes a texel, rows from y = 0
        int uploads = 0;                       // whole and region uploads
        std::vector<PixelRect> regionUploads;  // the regions of UploadTextureRegion, in order
    };
    struct Mesh {
        MeshData data;
        MeshUsage usage = MeshUsage::Static;
    };
    struct ClearCommand {
        RenderView view;
        std::optional<Color> color;
        bool depth = false;
    };
    struct DrawCommand {
        RenderView view;
        MeshHandle mesh;
        ProgramHandle program;
        ShaderProperties properties;  // copied when the draw was made
        glm::mat4 objectToWorld{1.0f};
        RenderState state;
    };
    using Command = std::variant<ClearCommand, DrawCommand>;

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

    // Nothing is drawn: every pixel has the colour of the last colour clear (transparent
    // black before any).
    RgbaImage ReadPixels(const PixelRect& region) override;

    // Null once destroyed.
    const Texture* texture(TextureHandle handle) const;
    const Mesh* mesh(MeshHandle handle) const;
    const ShaderSource* program(ProgramHandle handle) const;

    // Clears and draws in the order they were made.
    const std::vector<Command>& commands() const { return commands_; }
    std::vector<DrawCommand> draws() const;
    void ClearCommands() { commands_.clear(); }

private:
    std::uint32_t nextId_ = 1;
    std::map<std::uint32_t, Texture> textures_;
    std::map<std::uint32_t, Mesh> meshes_;
    std::map<std::uint32_t, ShaderSource> programs_;
    RenderView view_;
    Color lastClearColor_{0, 0, 0, 0};
    std::vector<Command> commands_;
};

}  // namespace engine
