#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/platform/FileResources.h"
#include "game/controllers/level/LevelVO.h"

namespace LevelTesting {

struct ShippedPalette {
    std::string picture;
    std::vector<engine::Color> colors;
};

// The palette of every level picture under `assets`/Levels, in the game's palette order, by
// picture name. A picture that does not load fails the running test.
inline std::vector<ShippedPalette> ShippedPalettes(const std::filesystem::path& assets) {
    std::vector<std::string> pictures;
    for (const auto& entry : std::filesystem::directory_iterator(assets / "Levels")) {
        if (entry.path().extension() == engine::FileResources::kImageExtension) {
            pictures.push_back(entry.path().stem().string());
        }
    }
    std::sort(pictures.begin(), pictures.end());
    const engine::FileResources resources(assets);
    std::vector<ShippedPalette> palettes;
    for (const std::string& picture : pictures) {
        auto image = resources.LoadImage("Levels/" + picture);
        if (!image) {
            ADD_FAILURE() << picture << ": " << image.Error();
            continue;
        }
        LevelVO level(0, 0);
        level.SetTexture(std::move(image).Value());
        palettes.push_back({picture, *level.GetColorPalette()});
    }
    EXPECT_FALSE(palettes.empty()) << "no level pictures under " << assets;
    return palettes;
}

// Every colour of those palettes once, in the order they first appear.
inline std::vector<engine::Color> ShippedColours(const std::filesystem::path& assets) {
    std::vector<engine::Color> colours;
    for (const ShippedPalette& palette : ShippedPalettes(assets)) {
        for (const engine::Color& colour : palette.colors) {
            if (std::find(colours.begin(), colours.end(), colour) == colours.end()) {
                colours.push_back(colour);
            }
        }
    }
    return colours;
}

}  // namespace LevelTesting
