#pragma once

#include <string>

#include "engine/services/LoadResult.h"
#include "engine/services/RgbaImage.h"

namespace engine {

// Where the interface's texts get their glyphs. Main thread only. `pixelSize` (1 or more) is
// pixels to the em; text is UTF-8. Text the font cannot take (bytes that are not UTF-8, a size
// under 1) gives an error that names the font.
class IFont {
public:
    virtual ~IFont() = default;
    // `text` on one line: white pixels whose alpha is the glyphs' coverage, as wide as the
    // line and LineHeight() high.
    virtual LoadResult<RgbaImage> Render(const std::string& text, int pixelSize) = 0;
    // The width of the image Render gives for `text` (0 for no text), without rendering it.
    virtual LoadResult<int> MeasureWidth(const std::string& text, int pixelSize) = 0;
    // The height of a rendered line: the font's ascent and descent.
    virtual LoadResult<int> LineHeight(int pixelSize) = 0;
};

}  // namespace engine
