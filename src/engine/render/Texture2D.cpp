/*
 * Keeps RGBA8 texels in memory and carries changed rows to a device texture on demand. Writing
 * texels touches only `pixels_`; `Apply` and `ApplyRows` widen a single band of marked rows, and
 * `Prepare` uploads that band and then empties it. A texel written without marking its row can
 * therefore stay out of the device's copy.
 */
#include "Texture2D.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>

#include "IRenderDevice.h"

namespace engine {
namespace {

constexpr std::size_t kBytesPerTexel = 4;

float FromByte(std::uint8_t byte) {
    return static_cast<float>(byte) / 255.0f;
}

}  // namespace

Texture2D::Texture2D(int width, int height, TextureSettings settings) : settings_(settings) {
    assert(width > 0 && height > 0 && "Texture2D: a texture has at least one texel");
    settings_.width = width;
    settings_.height = height;
    pixels_.assign(static_cast<std::size_t>(width) * height * kBytesPerTexel, 0);
}

std::shared_ptr<Texture2D> Texture2D::whiteTexture() {
    static const std::shared_ptr<Texture2D> white = [] {
        auto texture =
            std::make_shared<Texture2D>(1, 1, TextureSettings{.filter = TextureFilter::Point});
        texture->SetPixel(0, 0, {1, 1, 1, 1});
        texture->Apply();
        return texture;
    }();
    return white;
}

std::shared_ptr<Texture2D> Texture2D::FromImage(const RgbaImage& image, TextureSettings settings) {
    settings.width = image.width;
    settings.height = image.height;
    auto texture = std::make_shared<Texture2D>(image.width, image.height, settings);
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    std::uint8_t* rows = texture->pixels().data();
    for (int y = 0; y < image.height; ++y) {
        // Turns the picture over, since an image starts at its top row: with a height of 3, image
        // row 0 lands in texture row 2 and image row 2 in texture row 0.
        std::memcpy(rows + static_cast<std::size_t>(image.height - 1 - y) * rowBytes,
                    image.bytes.data() + static_cast<std::size_t>(y) * rowBytes, rowBytes);
    }
    texture->Apply();
    return texture;
}

std::size_t Texture2D::Offset(int x, int y) const {
    assert(x >= 0 && x < width() && y >= 0 && y < height() &&
           "Texture2D: the texel lies outside the texture");
    // For a width of 4, texel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
    return (static_cast<std::size_t>(y) * width() + x) * kBytesPerTexel;
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    const std::array<std::uint8_t, 4> bytes = ToBytes(color);
    std::copy(bytes.begin(), bytes.end(),
              pixels_.begin() + static_cast<std::ptrdiff_t>(Offset(x, y)));
}

Color Texture2D::GetPixel(int x, int y) const {
    const std::uint8_t* texel = pixels_.data() + Offset(x, y);
    return {FromByte(texel[0]), FromByte(texel[1]), FromByte(texel[2]), FromByte(texel[3])};
}

void Texture2D::Apply() {
    ApplyRows(0, height());
}

void Texture2D::ApplyRows(int firstRow, int rowCount) {
    assert(firstRow >= 0 && rowCount >= 0 && firstRow + rowCount <= height() &&
           "Texture2D::ApplyRows: the rows leave the texture");
    if (rowCount == 0) {
        return;
    }
    applied_ = true;
    // An empty band is replaced, not widened. Its bounds rest at 0, so taking the minimum with row
    // 5 would give 0 and drag rows 0 to 4 into the upload.
    if (firstMarkedRow_ == endMarkedRow_) {
        firstMarkedRow_ = firstRow;
        endMarkedRow_ = firstRow + rowCount;
        return;
    }
    // The band also covers the gap between separate marks: rows 2 to 3 joined with row 8 give 2 up
    // to 9, so rows 4 to 7 are uploaded too.
    firstMarkedRow_ = std::min(firstMarkedRow_, firstRow);
    endMarkedRow_ = std::max(endMarkedRow_, firstRow + rowCount);
}

TextureHandle Texture2D::Prepare(IRenderDevice& device) {
    TextureHandle handle = resource_.On(device);
    bool whole = firstMarkedRow_ == 0 && endMarkedRow_ == height();
    if (!handle) {
        handle = device.CreateTexture(settings_);
        resource_.Set(device, handle);
        // A new device texture is all zeros: it needs every texel applied so far.
        whole = applied_;
    }
    if (whole) {
        device.UploadTexture(handle, pixels_);
    } else if (firstMarkedRow_ != endMarkedRow_) {
        const std::size_t rowBytes = static_cast<std::size_t>(width()) * kBytesPerTexel;
        const std::span<const std::uint8_t> band = std::span<const std::uint8_t>(pixels_).subspan(
            firstMarkedRow_ * rowBytes, (endMarkedRow_ - firstMarkedRow_) * rowBytes);
        device.UploadTextureRegion(
            handle, {0, firstMarkedRow_, width(), endMarkedRow_ - firstMarkedRow_}, band);
    }
    // Both bounds meet again, so a second `Prepare` on the same device with no new marks uploads
    // nothing.
    firstMarkedRow_ = endMarkedRow_ = 0;
    return handle;
}

}  // namespace engine
