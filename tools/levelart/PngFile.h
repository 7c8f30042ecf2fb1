#pragma once

#include <filesystem>

#include "engine/services/RgbaImage.h"

namespace levelart {

// Writes `image` as an 8-bit RGBA PNG with the pixels exactly as given (no colour-space
// chunks, no premultiplication), replacing any file there. Throws LevelArtError naming the
// file when it cannot be written.
void WritePng(const engine::RgbaImage& image, const std::filesystem::path& file);

}  // namespace levelart
