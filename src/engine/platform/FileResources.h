#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/services/IResources.h"

namespace engine {

// Resources as files under a root folder: the text resource "a/b" is the first of
// "<root>/a/b.txt", "<root>/a/b.tsv" and "<root>/a/b" that exists (the last for texts named
// with their own extension, such as the shader stage "Shaders/Unlit.vert"), the image "a/b"
// is "<root>/a/b.png" (read as PNG only). Names are case-sensitive. A path is refused unless
// `ResourcePaths::IsResourcePath` accepts it.
class FileResources final : public IResources {
public:
    static constexpr std::array<std::string_view, 3> kTextExtensions = {".txt", ".tsv", ""};
    static constexpr std::string_view kImageExtension = ".png";
    // The most pixels a picture may have (4096 x 4096): a larger one is refused before it is
    // decoded, whatever its file size.
    static constexpr std::uint64_t kMaxImagePixels = 4096u * 4096u;

    explicit FileResources(std::filesystem::path root);

    LoadResult<std::string> LoadText(std::string_view path) const override;
    LoadResult<RgbaImage> LoadImage(std::string_view path) const override;

private:
    std::filesystem::path root_;
};

}  // namespace engine
