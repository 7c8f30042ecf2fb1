#pragma once

#include <optional>
#include <string>

#include "LevelVO.h"

// Loads level pictures from the game's resources ("Levels/" + file name, no extension).
class LevelParser {
public:
    static constexpr const char* kLevelsFolder = "Levels/";

    // The picture with its palette, or nothing (with an error logged) when the resource is
    // missing or unreadable, or holds no pixel: a board needs at least one spot.
    //
    // Our images carry no sampling state: views that draw the picture as a texture sample
    // it with nearest-pixel filtering.
    static std::optional<LevelVO> LoadLevelData(const std::string& fileName);

private:
    static constexpr const char* kFailedPrefix = "Failed to load ";
    static constexpr const char* kLoadedPrefix = "Successfully loaded ";
    static constexpr const char* kFromResources = " from Resources.";
    static constexpr const char* kNoPixelsPrefix = "The level picture ";
    static constexpr const char* kNoPixelsSuffix = " has no pixels.";
};
