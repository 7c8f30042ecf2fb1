#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "DeviceResource.h"
#include "RenderHandle.h"
#include "TextureSettings.h"
#include "engine/math/Color.h"
#include "engine/services/RgbaImage.h"

namespace engine {

class IRenderDevice;

// A runtime RGBA8 texture that keeps its texels. Row 0 is the first row uploaded: it is drawn
// at the bottom (uv y = 0). Texels start as transparent black. Changes reach the device only
// through `Apply` or `ApplyRows`, on the next `Prepare`; only what was marked is uploaded.
class Texture2D {
public:
    // `settings` gives the filter, wrap, mipmaps and sRGB flags; its size is `width` × `height`.
    Texture2D(int width, int height, TextureSettings settings);
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    // A 1 × 1 opaque white texture, for a textured shader that draws colour alone.
    static std::shared_ptr<Texture2D> whiteTexture();
    // The picture as a texture, applied, its top row last (row 0 is drawn at the bottom);
    // the size of `settings` is the picture's.
    static std::shared_ptr<Texture2D> FromImage(const RgbaImage& image, TextureSettings settings);

    int width() const { return settings_.width; }
    int height() const { return settings_.height; }
    const TextureSettings& settings() const { return settings_; }

    // width × height × 4 bytes, row 0 first.
    std::span<std::uint8_t> pixels() { return pixels_; }
    std::span<const std::uint8_t> pixels() const { return pixels_; }
    // Components 0 to 1 (clamped) rounded to bytes.
    void SetPixel(int x, int y, const Color& color);
    Color GetPixel(int x, int y) const;

    // The whole texture is uploaded before the next draw.
    void Apply();
    // Only rows firstRow to firstRow + rowCount - 1 (inside the texture) are uploaded, joined
    // with the rows already marked into one band.
    void ApplyRows(int firstRow, int rowCount);

    // Makes the device texture on first use (with the texels, once any were applied) and
    // uploads what is marked: the marked band as a region, or the whole texture when every
    // row is marked. Returns the texture's handle on `device`.
    TextureHandle Prepare(IRenderDevice& device);

private:
    std::size_t Offset(int x, int y) const;

    TextureSettings settings_;
    std::vector<std::uint8_t> pixels_;
    bool applied_ = false;  // texels have been applied: a new device texture gets them all
    int firstMarkedRow_ = 0;
    int endMarkedRow_ = 0;  // no rows marked when equal to firstMarkedRow_
    DeviceResource<TextureHandle> resource_;
};

}  // namespace engine
