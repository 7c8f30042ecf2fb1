/*
 * Draws a string inside a rectangle by way of two caches. Draw calls Prepare, which has LayOut
 * break the text into measured lines and then renders those lines into a texture; both steps
 * compare a key of their inputs with the one stored last and work again only when they differ.
 * Fonts sit in one table shared by the texts. Sizes are worked out in screen pixels and divided by
 * the root canvas's scale at the end, which gives canvas units.
 */
#include "Text.h"

#include <algorithm>
#include <array>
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
    // Unique per install: a text laid out with an earlier font is laid out again.
    int generation = 0;
};

// The table is made on first use; a slot nothing was installed in holds a null font and generation
// 0.
InstalledFont& Installed(Text::Typeface typeface) {
    static std::array<InstalledFont, 2> installed;
    return installed.at(static_cast<std::size_t>(typeface));
}

// The scale factor of the root canvas above `object`; 1 outside a canvas.
float RootCanvasScale(const GameObject& object) {
    // A canvas met on the way up overwrites the scale of the one below it, so the topmost decides:
    // a canvas of scale 3 nested in one of scale 2 gives 2.
    float scale = 1;
    for (const Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
        if (const auto* canvas = at->gameObject().GetComponent<Canvas>()) {
            scale = canvas->scaleFactor;
        }
    }
    return scale;
}

// Pixels from the lower left edge of a room of `room` pixels to a block of `size` pixels
// placed in it by `fraction` (0 low, 0.5 middle, 1 high), on a whole pixel.
float Placed(float room, int size, float fraction) {
    // The difference is negative when the block is larger than the room: room 100, size 140 and
    // fraction 0.5 give -20, so 20 pixels stick out at either end.
    return std::round((room - static_cast<float>(size)) * fraction);
}

float Fraction(HorizontalAlignment alignment) {
    switch (alignment) {
        case HorizontalAlignment::Left:
            return 0;
        case HorizontalAlignment::Center:
            return 0.5f;
        case HorizontalAlignment::Right:
            return 1;
    }
    return 0.5f;
}

float Fraction(VerticalAlignment alignment) {
    switch (alignment) {
        case VerticalAlignment::Bottom:
            return 0;
        case VerticalAlignment::Middle:
            return 0.5f;
        case VerticalAlignment::Top:
            return 1;
    }
    return 0.5f;
}

}  // namespace

void Text::InstallFont(std::shared_ptr<IFont> font, Typeface typeface) {
    static int installs = 0;
    // The count goes up even when the same font is installed again, so layouts keyed on the
    // earlier number stop matching at their next use.
    Installed(typeface) = {std::move(font), ++installs};
}

int Text::PixelSize(float scale) const {
    // Size 32 at scale 1.5 gives 48 pixels; at scale 0.01 it would round from 0.32 to 0, so 1 is
    // the floor.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * scale)));
}

void Text::ReportFailure(const std::string& error) const {
    Services::Console().Error("Text on \"" + gameObject().name() + "\" cannot be drawn: " + error);
}

const TextLayout* Text::LayOut(float scale) {
    const InstalledFont& installed = Installed(typeface);
    LayoutKey key{.text = text_,
                  .pixelSize = PixelSize(scale),
                  .font = installed.generation,
                  .wrapWidth = std::nullopt};
    // The width enters the key only while wrapping, so resizing the rectangle of an unwrapped text
    // keeps its layout.
    if (wrap) {
        key.wrapWidth = rectTransform().rect().width * scale;
    }
    if (layoutKey_ == key) {
        return layout_ ? &*layout_ : nullptr;
    }
    // Stored before the attempt, so that a failure is remembered too: later calls with an equal
    // key return null above without measuring or logging again.
    layoutKey_ = key;
    layout_.reset();
    if (text_.empty() || !installed.font) {
        return nullptr;
    }
    LoadResult<TextLayout> made =
        TextLayout::Make(*installed.font, text_, key.pixelSize, key.wrapWidth);
    if (!made) {
        ReportFailure(made.Error());
        return nullptr;
    }
    layout_ = std::move(made).Value();
    return &*layout_;
}

