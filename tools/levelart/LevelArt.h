#pragma once

#include <filesystem>
#include <string_view>
#include <utility>

#include "engine/services/RgbaImage.h"

namespace levelart {

// A level picture read from its text source.
//
// A source is made of lines (LF or CR LF; blanks and tabs at a line's end are ignored).
// Empty lines and lines starting with '#' are skipped everywhere. The line "colors" starts
// the legend: one line per colour, a symbol (one printable ASCII character other than a
// blank), one blank, and the colour in hexadecimal as RRGGBB (opaque) or RRGGBBAA. The line
// "picture" ends the legend; every later line is a picture row, top row first, one symbol
// per pixel, all rows of the same length. Opaque black (000000) is how a picture marks an
// empty spot, so a legend usually has ". 000000".
class LevelArt {
public:
    // Parses `text`; `fileName` names the source in error messages. Throws LevelArtError
    // naming the file and line of the first fault.
    static LevelArt Parse(std::string_view text, std::string_view fileName);
    // Reads and parses the source file. Throws LevelArtError.
    static LevelArt ReadFile(const std::filesystem::path& file);

    const engine::RgbaImage& Image() const { return image_; }

private:
    explicit LevelArt(engine::RgbaImage image) : image_(std::move(image)) {}

    engine::RgbaImage image_;
};

}  // namespace levelart
