/*
 * Checks the decoder directly, without a player or a game clock, and then how loading a clip
 * reports bad files. For each shipped video, separate readers over the same shared bytes scan the
 * totals, decode the frames and decode the sound, and the results are checked against each other.
 * Further tests cover scaling and row order, a buffer of the wrong size, and files that are
 * damaged or missing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "VideoTestSupport.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoReader.h"

namespace engine::Testing {
namespace {

constexpr int kSize = 320;
constexpr double kFramesPerSecond = 25;

// Texels of the mascot's orange body: no backdrop of the videos has this colour.
int MascotTexels(std::span<const std::uint8_t> rgba) {
    int count = 0;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        // The bytes are promoted to int, so a difference may be negative without wrapping. For
        // example (240, 140, 40) counts with differences of 100 and 100, while any grey gives 0
        // and does not.
        if (rgba[i] - rgba[i + 1] > 60 && rgba[i + 1] - rgba[i + 2] > 60) {
            ++count;
        }
    }
    return count;
}

class ShippedVideoTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedVideoTest, DecodesEveryFrameAtItsSizeAndItsSound) {
    // Shared ownership lets the three readers below use one copy of the file. Each starts afresh,
    // so no pass depends on how far another has read.
    const auto bytes = std::make_shared<const std::string>(ReadBytes(kAssets / GetParam()));
    LoadResult<std::unique_ptr<VideoReader>> scanner = VideoReader::Open(bytes);
    ASSERT_TRUE(scanner) << scanner.Error();
    const LoadResult<VideoReader::Summary> scanned = scanner.Value()->Scan();
    ASSERT_TRUE(scanned) << scanned.Error();
    const VideoReader::Summary& summary = scanned.Value();
    EXPECT_EQ(summary.width, kSize);
    EXPECT_EQ(summary.height, kSize);
    EXPECT_TRUE(summary.hasSound);
    EXPECT_GE(summary.length, 2.0);
    EXPECT_LE(summary.length, 4.0);
    // One frame of tolerance: a length of 3 s allows 74 to 76 frames.
    EXPECT_NEAR(summary.frameCount, summary.length * kFramesPerSecond, 1.0);

    LoadResult<std::unique_ptr<VideoReader>> reader = VideoReader::Open(bytes);
    ASSERT_TRUE(reader) << reader.Error();
    std::vector<std::uint8_t> rgba(kSize * kSize * 4);
    double time = 0;
    // Below any valid time, so that the first frame at 0 passes the check for rising times.
    double previous = -1;
    std::string error;
    int frames = 0;
    // NextFrame returns false both at the end and on failure; the empty error checked after the
    // loop tells the two apart.
    while (reader.Value()->NextFrame(rgba, kSize, kSize, time, error)) {
        if (frames == 0) {
            EXPECT_EQ(time, 0);
            EXPECT_GT(MascotTexels(rgba), 1000) << "the mascot is not in the first frame";
            EXPECT_GT(DistinctColours(rgba), 1000u);
        }
        EXPECT_GT(time, previous);
        previous = time;
        ++frames;
    }
    EXPECT_EQ(error, "");
    EXPECT_EQ(frames, summary.frameCount);
    // The last frame starts before the video ends, because it has to be shown for a while itself.
    EXPECT_LT(previous, summary.length);

    LoadResult<std::unique_ptr<VideoReader>> listener = VideoReader::Open(bytes);
    ASSERT_TRUE(listener) << listener.Error();
    const LoadResult<std::vector<std::int16_t>> sound = listener.Value()->DecodeSound();
    ASSERT_TRUE(sound) << sound.Error();
    const std::vector<std::int16_t>& samples = sound.Value();
    // The samples of all channels lie in one list, so the count is divided by the channels and
    // then by the rate. The cast comes first to keep the fraction of a second.
    const double seconds =
        static_cast<double>(samples.size()) / VideoReader::kSoundChannels / VideoReader::kSoundRate;
    EXPECT_NEAR(seconds, summary.length, 0.1);
    double sum = 0;
    for (const std::int16_t sample : samples) {
        // Summed as double: two squares of -32768 already exceed a 32-bit int.
        sum += static_cast<double>(sample) * sample;
    }
    // Divided by 32768, full scale is 1, so the limit of 0.02 is a level of about 655 in sample
    // units.
    const double rms = std::sqrt(sum / static_cast<double>(samples.size())) / 32768;
    EXPECT_GT(rms, 0.02) << "the sound is silent";
}

INSTANTIATE_TEST_SUITE_P(Assets, ShippedVideoTest, ::testing::ValuesIn(ShippedVideos()),
                         FileTestName);

TEST(VideoReader, FramesAreScaledToTheSizeAskedForBottomRowFirst) {
    const auto bytes = std::make_shared<const std::string>(
        ReadBytes(kAssets / "TockCelebrations/Brindle_Tock_Celebration_01.webm"));
    LoadResult<std::unique_ptr<VideoReader>> full = VideoReader::Open(bytes);
    // Both readers start at the beginning, so the large and the small picture are the same first
    // frame and can be compared.
    LoadResult<std::unique_ptr<VideoReader>> half = VideoReader::Open(bytes);
    ASSERT_TRUE(full && half);
    std::vector<std::uint8_t> large(kSize * kSize * 4);
    // Evaluated from left to right this is 160 × 160 × 4 = 102400 bytes.
    std::vector<std::uint8_t> small(kSize / 2 * kSize / 2 * 4);
    double time = 0;
    std::string error;
    ASSERT_TRUE(full.Value()->NextFrame(large, kSize, kSize, time, error)) << error;
    ASSERT_TRUE(half.Value()->NextFrame(small, kSize / 2, kSize / 2, time, error)) << error;
    // Row 0 is the picture's bottom: the backdrop's light lower colour, below the sky's blue.
    const auto blueOver = [](const std::vector<std::uint8_t>& rgba, int width, int row) {
        // The third texel of the row, near the left edge and so in the backdrop. The result is its
        // blue minus its red.
        const std::size_t at = (static_cast<std::size_t>(row) * width + 2) * 4;
        return rgba[at + 2] - rgba[at];
    };
    EXPECT_GT(blueOver(large, kSize, kSize - 1), blueOver(large, kSize, 0));
    // The top row of the small picture must match the top row of the large one; the tolerance of 8
    // allows for the blending of texels in scaling.
    EXPECT_NEAR(blueOver(small, kSize / 2, kSize / 2 - 1), blueOver(large, kSize, kSize - 1), 8);

    // A frame of this size needs 320 × 320 × 4 = 409600 bytes, so a buffer of 10 must be refused
    // with an error and not written past its end.
    std::vector<std::uint8_t> wrong(10);
    EXPECT_FALSE(full.Value()->NextFrame(wrong, kSize, kSize, time, error));
    EXPECT_NE(error, "");
}

class DamagedVideoTest : public VideoTest {};

// The last two cases begin like a good video, so loading has to look beyond the header to refuse
// them.
TEST_F(DamagedVideoTest, AFileThatIsNotAWholeVideoIsOneErrorNamingIt) {
    const std::string good = ReadBytes(kAssets / "TockIntros/Brindle_Tock_Generic_Intro_01.webM");
    const struct {
        const char* damage;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"text", std::string(4000, 'x')},
        {"a picture", "\x89PNG\r\n\x1a\n" + std::string(200, '\0')},
        {"the header alone", good.substr(0, 300)},
        {"cut in half", good.substr(0, good.size() / 2)},
        {"its last packets missing", good.substr(0, good.size() - 3000)},
    };
    for (const auto& [damage, bytes] : cases) {
        // Cleared in each round so that the count below belongs to this case alone.
        logger->errors.clear();
        resources->AddVideo("TockIntros/damaged", bytes);
        EXPECT_FALSE(VideoClip::Load("TockIntros/damaged")) << damage;
        ASSERT_EQ(logger->errors.size(), 1u) << damage;
        // Searching backwards from position 0 can match only there, so this tests that the message
        // starts with the prefix.
        EXPECT_EQ(logger->errors[0].rfind("Video: cannot play \"TockIntros/damaged\": ", 0), 0u)
            << logger->errors[0];
    }
}

// Unlike a damaged file, an absent one is an ordinary answer: the caller gets an empty result and
// the log stays quiet.
TEST_F(DamagedVideoTest, AMissingVideoIsNothingAndLogsNothing) {
    EXPECT_FALSE(VideoClip::Load("TockIntros/Brindle_Tock_Generic_Intro_99"));
    EXPECT_TRUE(logger->errors.empty());
    EXPECT_TRUE(logger->warnings.empty());
}

}  // namespace
}  // namespace engine::Testing
