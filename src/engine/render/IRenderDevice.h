#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "DrawCall.h"
#include "MeshData.h"
#include "PixelRect.h"
#include "RenderHandle.h"
#include "RenderView.h"
#include "ShaderSource.h"
#include "TextureSettings.h"
#include "engine/math/Color.h"
#include "engine/services/LoadResult.h"
#include "engine/services/RgbaImage.h"

namespace engine {

// What the engine draws with: textures, meshes and shader programs it makes and frees, and
// the commands of a frame (view, clear, draw, read back). Main thread only. Passing a handle
// this device did not make, or one already destroyed, is a fault of the caller.
class IRenderDevice {
public:
    IRenderDevice() = default;
    IRenderDevice(const IRenderDevice&) = delete;
    IRenderDevice& operator=(const IRenderDevice&) = delete;
    virtual ~IRenderDevice() = default;

    // Expires when this device goes. A device frees everything it made when it goes, so a
    // resource that outlives it only forgets its handle (see DeviceResource).
    std::weak_ptr<const void> lifetime() const { return lifetime_; }

    // A texture whose texels are all 0.
    virtual TextureHandle CreateTexture(const TextureSettings& settings) = 0;
    // `rgba` holds 4 bytes a texel, rows from y = 0 up, no padding: width × height texels.
    virtual void UploadTexture(TextureHandle texture, std::span<const std::uint8_t> rgba) = 0;
    // Rewrites the texels of `region` (which lies inside the texture); `rgba` holds
    // region.width × region.height texels in the same order.
    virtual void UploadTextureRegion(TextureHandle texture, const PixelRect& region,
                                     std::span<const std::uint8_t> rgba) = 0;
    virtual void DestroyTexture(TextureHandle texture) = 0;

    virtual MeshHandle CreateMesh(const MeshData& data, MeshUsage usage) = 0;
    virtual void UpdateMesh(MeshHandle mesh, const MeshData& data) = 0;
    virtual void DestroyMesh(MeshHandle mesh) = 0;

    // Shader text is content: when it does not compile or link, the error names the shader,
    // the stage and the compiler's log, and nothing is made.
    virtual LoadResult<ProgramHandle> CreateProgram(const ShaderSource& source) = 0;
    virtual void DestroyProgram(ProgramHandle program) = 0;

    // Sets the viewport and the camera of the clears and draws that follow.
    virtual void SetView(const RenderView& view) = 0;
    // Clears the viewport's colour to `color` when given, and its depth when `depth`.
    virtual void Clear(const std::optional<Color>& color, bool depth) = 0;
    virtual void Draw(const DrawCall& call) = 0;

    // The framebuffer's pixels in `region` as drawn so far, rows top first.
    virtual RgbaImage ReadPixels(const PixelRect& region) = 0;

private:
    std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
};

}  // namespace engine