Vector2 Text::preferredSize() {
    const float scale = RootCanvasScale(gameObject());
    if (fontSize <= 0 || !(scale > 0)) {
        return {0, 0};
    }
    const TextLayout* layout = LayOut(scale);
    if (!layout) {
        return {0, 0};
    }
    return Vector2{static_cast<float>(layout->naturalWidth()),
                   static_cast<float>(layout->height())} /
           scale;
}

float Text::CaretX(std::size_t offset) {
    const float scale = RootCanvasScale(gameObject());
    IFont* font = Installed(typeface).font.get();
    if (font == nullptr || fontSize <= 0 || !(scale > 0)) {
        return 0;
    }
    const int pixelSize = PixelSize(scale);
    const LoadResult<int> whole = font->MeasureWidth(text_, pixelSize);
    const LoadResult<int> before =
        font->MeasureWidth(text_.substr(0, std::min(offset, text_.size())), pixelSize);
    if (!whole || !before) {
        return 0;
    }
    // The whole text is placed first, then the part before the caret is added: 100 units at scale
    // 2 are 200 pixels, centred text of 80 starts at 60, and 30 before the caret make 90 pixels,
    // or 45 units.
    const float room = rectTransform().rect().width * scale;
    return (Placed(room, whole.Value(), Fraction(horizontalAlignment)) +
            static_cast<float>(before.Value())) /
           scale;
}

void Text::Prepare(float scale) {
    const TextLayout* layout = LayOut(scale);
    if (!layout) {
        // The key is dropped with the texture; if it stayed, a text emptied and then set back
        // would match it and return below without a texture.
        textureKey_.reset();
        texture_.reset();
        return;
    }
    TextureKey key{*layout, layoutKey_->pixelSize, layoutKey_->font, horizontalAlignment};
    if (textureKey_ == key) {
        return;
    }
    // Set before rendering, so a render that fails is not tried and reported again on every draw.
    textureKey_ = std::move(key);
    texture_.reset();
    const LoadResult<RgbaImage> rendered =
        layout->Render(*Installed(typeface).font, layoutKey_->pixelSize, horizontalAlignment);
    if (!rendered) {
        ReportFailure(rendered.Error());
        return;
    }
    const RgbaImage& image = rendered.Value();
    assert(image.bytes.size() == static_cast<std::size_t>(image.width) * image.height * 4 &&
           "Text::Prepare: the font's image must hold 4 bytes a pixel");
    if (image.width > 0 && image.height > 0) {
        texture_ = Texture2D::FromImage(image, TextureSettings{});
        // Made with the first texture and kept from then on, so Draw has a material whenever
        // `texture_` is set.
        if (!material_) {
            material_ = MakeDefaultMaterial();
        }
        material_->SetTexture(kMainTexture, texture_);
    }
}

void Text::Draw(IRenderDevice& device, const Canvas& rootCanvas) {
    const float scale = rootCanvas.scaleFactor;
    // Written as a negation so that a NaN scale is turned away as well; the scale is a divisor
    // below.
    if (fontSize <= 0 || !(scale > 0)) {
        return;
    }
    Prepare(scale);
    if (!texture_) {
        return;
    }
    // Placed on whole pixels from the rectangle's lower left corner, so that a rectangle
    // placed on the pixel grid shows every glyph texel on one pixel.
    const RectTransform& rect = rectTransform();
    const Rect area = rect.rect();
    const int width = texture_->width();
    const int height = texture_->height();
    const float left = Placed(area.width * scale, width, Fraction(horizontalAlignment)) / scale;
    const float bottom = Placed(area.height * scale, height, Fraction(verticalAlignment)) / scale;
    // Dividing the texture's size by the scale gives one texel to one screen pixel: 150 texels at
    // scale 1.5 cover 100 units.
    quad_.Set({area.x + left, area.y + bottom, static_cast<float>(width) / scale,
               static_cast<float>(height) / scale},
              {0, 0, 1, 1}, drawnColor());
    material_->Draw(device, quad_.mesh(), rect.localToWorldMatrix());
}

}  // namespace engine
