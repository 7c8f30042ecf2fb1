/*
 * Drives a video player with shipped clips on a manual game clock and checks what reaches its
 * texture, its sound channel and the error log. A test sets a clip or URL, calls Play and then
 * runs frames; the picture advances with the game time those frames add, while a worker thread
 * prepares it in real time. Waits therefore poll with FramesUntil instead of counting a fixed
 * number of frames. The fixture wires one player to one texture and one audio source, which the
 * checks read back directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "VideoTestSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"

namespace engine::Testing {
namespace {

constexpr const char* kCelebration = "TockCelebrations/Brindle_Tock_Celebration_03.webm";
constexpr const char* kIntro = "TockIntros/Brindle_Tock_Generic_Intro_010b.webM";

class VideoPlayerTest : public VideoTest {
protected:
    void SetUp() override {
        VideoTest::SetUp();
        GameObject* object = GameObject::Create("video");
        player = object->AddComponent<VideoPlayer>();
        source = object->AddComponent<AudioSource>();
        // Off, so that a frame run before Play, as in the timing test below, does not start the
        // video by itself.
        player->playOnAwake = false;
        player->targetTexture = texture;
        player->SetTargetAudioSource(0, source);
    }

    VideoClip Shipped(const std::string& file) {
        // Load takes the path without extension under which AddShipped has just registered the
        // bytes, so the clip comes through the resources as it would in the game.
        std::optional<VideoClip> clip = VideoClip::Load(AddShipped(file));
        EXPECT_TRUE(clip) << file;
        return *clip;
    }

    // A copy, not a view: tests keep it as a snapshot and compare it with the texture after later
    // frames.
    std::vector<std::uint8_t> Texels() const {
        return {texture->pixels().begin(), texture->pixels().end()};
    }

    std::shared_ptr<Texture2D> texture = std::make_shared<Texture2D>(320, 320, TextureSettings{});
    VideoPlayer* player = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(VideoPlayerTest, TheFirstFrameIsInTheTextureWhenPlayReturns) {
    const VideoClip clip = Shipped(kCelebration);
    player->SetClip(clip);
    EXPECT_DOUBLE_EQ(player->length(), clip.length());
    // Setting the clip alone must draw nothing: the new texture is still a single colour, which
    // gives the count after Play its meaning.
    ASSERT_EQ(DistinctColours(Texels()), 1u);

    player->Play();

    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->frame(), 0);
    // No frame has run since Play, so the picture must have been written inside Play itself.
    EXPECT_GT(DistinctColours(Texels()), 1000u);
}

TEST_F(VideoPlayerTest, EachFrameIsShownOnceGameTimeSincePlayHasReachedIt) {
    player->SetClip(Shipped(kCelebration));
    Frame(3.0);  // game time before Play does not count
    player->Play();
    const std::vector<std::uint8_t> first = Texels();

    // No game time passes: however long the worker has, the first frame stays.
    for (int i = 0; i < 30; ++i) {
        // Real time for the worker to get ahead, with no game time added: a player that showed
        // frames as soon as they were decoded would move on here.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frame(0);
    }
    EXPECT_EQ(player->frame(), 0);
    EXPECT_EQ(Texels(), first);

    // 0.5 s in: frame 12 (0.48 s) is due, frame 13 (0.52 s) is not.
    Frame(0.5);
    // Polls with frames of 0 s, so the clock stays at 0.5 s while the worker catches up. At 25
    // frames a second, 0.5 × 25 = 12.5, so frame 12 is the last one due.
    ASSERT_TRUE(FramesUntil([&] { return player->frame() == 12; }));
    for (int i = 0; i < 30; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frame(0);
    }
    // The further idle frames must not have let frame 13 through.
    EXPECT_EQ(player->frame(), 12);
    EXPECT_NE(Texels(), first);
    EXPECT_TRUE(player->isPlaying());
}

// Combines the player fixture with a file name as parameter, so each shipped video becomes a test
// of its own.
class ShippedVideoPlays : public VideoPlayerTest,
                          public ::testing::WithParamInterface<std::string> {};

TEST_P(ShippedVideoPlays, ToItsLastFrameWithItsSoundThenStops) {
    const VideoClip clip = Shipped(GetParam());
    player->SetClip(clip);
    player->Play();
    ASSERT_EQ(device->Channels().size(), 1u);
    EXPECT_TRUE(source->isPlaying());

    double played = 0;
    ASSERT_TRUE(FramesUntil(
        [&] {
            // Read at each check, so when the wait ends it holds the game time at which the player
            // was first seen stopped.
            played = Time::time();
            return !player->isPlaying();
        },
        1.0 / 60));

    // Frames count from 0, so a clip of 75 frames ends on frame 74. The player must keep that
    // number after it has stopped.
    EXPECT_EQ(player->frame(), clip.frameCount() - 1);
    EXPECT_GE(played, clip.length());
    // The message is evaluated only when the check fails, and then the list has an entry to index.
    EXPECT_TRUE(logger->errors.empty()) << logger->errors[0];
}

// The folders are listed when the tests are registered, so a video added there is covered without
// a change here. FileTestName replaces the slash and the dot, which test names may not contain.
INSTANTIATE_TEST_SUITE_P(Assets, ShippedVideoPlays, ::testing::ValuesIn(ShippedVideos()),
                         FileTestName);

TEST_F(VideoPlayerTest, TheSoundPlaysOnAChannelOfItsOwnAtTheSourcesVolume) {
    player->SetClip(Shipped(kIntro));
    source->SetVolume(0.4f);
    player->Play();

    ASSERT_EQ(device->Channels().size(), 1u);
    EXPECT_TRUE(device->Channels()[0].playing);
    EXPECT_FLOAT_EQ(device->Channels()[0].volume, 0.4f);
    // No frame runs between the change and the check: a new volume has to reach the playing
    // channel at once.
    source->SetVolume(0);
    EXPECT_FLOAT_EQ(device->Channels()[0].volume, 0.0f);

    player->Stop();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(device->Channels()[0].playing);
}

TEST_F(VideoPlayerTest, WithoutATargetSourceOrTextureThePictureStillPlays) {
    player->SetTargetAudioSource(0, nullptr);
    player->targetTexture = nullptr;
    player->SetClip(Shipped(kIntro));
    player->Play();

    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(device->Channels().empty());
    // With no sound and no texture the play must still reach its end by game time, here in steps
    // of 0.1 s.
    EXPECT_TRUE(FramesUntil([&] { return !player->isPlaying(); }, 0.1));
}

TEST_F(VideoPlayerTest, NothingToPlayPlaysNothingAndLogsNothing) {
    // Load gives an empty optional for a missing video, and SetClip has to accept it.
    player->SetClip(VideoClip::Load("TockIntros/missing"));
    player->Play();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->length(), 0);

    for (const char* url : {"/nonexistent/video.webm", "file:///nonexistent/video.webm"}) {
        player->SetUrl(url);
        player->Play();
        EXPECT_FALSE(player->isPlaying()) << url;
        EXPECT_EQ(player->length(), 0) << url;
    }
    EXPECT_TRUE(logger->errors.empty());
    EXPECT_TRUE(device->Channels().empty());
}

TEST_F(VideoPlayerTest, AUrlPlaysTheFileItNamesInPlaceOfTheClip) {
    player->SetClip(Shipped(kIntro));
    const std::string file = (kAssets / kCelebration).string();
    // The same file as a plain path and with the file scheme; both forms must work.
    for (const std::string& url : {file, "file://" + file}) {
        player->SetUrl(url);
        EXPECT_EQ(player->source(), VideoSource::Url);
        player->Play();
        EXPECT_TRUE(player->isPlaying()) << url;
        EXPECT_DOUBLE_EQ(player->length(), Shipped(kCelebration).length()) << url;
    }
    // The source set last wins: setting a clip after a URL switches back to the clip.
    player->SetClip(Shipped(kIntro));
    EXPECT_EQ(player->source(), VideoSource::VideoClip);
    EXPECT_DOUBLE_EQ(player->length(), Shipped(kIntro).length());
}

TEST_F(VideoPlayerTest, StoppingDisablingOrDeactivatingEndsThePlayAndKeepsTheFrame) {
    player->SetClip(Shipped(kIntro));
    const std::function<void()> ends[] = {
        [&] { player->Stop(); },
        [&] { player->SetEnabled(false); },
        [&] { player->gameObject().SetActive(false); },
    };
    for (const auto& end : ends) {
        // Undoes what the previous round's ending left behind, a disabled component or an inactive
        // object, since Play would otherwise do nothing.
        player->SetEnabled(true);
        player->gameObject().SetActive(true);
        player->Play();
        ASSERT_TRUE(player->isPlaying());
        const std::vector<std::uint8_t> shown = Texels();
        end();
        EXPECT_FALSE(player->isPlaying());
        EXPECT_FALSE(source->isPlaying());
        // A second of game time would bring up a later frame if the play were still running.
        Frame(1);
        EXPECT_EQ(Texels(), shown);
    }
    // An inactive player plays nothing.
    player->Play();
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(VideoPlayerTest, PlayOnAwakeStartsAtThePlayersFirstFrame) {
    for (const bool playOnAwake : {true, false}) {
        GameObject* object = GameObject::Create("awake");
        auto* awake = object->AddComponent<VideoPlayer>();
        // Set after the component was added, yet it counts, because the player does not start
        // before its first frame.
        awake->playOnAwake = playOnAwake;
        awake->SetClip(Shipped(kIntro));
        EXPECT_FALSE(awake->isPlaying());
        Frame(0);
        EXPECT_EQ(awake->isPlaying(), playOnAwake);
    }
}

TEST_F(VideoPlayerTest, BytesChangedInsideAVideoAreAtMostOneErrorAndTheGameGoesOn) {
    const std::string good = ReadBytes(kAssets / kCelebration);
    // Damage near the start, in the middle and near the end, so that it can strike at different
    // stages of loading or playing.
    for (const std::size_t at : {good.size() / 5, good.size() / 2, good.size() * 4 / 5}) {
        logger->errors.clear();
        std::string damaged = good;
        for (std::size_t i = at; i < at + 64; ++i) {
            // XOR with a nonzero value changes every byte it touches, so all 64 bytes differ from
            // the good file.
            damaged[i] = static_cast<char>(damaged[i] ^ 0x5A);
        }
        resources->AddVideo("TockCelebrations/changed", damaged);
        player->SetClip(VideoClip::Load("TockCelebrations/changed"));
        player->Play();
        // Whether the clip is refused on loading or fails while playing, the player must come to a
        // stop. If it never started, the wait ends without running a frame.
        ASSERT_TRUE(FramesUntil([&] { return !player->isPlaying(); }, 0.1)) << at;
        EXPECT_LE(logger->errors.size(), 1u) << at;
        for (const std::string& error : logger->errors) {
            EXPECT_NE(error.find("\"TockCelebrations/changed\""), std::string::npos) << error;
        }
    }
    // The same player must still be usable after the damaged clips.
    player->SetClip(Shipped(kIntro));
    player->Play();
    EXPECT_TRUE(player->isPlaying());
}

}  // namespace
}  // namespace engine::Testing
