#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "engine/services/IResources.h"

namespace engine {

// Resources as files under a root folder: the text resource "a/b" is the first of
// "<root>/a/b.txt", "<root>/a/b.tsv" and "<root>/a/b" that exists (the last for texts named
// with their own extension, such as the shader stage "Shaders/Unlit.vert"), the image "a/b"
// is "<root>/a/b.png" (read as PNG only), the video "a/b" the first of "<root>/a/b.webm" and
// "<root>/a/b.webM". Names are case-sensitive. A path is refused unless
// `ResourcePaths::IsResourcePath` accepts it.
class FileResources final : public IResources {
public:
    static constexpr std::array<std::string_view, 3> kTextExtensions = {".txt", ".tsv", ""};
    static constexpr std::string_view kImageExtension = ".png";
    static constexpr std::array<std::string_view, 2> kVideoExtensions = {".webm", ".webM"};
    // The most pixels a picture may have (4096 x 4096): a larger one is refused before it is
    // decoded, whatever its file size.
    static constexpr std::uint64_t kMaxImagePixels = 4096u * 4096u;

    explicit FileResources(std::filesystem::path root);

    LoadResult<std::string> LoadText(std::string_view path) const override;
    LoadResult<RgbaImage> LoadImage(std::string_view path) const override;
    LoadResult<std::string> LoadVideo(std::string_view path) const override;

private:
    // The file's bytes as they are; `kind` ("text", "video") names the resource in errors.
    LoadResult<std::string> LoadBytes(std::string_view kind, std::string_view path,
                                      std::span<const std::string_view> extensions) const;

    std::filesystem::path root_;
};

}  // namespace engine
