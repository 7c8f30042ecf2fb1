#pragma once

#include <string>

#include "engine/services/LoadResult.h"
#include "engine/services/RgbaImage.h"

namespace engine {

// Where the interface's texts get their glyphs. Main thread only.
class IFont {
public:
    virtual ~IFont() = default;
    // `text` (UTF-8) on one line, `pixelSize` (1 or more) pixels to the em: white pixels whose
    // alpha is the glyphs' coverage, as wide as the line and as high as the font's line
    // (ascent and descent). Text the font cannot render (bytes that are not UTF-8) gives an
    // error that names the font.
    virtual LoadResult<RgbaImage> Render(const std::string& text, int pixelSize) = 0;
};

}  // namespace engine
