/*
 * Writes files below a temporary assets folder and reads them back by resource path through
 * FileResources. Text and video come back as raw bytes, pictures as RGBA pixels. Failures come
 * back as a LoadResult whose error names the resource, so the tests check the wording as well as
 * the refusal. Pictures are made with SDL_image, and the broken ones are built by altering the
 * bytes of a good one.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "PlatformTestFolder.h"
#include "engine/platform/FileResources.h"

namespace engine {
namespace {

class FileResourcesTest : public PlatformTestFolder {
protected:
    FileResourcesTest() : resources_(Folder() / "assets") {}

    // Makes the parent folders and replaces an existing file. Binary mode keeps line ends and zero
    // bytes as given.
    void WriteFile(const std::string& relative, const std::string& bytes) {
        const std::filesystem::path file = Folder() / "assets" / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    // Saves `image` as a PNG through SDL_image.
    void WritePng(const std::string& relative, const RgbaImage& image) {
        const std::filesystem::path file = Folder() / "assets" / relative;
        std::filesystem::create_directories(file.parent_path());
        // SDL uses these pixels in place and wants a writable pointer, so the copy must live until
        // the surface is freed. A row is width * 4 bytes with no padding.
        RgbaImage copy = image;
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            copy.bytes.data(), copy.width, copy.height, 32, copy.width * 4, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        ASSERT_EQ(IMG_SavePNG(surface, file.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(surface);
    }

    FileResources resources_;
};

TEST_F(FileResourcesTest, TextIsReadByPathWithOrWithoutExtensionWithItsBytesUnchanged) {
    // The leading bytes, the tabs and the mix of \n and \r\n would be altered by a reader that
    // tidies text, so equality shows that none does.
    const std::string content = "\xEF\xBB\xBF#strings\nid\ten\r\nhello\tHello\n";
    WriteFile("content.txt", content);
    WriteFile("Levels/notes.tsv", "a\tb");

    const LoadResult<std::string> text = resources_.LoadText("content");
    ASSERT_TRUE(text) << text.Error();
    EXPECT_EQ(text.Value(), content);
    const LoadResult<std::string> inFolder = resources_.LoadText("Levels/notes");
    ASSERT_TRUE(inFolder) << inFolder.Error();
    EXPECT_EQ(inFolder.Value(), "a\tb");
    WriteFile("Shaders/Unlit.vert", "#version 330 core");
    const LoadResult<std::string> stage = resources_.LoadText("Shaders/Unlit.vert");
    ASSERT_TRUE(stage) << stage.Error();
    EXPECT_EQ(stage.Value(), "#version 330 core");
}

TEST_F(FileResourcesTest, MissingResourcesGiveAnErrorNamingThem) {
    WriteFile("Content.txt", "wrong letter case");
    WriteFile("content.txt.bak", "wrong extension");
    // A folder that bears the looked-for name exists on disk but is not a file, so it must count
    // as missing.
    std::filesystem::create_directories(Folder() / "assets/folder.txt");

    for (const char* path : {"content", "folder", "Levels/none"}) {
        const LoadResult<std::string> text = resources_.LoadText(path);
        EXPECT_FALSE(text) << path;
        EXPECT_NE(text.Error().find("no text resource \"" + std::string(path) + "\""),
                  std::string::npos)
            << text.Error();
    }
    const LoadResult<RgbaImage> image = resources_.LoadImage("Levels/level_1");
    EXPECT_FALSE(image);
    EXPECT_NE(image.Error().find("no image resource \"Levels/level_1\""), std::string::npos)
        << image.Error();
}

TEST_F(FileResourcesTest, VideosAreFoundWithEitherWebmSpellingLowerCaseFirst) {
    WriteFile("TockIntros/intro.webM", "capital");
    WriteFile("TockCelebrations/both.webM", "capital");
    WriteFile("TockCelebrations/both.webm", "lower");
    WriteFile("TockIntros/other.WEBM", "not a spelling the game uses");

    const struct {
        const char* path;
        const char* bytes;
    } found[] = {{"TockIntros/intro", "capital"}, {"TockCelebrations/both", "lower"}};
    for (const auto& [path, bytes] : found) {
        const LoadResult<std::string> video = resources_.LoadVideo(path);
        ASSERT_TRUE(video) << path << ": " << video.Error();
        EXPECT_EQ(video.Value(), bytes) << path;
    }
    // The first has a file in a third spelling, which is not tried. The second names an existing
    // file in full, but a video path is taken without its extension.
    for (const char* path : {"TockIntros/other", "TockIntros/intro.webM", "../TockIntros/intro"}) {
        EXPECT_FALSE(resources_.LoadVideo(path)) << path;
    }
}

TEST_F(FileResourcesTest, PathsThatCouldLeaveTheRootAreRefused) {
    WriteFile("secret.txt", "outside");
    WriteFile("Levels/secret.txt", "inside, but named by a detour");
    // Now the file lies beside the root, where ../secret and Levels/../../secret would really
    // reach it. Their refusal therefore cannot come from a missing file.
    std::filesystem::rename(Folder() / "assets/secret.txt", Folder() / "secret.txt");

    // Levels//secret and Levels/./secret lead to a file inside the root and are still refused: the
    // form of the path decides, not where it ends up.
    for (const char* path : {"../secret", "Levels/../../secret", "/etc/hostname", "Levels//secret",
                             "./content", "Levels/./secret", "", "Levels/"}) {
        const LoadResult<std::string> text = resources_.LoadText(path);
        EXPECT_FALSE(text) << path;
        EXPECT_NE(text.Error().find("is not a resource path"), std::string::npos) << text.Error();
        EXPECT_FALSE(resources_.LoadImage(path)) << path;
    }
}

TEST_F(FileResourcesTest, PngIsReadAsStraightRgbaWithTheTopRowFirst) {
    // Two rows of three pixels; alpha 0 and 128 must not disturb the colour channels.
    const RgbaImage picture{3, 2, {255, 0,  0,  255, 0,  255, 0,   255, 0, 0, 255, 255,
                                   12,  34, 56, 0,   78, 90,  123, 128, 0, 0, 0,   255}};
    WritePng("Levels/level_1.png", picture);

    const LoadResult<RgbaImage> image = resources_.LoadImage("Levels/level_1");
    ASSERT_TRUE(image) << image.Error();
    // Premultiplied alpha would turn the 78 at alpha 128 into about 39, and clearing transparent
    // pixels would lose 12, 34, 56. The rows differ, so a flipped picture fails too.
    EXPECT_EQ(image.Value(), picture);
}

TEST_F(FileResourcesTest, PicturesUpToTheLargestSizeAreRead) {
    // 4096 x 4096 is 16777216 pixels, exactly the limit, so the limit itself is still allowed.
    const int side = 4096;
    WritePng("Levels/largest.png",
             RgbaImage{side, side, std::vector<std::uint8_t>(std::size_t{side} * side * 4, 9)});
    const LoadResult<RgbaImage> image = resources_.LoadImage("Levels/largest");
    ASSERT_TRUE(image) << image.Error();
    EXPECT_EQ(image.Value().width * image.Value().height, FileResources::kMaxImagePixels);
}

TEST_F(FileResourcesTest, PalettedPngIsExpandedToRgba) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 8, SDL_PIXELFORMAT_INDEX8);
    ASSERT_NE(surface, nullptr);
    const SDL_Color colours[] = {{10, 20, 30, 255}, {200, 100, 50, 255}};
    SDL_SetPaletteColors(surface->format->palette, colours, 0, 2);
    // The pixels are palette indices of one byte each. They use the second colour first, so the
    // expected bytes start with 200, 100, 50 and a reader that ignored the indices would fail.
    static_cast<std::uint8_t*>(surface->pixels)[0] = 1;
    static_cast<std::uint8_t*>(surface->pixels)[1] = 0;
    std::filesystem::create_directories(Folder() / "assets/Levels");
    ASSERT_EQ(IMG_SavePNG(surface, (Folder() / "assets/Levels/paletted.png").c_str()), 0);
    SDL_FreeSurface(surface);

    const LoadResult<RgbaImage> image = resources_.LoadImage("Levels/paletted");
    ASSERT_TRUE(image) << image.Error();
    EXPECT_EQ(image.Value(), (RgbaImage{2, 1, {200, 100, 50, 255, 10, 20, 30, 255}}));
}

TEST_F(FileResourcesTest, ABrokenPictureGivesAnErrorNotACrash) {
    WriteFile("Levels/junk.png", "this is no picture");
    std::string truncated;
    {
        WritePng("Levels/whole.png", RgbaImage{8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 7)});
        std::ifstream stream(Folder() / "assets/Levels/whole.png", std::ios::binary);
        // Holds the whole file in spite of its name; only the copy written next is cut in half.
        // The later cases need its intact header.
        truncated.assign(std::istreambuf_iterator<char>(stream), {});
    }
    WriteFile("Levels/truncated.png", truncated.substr(0, truncated.size() / 2));
    // A JPEG or other format behind a .png name is not decoded either.
    WriteFile("Levels/other.png", "\xFF\xD8\xFF\xE0" + std::string(64, '\0'));
    // A side chunk (a bad check sum only warns) claiming more bytes than the file has: the
    // decoder would read the same bytes past the end again and again, and never return.
    const std::string header = truncated.substr(0, 33);
    // The first 33 bytes of a PNG are its 8-byte signature and the 25-byte header chunk. The chunk
    // added here claims 0x103 = 259 bytes with only 7 following. The explicit length of 15 is
    // needed because the literal contains zero bytes.
    WriteFile("Levels/stretched.png",
              header + std::string("\x00\x00\x01\x03tRNS\xff\xff\x00\xd7\xca\x0d\x41", 15));

    // A header that asks for 196608 x 131072 pixels (96 GB of them) over a few bytes of data,
    // with its check sum right, so that only its size is wrong.
    std::string huge = truncated;
    // Width and height are big-endian 4-byte numbers at offsets 16 and 20: 0x00030000 is 196608
    // and 0x00020000 is 131072. The header's check sum follows at 29, so it has to be replaced
    // along with them.
    huge.replace(16, 8, std::string("\x00\x03\x00\x00\x00\x02\x00\x00", 8));
    huge.replace(29, 4, std::string("\x0e\x30\xa9\x9f", 4));
    WriteFile("Levels/huge.png", huge);
    // The product is 3 x 2^33, which is 0 when cut to 32 bits, so the size check holds only if it
    // multiplies in a wider type.
    EXPECT_NE(resources_.LoadImage("Levels/huge")
                  .Error()
                  .find("a picture of 196608 x 131072 pixels, more than 16777216 in all"),
              std::string::npos)
        << "refused before the decoder allocates the pixels";

    for (const char* path :
         {"Levels/junk", "Levels/truncated", "Levels/other", "Levels/stretched", "Levels/huge"}) {
        const LoadResult<RgbaImage> image = resources_.LoadImage(path);
        EXPECT_FALSE(image) << path;
        EXPECT_NE(image.Error().find("cannot read image resource \"" + std::string(path) + "\""),
                  std::string::npos)
            << image.Error();
    }
}

}  // namespace
}  // namespace engine
