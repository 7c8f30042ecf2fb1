#include "Text.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "Canvas.h"
#include "IFont.h"
#include "RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/services/Services.h"

namespace engine {
namespace {

struct InstalledFont {
    std::shared_ptr<IFont> font;
    // Counts installs: a text rendered with an earlier font is rendered again.
    int generation = 0;
};

InstalledFont& Installed() {
    static InstalledFont installed;
    return installed;
}

}  // namespace

void Text::InstallFont(std::shared_ptr<IFont> font) {
    Installed().font = std::move(font);
    ++Installed().generation;
}

void Text::Prepare(int pixelSize) {
    const InstalledFont& installed = Installed();
    if (text_ == renderedText_ && pixelSize == renderedPixelSize_ &&
        installed.generation == renderedFont_) {
        return;
    }
    renderedText_ = text_;
    renderedPixelSize_ = pixelSize;
    renderedFont_ = installed.generation;
    texture_.reset();
    if (text_.empty() || !installed.font) {
        return;
    }
    LoadResult<RgbaImage> rendered = installed.font->Render(text_, pixelSize);
    if (!rendered) {
        Services::Console().Error("Text on \"" + gameObject().name() +
                                  "\" cannot be drawn: " + rendered.Error());
        return;
    }
    const RgbaImage& image = rendered.Value();
    assert(image.bytes.size() == static_cast<std::size_t>(image.width) * image.height * 4 &&
           "Text::Prepare: the font's image must hold 4 bytes a pixel");
    if (image.width > 0 && image.height > 0) {
        texture_ = Texture2D::FromImage(image, TextureSettings{});
        if (!material_) {
            material_ = MakeDefaultMaterial();
        }
        material_->SetTexture(kMainTexture, texture_);
    }
}

void Text::Draw(IRenderDevice& device, const Canvas& rootCanvas) {
    const float scale = rootCanvas.scaleFactor;
    if (fontSize <= 0 || !(scale > 0)) {
        return;
    }
    Prepare(std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * scale))));
    if (!texture_) {
        return;
    }
    // Centred on whole pixels from the rectangle's lower left corner, so that a rectangle
    // placed on the pixel grid shows every glyph texel on one pixel.
    const RectTransform& rect = rectTransform();
    const Rect area = rect.rect();
    const auto width = static_cast<float>(texture_->width());
    const auto height = static_cast<float>(texture_->height());
    const float left = std::round((area.width * scale - width) / 2) / scale;
    const float bottom = std::round((area.height * scale - height) / 2) / scale;
    quad_.Set({area.x + left, area.y + bottom, width / scale, height / scale}, {0, 0, 1, 1}, color);
    material_->Draw(device, quad_.mesh(), rect.localToWorldMatrix());
}

}  // namespace engine
