/*
 * Checks the committed sound files against what the synthesiser makes now. For each name in
 * SoundNames() the .ogg file is read, decoded and compared with the fresh sound by its number of
 * samples, not by their values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "SoundSynthTestSupport.h"
#include "soundsynth/SoundSynth.h"

namespace soundsynth {
namespace {

// The committed sounds are what the program makes now; when this fails, run
// "soundsynth assets/Sounds" and commit the files.
const std::filesystem::path kSounds = std::filesystem::path(TINTWAVE_ASSETS_DIR) / "Sounds";
// 409,600 bytes. The test holds every sound to this limit, effects included.
constexpr std::uintmax_t kLargestMusicBytes = 400 * 1024;

TEST(ShippedSoundsTest, EverySoundIsShippedAndDecodesToItsSynthesisedLength) {
    for (std::string_view name : SoundNames()) {
        SCOPED_TRACE(std::string(name));
        const std::filesystem::path file = kSounds / (std::string(name) + ".ogg");
        // Nothing below makes sense without the file, so the test ends at the first one missing.
        ASSERT_TRUE(std::filesystem::is_regular_file(file)) << file;
        EXPECT_LE(std::filesystem::file_size(file), kLargestMusicBytes);
        std::ifstream stream(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
        const std::optional<Testing::Decoded> decoded = Testing::DecodeOgg(bytes);
        ASSERT_TRUE(decoded) << "not an Ogg Vorbis file";
        EXPECT_EQ(decoded->channels, 1);
        EXPECT_EQ(decoded->rate, kSampleRate);
        EXPECT_EQ(decoded->samples.size(), Testing::Made(name).samples.size());
        // Lossy coding can push a peak above the one that was encoded, so the decoded samples are
        // measured.
        EXPECT_LT(Testing::Peak(decoded->samples), 1.0f) << "clips after decoding";
    }
}

}  // namespace
}  // namespace soundsynth
