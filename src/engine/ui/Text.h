#pragma once

#include <memory>
#include <string>

#include "CanvasQuad.h"
#include "Graphic.h"
#include "engine/render/Material.h"

namespace engine {

class IFont;
class Texture2D;

// A line of text centred in its object's rectangle, drawn in `color` with the installed font,
// `fontSize` canvas units to the em. The glyphs are rendered at the root canvas's scale factor
// (its screen pixels per canvas unit), so they stay sharp on a scaled screen-space canvas. It
// is not wrapped or clipped to the rectangle. The glyphs are rendered into a texture of its own,
// made again only when the text, the size in pixels or the font changes. Without a font, or with
// nothing to show, it draws nothing; a text the font cannot render is reported once (until it
// changes).
class Text : public Graphic {
public:
    int fontSize = 32;

    void SetText(std::string text) { text_ = std::move(text); }
    const std::string& text() const { return text_; }

    // The font every text draws with from now on; null: none, texts draw nothing.
    static void InstallFont(std::shared_ptr<IFont> font);

    void Draw(IRenderDevice& device, const Canvas& rootCanvas) override;

private:
    // Renders `text_` at `pixelSize` into `texture_` when that is not what it shows.
    void Prepare(int pixelSize);

    std::string text_;
    // What `texture_` shows (none when it is null).
    std::string renderedText_;
    int renderedPixelSize_ = 0;
    int renderedFont_ = -1;
    std::shared_ptr<Texture2D> texture_;
    // Draws `texture_`, set when it is made.
    std::unique_ptr<Material> material_;
    CanvasQuad quad_;
};

}  // namespace engine
