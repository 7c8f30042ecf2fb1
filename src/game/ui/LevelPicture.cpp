/*
 * Loads a picture, pads it to a square and wraps it as a sprite.
 */
#include "LevelPicture.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/services/Services.h"

namespace LevelPicture {
namespace {

constexpr std::size_t kBytesPerPixel = 4;

}  // namespace

std::shared_ptr<engine::Sprite> Load(const std::string& path) {
    auto image = engine::Services::Resources().LoadImage(path);
    if (!image) {
        // A failed load is logged and gives null, so callers must test the result.
        engine::Services::Console().Error(image.Error());
        return nullptr;
    }
    const engine::RgbaImage& picture = image.Value();
    // Centred in a clear square: a cell shows every picture at its own proportions.
    const int side = std::max(picture.width, picture.height);
    engine::RgbaImage square{.width = side,
                             .height = side,
                             .bytes = std::vector<std::uint8_t>(
                                 static_cast<std::size_t>(side) * side * kBytesPerPixel, 0)};
    // A 10 by 4 picture gets left 0 and top 3. An odd remainder rounds down: 10 by 7 gets one
    // clear row above and two below.
    const int left = (side - picture.width) / 2;
    const int top = (side - picture.height) / 2;
    const auto rowBytes = static_cast<std::size_t>(picture.width) * kBytesPerPixel;
    // Copied row by row because the row lengths differ: a picture 4 wide has 16 bytes a row, and a
    // square of side 10 has 40.
    for (int y = 0; y < picture.height; ++y) {
        std::memcpy(square.bytes.data() +
                        (static_cast<std::size_t>(top + y) * side + left) * kBytesPerPixel,
                    picture.bytes.data() + static_cast<std::size_t>(y) * rowBytes, rowBytes);
    }
    // Point filtering keeps the pixels sharp and does not blend the picture's edge with the clear
    // border.
    auto texture = engine::Texture2D::FromImage(
        square, engine::TextureSettings{.filter = engine::TextureFilter::Point});
    const auto size = static_cast<float>(side);
    return std::make_shared<engine::Sprite>(
        engine::Sprite{.texture = texture, .rect = {0, 0, size, size}, .pixelsPerUnit = 100});
}

}  // namespace LevelPicture
