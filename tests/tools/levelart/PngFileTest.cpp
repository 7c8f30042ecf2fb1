/*
 * Writes pictures with WritePng into a temporary folder and reads them back through FileResources,
 * the way the game loads them. The round trip must keep every pixel, and a failed write must throw
 * an error that begins with the file's path. Each test gets its own folder, which is removed
 * afterwards.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/platform/FileResources.h"
#include "levelart/LevelArt.h"
#include "levelart/LevelArtError.h"
#include "levelart/PngFile.h"

namespace levelart {
namespace {

class PngFileTest : public testing::Test {
protected:
    PngFileTest() {
        // A modifiable string, because mkdtemp writes the name it chose over the six X characters.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tintwave-levelart-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        // FileResources is asked for "Levels/sample" below, so the picture has to lie in this
        // subfolder.
        std::filesystem::create_directories(folder_ / "Levels");
    }
    ~PngFileTest() override {
        // With an error code remove_all reports a failure instead of throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::filesystem::path folder_;
};

TEST_F(PngFileTest, GameReadsBackEveryPixelExactly) {
    // Transparent pixels keep their colour, near-black stays apart from black, and a
    // non-square picture keeps its rows in order.
    const engine::RgbaImage image = LevelArt::Parse(
                                        "colors\n"
                                        ". 000000\n"
                                        "n 010000\n"
                                        "t d23c3c00\n"
                                        "h 7f7f7f80\n"
                                        "w ffffff\n"
                                        "picture\n"
                                        ".ntw\n"
                                        "hhw.\n"
                                        "wnt.\n",
                                        "sample.txt")
                                        .Image();

    WritePng(image, folder_ / "Levels/sample.png");
    WritePng(image, folder_ / "Levels/sample.png");  // replaces the file

    const engine::LoadResult<engine::RgbaImage> loaded =
        engine::FileResources(folder_).LoadImage("Levels/sample");
    // The value may only be read after a successful load, so a failure ends the test here.
    ASSERT_TRUE(loaded) << loaded.Error();
    EXPECT_EQ(loaded.Value(), image);
}

TEST_F(PngFileTest, UnwritablePlaceNamesTheFile) {
    const engine::RgbaImage image =
        LevelArt::Parse("colors\nr ff0000\npicture\nr\n", "a.txt").Image();
    // Only "Levels" was created, so this parent folder does not exist, and WritePng is expected to
    // fail rather than make it.
    const std::filesystem::path file = folder_ / "missing/a.png";
    try {
        WritePng(image, file);
        FAIL() << "wrote into a folder that does not exist";
    } catch (const LevelArtError& error) {
        // Only the beginning of the message is fixed; what follows it is left open.
        EXPECT_EQ(std::string(error.what()).rfind(file.string() + ": cannot write the picture", 0),
                  0u)
            << error.what();
    }
}

}  // namespace
}  // namespace levelart
