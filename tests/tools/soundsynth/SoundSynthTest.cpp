#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "SoundSynthTestSupport.h"
#include "soundsynth/SoundSynth.h"

namespace soundsynth {
namespace {

using Testing::DecodeOgg;
using Testing::Made;
using Testing::Peak;
using Testing::Rms;

struct Expected {
    const char* name;
    Kind kind;
    double minSeconds;
    double maxSeconds;
};

// What the game expects of each sound: effects short, music long enough not to tire (the
// second piece of each playlist shorter, for variety).
const Expected kExpected[] = {
    {"button", Kind::Effect, 0.04, 0.08},     {"buttonExit", Kind::Effect, 0.04, 0.1},
    {"buttonGame", Kind::Effect, 0.2, 0.4},   {"screenLiftAnim", Kind::Effect, 0.4, 0.6},
    {"gameStart", Kind::Effect, 0.5, 0.9},    {"spotOutline", Kind::Effect, 0.04, 0.1},
    {"win", Kind::Effect, 1.2, 1.8},          {"lose", Kind::Effect, 0.8, 1.2},
    {"music_home", Kind::Music, 24.0, 32.0},  {"music_game", Kind::Music, 24.0, 32.0},
    {"music_home2", Kind::Music, 16.0, 24.0}, {"music_game2", Kind::Music, 16.0, 24.0},
};

double Seconds(const Sound& sound) {
    return static_cast<double>(sound.samples.size()) / kSampleRate;
}

TEST(SoundSynthTest, EverySoundHasItsKindLengthLoudnessAndHeadroom) {
    ASSERT_EQ(SoundNames().size(), std::size(kExpected));
    for (const Expected& expected : kExpected) {
        SCOPED_TRACE(expected.name);
        ASSERT_NE(std::find(SoundNames().begin(), SoundNames().end(), expected.name),
                  SoundNames().end());
        const Sound& sound = Made(expected.name);
        EXPECT_EQ(sound.name, expected.name);
        EXPECT_EQ(sound.kind, expected.kind);
        EXPECT_GE(Seconds(sound), expected.minSeconds);
        EXPECT_LE(Seconds(sound), expected.maxSeconds);
        const double target = sound.kind == Kind::Music ? kMusicRms : kEffectRms;
        EXPECT_NEAR(Rms(sound.samples), target, target * 0.03);
        EXPECT_LE(Peak(sound.samples), kPeakCeiling);
    }
}

// A sound that starts or stops away from zero clicks, however smooth the rest is.
TEST(SoundSynthTest, EffectsStartAndEndAtSilence) {
    for (std::string_view name : SoundNames()) {
        const Sound& sound = Made(name);
        if (sound.kind != Kind::Effect) {
            continue;
        }
        SCOPED_TRACE(sound.name);
        EXPECT_LT(std::abs(sound.samples.front()), 1e-4f);
        EXPECT_LT(std::abs(sound.samples.back()), 1e-4f);
        // The fades are gradual: no step near either end is larger than the sound's loudness.
        const std::size_t edge = kSampleRate / 200;  // 5 ms
        for (std::size_t i = 1; i < edge; ++i) {
            EXPECT_LT(std::abs(sound.samples[i] - sound.samples[i - 1]), kEffectRms) << i;
            const std::size_t j = sound.samples.size() - i;
            EXPECT_LT(std::abs(sound.samples[j] - sound.samples[j - 1]), kEffectRms) << j;
        }
    }
}

// How sharply the waveform bends at sample i of a loop (its second difference, wrapping
// around). Tones bend gently from sample to sample; a waveform that does not continue bends
// by the whole size of its jump.
float Bend(const std::vector<float>& loop, std::size_t i) {
    const std::size_t size = loop.size();
    return std::abs(loop[(i + size - 1) % size] - 2.0f * loop[i] + loop[(i + 1) % size]);
}

// The end must flow into the start: the waveform bends no more at the seam than just around
// it, and the music is still playing there (a fade to silence would pass the first check
// but stutter every loop).
TEST(SoundSynthTest, MusicLoopsSeamlessly) {
    constexpr std::size_t kAround = kSampleRate / 100;  // 10 ms either side of the seam
    for (const char* name : {"music_home", "music_game", "music_home2", "music_game2"}) {
        SCOPED_TRACE(name);
        const std::vector<float>& samples = Made(name).samples;
        const std::size_t size = samples.size();
        float nearby = 0.0f;
        for (std::size_t i = 1; i < kAround; ++i) {
            nearby = std::max({nearby, Bend(samples, i), Bend(samples, size - 1 - i)});
        }
        EXPECT_LE(Bend(samples, 0), nearby);
        EXPECT_LE(Bend(samples, size - 1), nearby);

        const std::size_t second = kSampleRate;
        const std::vector<float> head(samples.begin(), samples.begin() + second);
        const std::vector<float> tail(samples.end() - second, samples.end());
        EXPECT_GT(Rms(head), kMusicRms * 0.3);
        EXPECT_GT(Rms(tail), kMusicRms * 0.3);
    }
}

TEST(SoundSynthTest, SynthesisAndEncodingAreDeterministic) {
    const Sound& first = Made("win");
    const Sound again = Make("win");
    EXPECT_EQ(again.samples, first.samples);
    const std::string bytes = EncodeOgg(first.samples, 7);
    EXPECT_EQ(EncodeOgg(again.samples, 7), bytes);
    EXPECT_NE(EncodeOgg(first.samples, 8), bytes) << "the serial number must reach the stream";
}

// The encoder keeps the exact length and the shape of the sound.
TEST(SoundSynthTest, EncodedSoundDecodesToTheSameSamples) {
    const Sound& sound = Made("gameStart");
    const std::optional<Testing::Decoded> decoded = DecodeOgg(EncodeOgg(sound.samples, 1));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->channels, 1);
    EXPECT_EQ(decoded->rate, kSampleRate);
    ASSERT_EQ(decoded->samples.size(), sound.samples.size());
    double error = 0.0;
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
        const double difference = decoded->samples[i] - sound.samples[i];
        error += difference * difference;
    }
    // Lossy, but the difference stays far below the sound itself (better than 20 dB).
    EXPECT_LT(std::sqrt(error / static_cast<double>(sound.samples.size())),
              Rms(sound.samples) * 0.1);
}

