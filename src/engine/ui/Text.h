#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "CanvasQuad.h"
#include "Graphic.h"
#include "TextLayout.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"

namespace engine {

class IFont;
class Texture2D;

// A text in its object's rectangle, drawn in `color` with the font installed for its
// typeface, `fontSize` canvas units to the em. Its lines (TextLayout: its own line breaks, and
// with `wrap` breaks at spaces to keep within the rectangle's width) are placed in the
// rectangle by the two alignments, on whole pixels. A text that does not fit is drawn whole,
// past the rectangle's edges as its alignment takes it (centred text on both sides): it is
// never cut.
//
// The glyphs are rendered at the root canvas's scale factor (its screen pixels per canvas
// unit), so they stay sharp on a scaled screen-space canvas, into a texture of its own, made
// again only when what it shows changes (the text, the size in pixels, the font, the width it
// wraps to, the horizontal alignment). Without a font, or with nothing to show, it draws
// nothing; a text the font cannot take is reported once (until it changes).
class Text : public Graphic {
public:
    enum class Typeface { Sans, Mono };

    int fontSize = 32;
    Typeface typeface = Typeface::Sans;
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
    bool wrap = false;

    void SetText(std::string text) { text_ = std::move(text); }
    const std::string& text() const { return text_; }

    // The room the text asks for, in canvas units: the width of its widest line as its own
    // line breaks give it, and the height of its lines as it is drawn in its rectangle
    // (wrapped to the rectangle's width when `wrap` is set). (0, 0) when nothing is drawn.
    Vector2 preferredSize();

    // Where a caret before byte `offset` of a one-line text stands, in canvas units from the
    // rectangle's left edge, as the text is drawn (its alignment and whole-pixel placement
    // included); the rectangle's left edge without a font.
    float CaretX(std::size_t offset);

    // The font texts of `typeface` draw with from now on; null: none, they draw nothing.
    static void InstallFont(std::shared_ptr<IFont> font, Typeface typeface = Typeface::Sans);

    void Draw(IRenderDevice& device, const Canvas& rootCanvas) override;

private:
    // What a layout was made from.
    struct LayoutKey {
        std::string text;
        int pixelSize = 0;
        int font = 0;
        std::optional<float> wrapWidth;
        bool operator==(const LayoutKey&) const = default;
    };
    // What a texture shows: lines that a new layout sets alike are not rendered again.
    struct TextureKey {
        TextLayout layout;
        int pixelSize = 0;
        int font = 0;
        HorizontalAlignment alignment = HorizontalAlignment::Center;
        bool operator==(const TextureKey&) const = default;
    };

    // The lines at the pixel size of `fontSize` on a canvas of `scale` pixels a unit; null
    // when there is nothing to draw.
    const TextLayout* LayOut(float scale);
    // Renders the layout into `texture_` when that is not what it shows; none without one.
    void Prepare(float scale);
    int PixelSize(float scale) const;
    void ReportFailure(const std::string& error) const;

    std::string text_;
    std::optional<LayoutKey> layoutKey_;
    // Empty when the key gave nothing to draw.
    std::optional<TextLayout> layout_;
    std::optional<TextureKey> textureKey_;
    // None when the layout shows nothing.
    std::shared_ptr<Texture2D> texture_;
    // Draws `texture_`, set when it is made.
    std::unique_ptr<Material> material_;
    CanvasQuad quad_;
};

}  // namespace engine
