/*
 * Loads a picture through the engine's resources and turns it into a level, logging the outcome
 * and returning nothing on failure.
 */
#include "LevelParser.h"

#include <utility>

#include "engine/services/Services.h"

std::optional<LevelVO> LevelParser::LoadLevelData(const std::string& fileName) {
    engine::LoadResult<engine::RgbaImage> image =
        engine::Services::Resources().LoadImage(kLevelsFolder + fileName);
    if (!image) {
        engine::Services::Console().Error(kFailedPrefix + fileName + kFromResources);
        return std::nullopt;
    }
    if (image.Value().width <= 0 || image.Value().height <= 0) {
        engine::Services::Console().Error(kNoPixelsPrefix + fileName + kNoPixelsSuffix);
        return std::nullopt;
    }
    engine::Services::Console().Info(kLoadedPrefix + fileName + kFromResources);
    // Height comes first here; SetTexture then takes both sizes from the image again and builds
    // the palette.
    LevelVO levelData(image.Value().height, image.Value().width);
    levelData.SetTexture(std::move(image).Value());
    return levelData;
}
