/*
 * Breaks a text into lines by asking a font for widths, and later paints those lines into one
 * image. Make splits at newlines, then wraps a paragraph that is too wide by adding words until
 * the next would pass the limit. It stores the line height and line widths that Render relies on
 * to size the image and place the rows. Render therefore needs the font and pixel size that Make
 * was given, since the layout keeps neither.
 */
#include "TextLayout.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "IFont.h"

namespace engine {
namespace {

// The end of the word after `from`: past the spaces there, then past the word.
std::size_t WordEnd(std::string_view paragraph, std::size_t from) {
    // Spaces are skipped first so that a call from the end of one word reaches the end of the
    // next: in "a  bc", 1 gives 5. For any `from` inside the paragraph the result is larger than
    // `from`, which keeps the wrapping loop moving.
    std::size_t at = from;
    while (at < paragraph.size() && paragraph[at] == ' ') {
        ++at;
    }
    while (at < paragraph.size() && paragraph[at] != ' ') {
        ++at;
    }
    return at;
}

int AlignedLeft(int room, int width, HorizontalAlignment alignment) {
    switch (alignment) {
        case HorizontalAlignment::Left:
            return 0;
        case HorizontalAlignment::Center:
            // Whole pixels, with an odd remainder cut towards zero: room 101 and width 40 give 30.
            return (room - width) / 2;
        case HorizontalAlignment::Right:
            return room - width;
    }
    return 0;
}

}  // namespace

LoadResult<TextLayout> TextLayout::Make(IFont& font, const std::string& text, int pixelSize,
                                        std::optional<float> wrapWidth) {
    const LoadResult<int> lineHeight = font.LineHeight(pixelSize);
    if (!lineHeight) {
        return LoadResult<TextLayout>::Failure(lineHeight.Error());
    }
    TextLayout layout;
    layout.lineHeight_ = lineHeight.Value();
    std::string failure;
    // A lambda that returns a plain width cannot pass an error on, so it leaves the error in
    // `failure` and returns 0; the callers look at `failure` after measuring.
    const auto measure = [&](std::string_view part) {
        const LoadResult<int> width = font.MeasureWidth(std::string(part), pixelSize);
        if (!width) {
            failure = width.Error();
            return 0;
        }
        return width.Value();
    };
    const std::string_view all = text;
    // The `<=` lets an empty last paragraph through: "a\n" gives the lines "a" and "", and an
    // empty text gives one empty line. Without a further newline `start` becomes size + 1, which
    // ends the loop.
    for (std::size_t start = 0; start <= all.size();) {
        const std::size_t newline = std::min(all.find('\n', start), all.size());
        const std::string_view paragraph = all.substr(start, newline - start);
        start = newline + 1;
        // Measured whole first: that also finds what the font cannot take.
        const int whole = measure(paragraph);
        if (!failure.empty()) {
            return LoadResult<TextLayout>::Failure(failure);
        }
        // Taken before wrapping, so the natural width does not depend on the limit.
        layout.naturalWidth_ = std::max(layout.naturalWidth_, whole);
        if (!wrapWidth || static_cast<float>(whole) <= *wrapWidth) {
            layout.lines_.push_back({std::string(paragraph), whole});
            continue;
        }
        // Each line takes one word at least, then as many more as keep it within the width.
        for (std::size_t from = 0; from < paragraph.size();) {
            std::size_t end = WordEnd(paragraph, from);
            int width = measure(paragraph.substr(from, end - from));
            while (end < paragraph.size()) {
                const std::size_t next = WordEnd(paragraph, end);
                // The run is measured from the line's start instead of adding up word widths, so
                // the spaces between words count. With a limit of 100, "aa bb" at 70 is kept, "aa
                // bb cc" at 110 is refused, and "cc" starts the next line.
                const int longer = measure(paragraph.substr(from, next - from));
                if (static_cast<float>(longer) > *wrapWidth) {
                    break;
                }
                end = next;
                width = longer;
            }
            layout.lines_.push_back({std::string(paragraph.substr(from, end - from)), width});
            from = end;
            // Spaces at the break are dropped here; when only spaces are left the outer loop ends,
            // and no empty line is added.
            while (from < paragraph.size() && paragraph[from] == ' ') {
                ++from;
            }
        }
        if (!failure.empty()) {
            return LoadResult<TextLayout>::Failure(failure);
        }
    }
    return LoadResult<TextLayout>::Success(std::move(layout));
}

int TextLayout::width() const {
    int widest = 0;
    for (const Line& line : lines_) {
        widest = std::max(widest, line.width);
    }
    return widest;
}

LoadResult<RgbaImage> TextLayout::Render(IFont& font, int pixelSize,
                                         HorizontalAlignment alignment) const {
    // Value-initialised bytes from the resize below leave alpha at 0, and the loop then sets just
    // the three colour bytes of each texel.
    RgbaImage image{width(), height(), {}};
    // Clear white, so that filtering at the glyphs' edges blends towards white, not black.
    image.bytes.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    for (std::size_t i = 0; i < image.bytes.size(); i += 4) {
        std::memset(&image.bytes[i], 255, 3);
    }
    for (std::size_t row = 0; row < lines_.size(); ++row) {
        const Line& line = lines_[row];
        // A line without width has nothing to copy but still takes up its row, because `top` is
        // worked out from the row number.
        if (line.width == 0) {
            continue;
        }
        const LoadResult<RgbaImage> rendered = font.Render(line.text, pixelSize);
        if (!rendered) {
            return rendered;
        }
        const RgbaImage& glyphs = rendered.Value();
        // A font whose image differs from its measure is trusted as far as the image reaches.
        const int width = std::min(glyphs.width, image.width);
        const int height = std::min(glyphs.height, lineHeight_);
        const int left = AlignedLeft(image.width, width, alignment);
        const int top = static_cast<int>(row) * lineHeight_;
        for (int y = 0; y < height; ++y) {
            std::memcpy(&image.bytes[(static_cast<std::size_t>(top + y) * image.width + left) * 4],
                        &glyphs.bytes[static_cast<std::size_t>(y) * glyphs.width * 4],
                        static_cast<std::size_t>(width) * 4);
        }
    }
    return LoadResult<RgbaImage>::Success(std::move(image));
}

}  // namespace engine
