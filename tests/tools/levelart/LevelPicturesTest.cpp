/*
 * Keeps the level pictures and their text sources in step, in both directions. Each source is
 * parsed and compared with the PNG of the same name as FileResources loads it, and each PNG must
 * have a source. The file name without its extension is the only link between the two folders.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/FileResources.h"
#include "levelart/LevelArt.h"
#include "levelart/LevelArtError.h"

namespace levelart {
namespace {

// The committed level pictures are made from their committed sources; when this fails, run
// "levelart --all assets/LevelSources assets/Levels" and commit both.
const std::filesystem::path kAssets = TINTWAVE_ASSETS_DIR;
const std::filesystem::path kSources = kAssets / "LevelSources";
const std::filesystem::path kPictures = kAssets / "Levels";

// Looks only at the folder itself, not below it, and matches the extension exactly, including
// case. The order of the result is unspecified, and a missing folder throws.
std::vector<std::filesystem::path> FilesWithExtension(const std::filesystem::path& folder,
                                                      const std::string& extension) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) {
            files.push_back(entry.path());
        }
    }
    return files;
}

TEST(LevelPicturesTest, EverySourceMatchesItsPicturePixelForPixel) {
    const std::vector<std::filesystem::path> sources = FilesWithExtension(kSources, ".txt");
    // Without this an empty folder would pass, as the loop would have nothing to compare.
    ASSERT_FALSE(sources.empty()) << "no sources in " << kSources;
    const engine::FileResources resources(kAssets);

    for (const std::filesystem::path& source : sources) {
        SCOPED_TRACE(source.string());
        try {
            const LevelArt art = LevelArt::ReadFile(source);
            const engine::LoadResult<engine::RgbaImage> picture =
                resources.LoadImage("Levels/" + source.stem().string());
            // Ends the whole test, since there is no picture to compare; a source that fails to
            // parse is only recorded below, and the loop goes on.
            ASSERT_TRUE(picture) << picture.Error();
            EXPECT_EQ(picture.Value().width, art.Image().width);
            EXPECT_EQ(picture.Value().height, art.Image().height);
            // Compared inside EXPECT_TRUE so that a failure prints this sentence and not the pixel
            // data.
            EXPECT_TRUE(picture.Value() == art.Image()) << "the picture differs from its source";
        } catch (const LevelArtError& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

TEST(LevelPicturesTest, EveryPictureHasASource) {
    for (const std::filesystem::path& picture : FilesWithExtension(kPictures, ".png")) {
        std::filesystem::path source = kSources / picture.stem();
        // Appends to the name without a separator. Replacing the extension instead would cut a
        // stem that contains a dot: "a.b" would become "a.txt".
        source += ".txt";
        EXPECT_TRUE(std::filesystem::is_regular_file(source))
            << picture << " has no source " << source;
    }
}

}  // namespace
}  // namespace levelart
