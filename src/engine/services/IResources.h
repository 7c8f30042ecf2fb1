#pragma once

#include <string>
#include <string_view>

#include "LoadResult.h"
#include "RgbaImage.h"

namespace engine {

// The game's packaged resources, named by path without extension, with '/' between folders
// ("content", "Levels/" + file name). A missing or unreadable resource gives a failed
// result naming it.
class IResources {
public:
    virtual ~IResources() = default;
    // The resource's bytes, unchanged.
    virtual LoadResult<std::string> LoadText(std::string_view path) const = 0;
    virtual LoadResult<RgbaImage> LoadImage(std::string_view path) const = 0;
    // A video file's bytes, unchanged.
    virtual LoadResult<std::string> LoadVideo(std::string_view path) const = 0;
};

}  // namespace engine
