#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "mascotvideo/MascotVideos.h"
#include "mascotvideo/WebmWriter.h"

namespace mascotvideo {
namespace {

const std::filesystem::path kAssets = TINTWAVE_ASSETS_DIR;

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class MascotVideosTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tintwave-mascot-XXXXXX").string();
        folder = mkdtemp(pattern.data());
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path folder;
};

// The committed videos are what the tool makes now; when this fails, run
// "mascotvideo assets" and commit the files. A celebration and an intro stand for the rest
// (the whole set takes a quarter of a minute to make).
TEST_F(MascotVideosTest, TheShippedVideosAreWhatTheToolMakes) {
    for (const char* file :
         {"Brindle_Tock_Celebration_03.webm", "Brindle_Tock_Generic_Intro_010b.webM"}) {
        const auto script =
            std::find_if(Videos().begin(), Videos().end(),
                         [&](const VideoScript& video) { return video.file == file; });
        ASSERT_NE(script, Videos().end()) << file;
        Write(*script, folder);
        const std::string made = Bytes(folder / script->folder / file);
        EXPECT_FALSE(made.empty()) << file;
        EXPECT_TRUE(made == Bytes(kAssets / script->folder / file)) << file << " has changed";
    }
}

TEST_F(MascotVideosTest, AFileThatCannotBeWrittenIsAnErrorNamingIt) {
    const std::filesystem::path file = folder / "missing folder" / "video.webm";
    try {
        WebmWriter writer(file, 16, 16, 25);
        FAIL() << "the file was opened";
    } catch (const VideoWriteError& error) {
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace mascotvideo
