#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "IRenderDevice.h"
#include "ShaderProperties.h"

namespace engine {

// Stands between the pipeline and the real device so that a frame equal to the last one is
// not drawn and presented again: an idle screen then costs the GPU (or a software renderer)
// nothing. Resources go to the target at once; views, clears and draws are recorded, with
// their uniform values copied, and `EndFrame` draws them on the target only when they differ
// from the last drawn frame's, when a resource changed in between, or after `Invalidate`.
// Equal commands over unchanged resources draw the same pixels, so nothing visible is lost.
class FrameRecorder final : public IRenderDevice {
public:
    explicit FrameRecorder(IRenderDevice& target) : target_(target) {}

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

    // The target's pixels: what the last drawn frame left there.
    RgbaImage ReadPixels(const PixelRect& region) override;

    // The next frame is drawn whatever it holds (the window was uncovered or resized).
    void Invalidate() { invalid_ = true; }
    // Draws the recorded frame on the target when it must be drawn; true when it was, so
    // the caller presents it.
    bool EndFrame();

private:
    struct ClearCommand {
        std::optional<Color> color;
        bool depth = false;
        bool operator==(const ClearCommand&) const = default;
    };
    struct DrawCommand {
        MeshHandle mesh;
        ProgramHandle program;
        std::optional<ShaderProperties> properties;
        glm::mat4 objectToWorld{1.0f};
        RenderState state;
        bool operator==(const DrawCommand&) const = default;
    };
    using Command = std::variant<RenderView, ClearCommand, DrawCommand>;

    IRenderDevice& target_;
    std::vector<Command> frame_;
    std::vector<Command> drawn_;
    bool invalid_ = true;
};

}  // namespace engine
