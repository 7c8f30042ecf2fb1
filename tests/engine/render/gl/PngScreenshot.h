#pragma once

#include <filesystem>
#include <string>

#include "engine/services/RgbaImage.h"

namespace engine::Testing {

// Writes `image` (a framebuffer read back) as a PNG file, so that a test leaves a picture
// of what it drew. Returns the error, empty when the file was written.
std::string WritePng(const RgbaImage& image, const std::filesystem::path& path);

// The folder of the running test program (its build folder): where its screenshots go.
std::filesystem::path TestOutputFolder();

}  // namespace engine::Testing