TEST(SoundSynthTest, UnknownNameIsAnError) {
    try {
        Make("fanfare");
        FAIL() << "made a sound that does not exist";
    } catch (const SoundSynthError& error) {
        EXPECT_NE(std::string(error.what()).find("fanfare"), std::string::npos);
    }
}

class WriteAllTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tintwave-sounds-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::filesystem::path folder;
};

TEST_F(WriteAllTest, WritesEverySoundAsAFile) {
    const std::filesystem::path out = folder / "new" / "Sounds";
    WriteAll(out);
    for (std::string_view name : SoundNames()) {
        SCOPED_TRACE(std::string(name));
        const std::filesystem::path file = out / (std::string(name) + ".ogg");
        ASSERT_TRUE(std::filesystem::is_regular_file(file));
        std::ifstream stream(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
        const std::optional<Testing::Decoded> decoded = DecodeOgg(bytes);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->samples.size(), Made(name).samples.size());
    }
}

TEST_F(WriteAllTest, AFolderThatCannotBeMadeIsAnErrorNamingIt) {
    const std::filesystem::path blocker = folder / "file";
    std::ofstream(blocker) << "not a folder";
    const std::filesystem::path out = blocker / "Sounds";
    try {
        WriteAll(out);
        FAIL() << "wrote into a path under a file";
    } catch (const SoundSynthError& error) {
        EXPECT_NE(std::string(error.what()).find(out.string()), std::string::npos) << error.what();
    }
}

// A sound that cannot be written is reported by its file and leaves no partial file behind.
TEST_F(WriteAllTest, AFileThatCannotBeWrittenIsAnErrorNamingIt) {
    const std::filesystem::path taken = folder / "button.ogg";
    std::filesystem::create_directories(taken / "inside");
    try {
        WriteAll(folder);
        FAIL() << "wrote over a folder";
    } catch (const SoundSynthError& error) {
        EXPECT_NE(std::string(error.what()).find(taken.string()), std::string::npos)
            << error.what();
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        EXPECT_NE(entry.path().extension(), ".part") << entry.path();
    }
}

}  // namespace
}  // namespace soundsynth
