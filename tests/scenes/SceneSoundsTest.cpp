/*
 * Checks that a sound, once read, is served again without its file, and that a failed lookup is
 * not remembered. The fixture gives each test a new folder on disk and removes it afterwards; the
 * test adds and deletes files there between calls on one `SceneSounds` object.
 */
#include "scenes/SceneSounds.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A resource root of its own in a temporary folder; no sound device is open, so a readable
// file is a sound.
class SceneSoundsTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tintwave-sounds-XXXXXX").string();
        // `mkdtemp` writes the unique name over the X's in place, so it needs the string's own
        // writable buffer.
        root = mkdtemp(pattern.data());
        std::filesystem::create_directories(root / "Sounds");
    }
    void TearDown() override {
        // With an error code passed in, a failed removal does not throw out of the teardown.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    void Write(const char* file) const { std::ofstream(root / "Sounds" / file) << "sound"; }

    std::filesystem::path root;
};

TEST_F(SceneSoundsTest, ASoundIsReadOnceARunAndAMissingOneIsLookedForAgain) {
    SceneSounds sounds(root);
    Write("pop.wav");
    ASSERT_TRUE(sounds.Get("Sounds/pop"));
    // With the file gone, a second success can only come from the clip kept by the first call.
    std::filesystem::remove(root / "Sounds" / "pop.wav");
    const auto again = sounds.Get("Sounds/pop");
    ASSERT_TRUE(again) << "the later builds share the first one's clip: " << again.Error();
    EXPECT_EQ(again.Value().name(), "Sounds/pop");

    const auto missing = sounds.Get("Sounds/chime");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.Error().find("Sounds/chime"), std::string::npos) << missing.Error();
    Write("chime.ogg");
    EXPECT_TRUE(sounds.Get("Sounds/chime")) << "a sound that was missing is looked for again";
}

}  // namespace
