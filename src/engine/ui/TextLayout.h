#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/services/LoadResult.h"
#include "engine/services/RgbaImage.h"

namespace engine {

class IFont;

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// A text broken into the lines a font sets it in, measured in pixels. Lines end at each '\n'
// and, when a width to wrap to is given, at the last space before a line would grow wider
// than it; the spaces at such a break belong to neither line. A word wider than the width
// stays whole on a line of its own (a text is never cut).
class TextLayout {
public:
    struct Line {
        std::string text;
        int width = 0;
        bool operator==(const Line&) const = default;
    };

    // Fails with the font's error when it cannot measure the text.
    static LoadResult<TextLayout> Make(IFont& font, const std::string& text, int pixelSize,
                                       std::optional<float> wrapWidth);

    const std::vector<Line>& lines() const { return lines_; }
    // The widest line.
    int width() const;
    // Every line, one under the other.
    int height() const { return lineHeight_ * static_cast<int>(lines_.size()); }
    // The widest line the text's own line breaks give, whatever the width it wraps to.
    int naturalWidth() const { return naturalWidth_; }

    // The lines in one image width() × height(), each placed across the image by `alignment`,
    // white glyphs whose alpha is their coverage (clear elsewhere). Fails with the font's
    // error; an image of no pixels when no line shows anything.
    LoadResult<RgbaImage> Render(IFont& font, int pixelSize, HorizontalAlignment alignment) const;

    bool operator==(const TextLayout&) const = default;

private:
    std::vector<Line> lines_;
    int lineHeight_ = 0;
    int naturalWidth_ = 0;
};

}  // namespace engine
