#include "LevelPicture.h"

#include "engine/render/Texture2D.h"
#include "engine/services/Services.h"

namespace LevelPicture {

std::shared_ptr<engine::Sprite> Load(const std::string& path) {
    auto image = engine::Services::Resources().LoadImage(path);
    if (!image) {
        engine::Services::Console().Error(image.Error());
        return nullptr;
    }
    const engine::RgbaImage& pixels = image.Value();
    auto texture = engine::Texture2D::FromImage(
        pixels, engine::TextureSettings{.filter = engine::TextureFilter::Point});
    const auto width = static_cast<float>(pixels.width);
    const auto height = static_cast<float>(pixels.height);
    return std::make_shared<engine::Sprite>(
        engine::Sprite{.texture = texture, .rect = {0, 0, width, height}, .pixelsPerUnit = 100});
}

}  // namespace LevelPicture
