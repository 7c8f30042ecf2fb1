/*
 * Plays the mascot's celebration and intro videos in a small scene and checks the picture, sound,
 * canvas and log that result. Tests that need a surface build it through AddSurface, mostly by way
 * of AddCelebration or AddIntro, then advance the engine in steps of kFrame. The choice of video
 * is random, so a test that expects a certain file calls SeedChoosing just before the choice
 * falls: in PlayRandomVideo for a celebration, at the feedback player's initialisation for an
 * intro. The surfaces of one test share the fixture's texture, while player, source and canvas
 * point at the newest surface.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "VideoTestSupport.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Random.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/input/Input.h"
#include "engine/services/ResourcePaths.h"
#include "game/TockIntroVideo.h"
#include "game/VideoManager.h"
#include "game/VideoTrigger.h"
#include "game/WelcomeVideoFeedBack.h"
#include "game/model/Vars.h"

namespace {

using engine::Testing::kAssets;
using engine::Testing::PollFrames;

// The shipped videos last at least 2 s, so at this step one of them spans about 120 frames or
// more.
constexpr double kFrame = 1.0 / 60;

// Seeds the engine's random numbers so that its next Range(0, count) gives `index`.
void SeedChoosing(int index, int count) {
    // Tries seeds from 0 upwards until the first draw fits. An index outside 0 to count - 1 can
    // never be drawn, so the loop would not end.
    for (std::uint32_t seed = 0;; ++seed) {
        engine::Random::InitState(seed);
        if (engine::Random::Range(0, count) == index) {
            // The trial draw has moved the generator on, so the same seed is set again to leave
            // that draw to the code under test. Any other draw made in between would use it up.
            engine::Random::InitState(seed);
            return;
        }
    }
}

// Compares the raw bytes, alpha included, so opaque black does not pass. A texture without pixels
// would.
bool IsTransparentBlack(const engine::Texture2D& texture) {
    return std::all_of(texture.pixels().begin(), texture.pixels().end(),
                       [](std::uint8_t byte) { return byte == 0; });
}

// The mascot's video surfaces in a scene: every shipped video is a resource, sound plays on
// the silent device.
class MascotVideosTest : public GameTesting::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::AudioDevice::Install(device);
        for (const std::string& file : engine::Testing::ShippedVideos()) {
            // Resources are named without their extension:
            // "TockCelebrations/Brindle_Tock_Celebration_03.webm" is stored as
            // "TockCelebrations/Brindle_Tock_Celebration_03".
            resources->AddVideo(file.substr(0, file.rfind('.')),
                                engine::Testing::ReadBytes(kAssets / file));
        }
        Vars::SetSfxDisabled(false);
        Vars::SetSfxVolume(1);
    }
    void TearDown() override {
        GameTest::TearDown();
        // The silent device stays installed until the base teardown has run.
        engine::AudioDevice::Install(nullptr);
        engine::AudioMixer::Reset();
    }

    // An object with a video player into a 320 x 320 texture and an audio source, with the
    // surface T, and the canvas T shows it on.
    template <class T>
    T* AddSurface() {
        // The player, with its texture, and the audio source are on the object before the surface
        // joins them, so the surface finds both from the moment it is added.
        engine::GameObject* object = engine::GameObject::Create("Video");
        player = object->AddComponent<engine::VideoPlayer>();
        player->targetTexture = texture;
        source = object->AddComponent<engine::AudioSource>();
        T* surface = object->AddComponent<T>();
        canvas = engine::GameObject::Create("VideoCanvas");
        surface->videoCanvas = canvas;
        return surface;
    }

    // Runs one frame before it returns, so the surface is already live when the test asks for a
    // video.
    VideoManager* AddCelebration() {
        VideoManager* manager = AddSurface<VideoManager>();
        Frame(kFrame);
        return manager;
    }

    // The intro surface, and a feedback player whose one step plays its intro.
    WelcomeVideoFeedBack* AddIntro() {
        // No frame runs here, unlike in AddCelebration: the intro is chosen at initialisation, and
        // the caller has to seed that choice first.
        AddSurface<TockIntroVideo>();
        feedback = engine::GameObject::Create("Welcome")->AddComponent<engine::FeedbackPlayer>();
        auto& step = feedback->AddStep<WelcomeVideoFeedBack>();
        step.VideoPlayer = player;
        return &step;
    }

    // The condition may hold expectations of its own, which are then checked at each poll and not
    // just at the end.
    bool FramesUntil(const std::function<bool()>& done) {
        return PollFrames([&] { Frame(kFrame); }, done);
    }

    std::shared_ptr<engine::NullAudioDevice> device = std::make_shared<engine::NullAudioDevice>();
    std::shared_ptr<engine::Texture2D> texture =
        std::make_shared<engine::Texture2D>(320, 320, engine::TextureSettings{});
    // These four are null until a surface is added, feedback until AddIntro runs. A second surface
    // in the same test replaces them, so checks made after it concern the newer one.
    engine::VideoPlayer* player = nullptr;
    engine::AudioSource* source = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::FeedbackPlayer* feedback = nullptr;
};

TEST_F(MascotVideosTest, EveryVideoTheGameNamesIsShippedAndLoads) {
    // Both objects are made outside a scene, just to read the lists of names they start with.
    const VideoManager celebrations;
    const WelcomeVideoFeedBack intros;
    std::vector<std::string> paths;
    for (const std::string& name : celebrations.videoNames) {
        paths.push_back(std::string(VideoManager::kFolder) + "/" + name);
    }
    for (const std::string& name : intros.videoNames) {
        paths.push_back(std::string(WelcomeVideoFeedBack::kFolder) + "/" + name);
    }
    std::vector<std::string> shipped = engine::Testing::ShippedVideos();
    std::vector<std::string> named = paths;
    std::sort(named.begin(), named.end());
    // Comparing whole sorted lists catches a name without a file, a file that no list names and a
    // name listed twice. It relies on ShippedVideos returning its files in sorted order.
    EXPECT_EQ(named, shipped);
    for (const std::string& path : paths) {
        const std::optional<engine::VideoClip> clip =
            engine::VideoClip::Load(path.substr(0, path.rfind('.')));
        ASSERT_TRUE(clip) << path;
        EXPECT_GE(clip->length(), 2) << path;
        EXPECT_LE(clip->length(), 4) << path;
    }
    EXPECT_TRUE(console->Lines().empty());
}

TEST_F(MascotVideosTest, VideosAreFoundWhereEachPlatformKeepsThem) {
    VideoManager* manager = AddCelebration();
    // Index 2 of the five celebrations counts from 0, so it is the one numbered 03.
    SeedChoosing(2, 5);
    manager->PlayRandomVideo();
    ASSERT_TRUE(player->clip());
    EXPECT_EQ(player->source(), engine::VideoSource::VideoClip);
    EXPECT_EQ(player->clip()->name(), "TockCelebrations/Brindle_Tock_Celebration_03");
    EXPECT_TRUE(player->isPlaying());

    // The same index is drawn again on the web platform, so the file stays the same and just the
    // way it is reached changes, from a loaded clip to a URL with its extension.
    application->platform = engine::RuntimePlatform::Web;
    SeedChoosing(2, 5);
    manager->PlayRandomVideo();
    EXPECT_EQ(player->source(), engine::VideoSource::Url);
    EXPECT_EQ(player->url(), engine::ResourcePaths::BesideExecutable().string() +
                                 "/TockCelebrations/Brindle_Tock_Celebration_03.webm");
    EXPECT_TRUE(player->isPlaying()) << "the file is beside the program";

    // The platform is still Web here, yet the intro is expected as a clip from the resources, not
    // as a URL.
    WelcomeVideoFeedBack* intro = AddIntro();
    // The index is a place in the list, not the number in the file name: place 9 of 14 holds 010b.
    SeedChoosing(9, 14);
    feedback->Initialization();
    ASSERT_TRUE(intro->clip);
    EXPECT_EQ(intro->clip->name(), "TockIntros/Brindle_Tock_Generic_Intro_010b");
    ASSERT_TRUE(player->clip());
    EXPECT_EQ(player->clip()->name(), "TockIntros/Brindle_Tock_Generic_Intro_010b");
}

TEST_F(MascotVideosTest, TheCanvasIsActiveExactlyWhileAVideoPlays) {
    const std::vector<std::function<void()>> surfaces = {
        [this] { AddCelebration()->PlayRandomVideo(); },
        [this] {
            AddIntro();
            Frame(kFrame);
            feedback->Play();
        },
    };
    for (const auto& playOne : surfaces) {
        playOne();
        EXPECT_TRUE(player->isPlaying());
        // Starting a video does not touch the canvas at once; the surface switches it on in the
        // next frame.
        EXPECT_FALSE(canvas->activeSelf());
        Frame(kFrame);
        EXPECT_TRUE(canvas->activeSelf()) << "in the first frame the player reports playing";
        int framesShown = 0;
        // The polling condition compares canvas and player at each step, so a canvas that lags
        // behind the end of the video by a frame fails here.
        ASSERT_TRUE(FramesUntil([&] {
            EXPECT_EQ(canvas->activeSelf(), player->isPlaying());
            framesShown += canvas->activeSelf() ? 1 : 0;
            return !player->isPlaying();
        }));
        Frame(kFrame);
        EXPECT_FALSE(canvas->activeSelf()) << "the video has ended";
        // At 60 frames a second the shortest allowed video, 2 s, gives about 120 frames. The bound
        // of 100 leaves some room and still rules out a canvas that merely flickers.
        EXPECT_GT(framesShown, 100);
    }
    EXPECT_TRUE(console->Lines().empty());
}

TEST_F(MascotVideosTest, TheSoundFollowsTheEffectsSettingsFrameByFrame) {
    VideoManager* manager = AddCelebration();
    // Switched off before a video plays, its sound is silent from its first sample.
    Vars::SetSfxDisabled(true);
    // This frame lets the surface take over the setting before the sound starts.
    Frame(kFrame);
    manager->PlayRandomVideo();
    ASSERT_EQ(device->Channels().size(), 1u);
    EXPECT_FLOAT_EQ(device->Channels()[0].volume, 0.0f);

    const struct {
        bool disabled;
        float volume;
        float heard;
    } cases[] = {{false, 0.4f, 0.4f}, {true, 0.4f, 0.0f}, {false, 1.0f, 1.0f}, {false, 0.0f, 0.0f}};
    // The volume heard is the setting itself, or 0 while effects are disabled: 0.4 gives 0.4 when
    // enabled and 0 when disabled.
    for (const auto& [disabled, volume, heard] : cases) {
        Vars::SetSfxDisabled(disabled);
        Vars::SetSfxVolume(volume);
        Frame(kFrame);
        ASSERT_TRUE(player->isPlaying());
        EXPECT_FLOAT_EQ(source->volume(), heard) << disabled << " " << volume;
        ASSERT_EQ(device->Channels().size(), 1u);
        // Silence is a volume of 0 on a channel that keeps playing, so the sound is still in step
        // with the picture when it is switched on again.
        EXPECT_TRUE(device->Channels()[0].playing);
        EXPECT_FLOAT_EQ(device->Channels()[0].volume, heard) << disabled << " " << volume;
    }
}

TEST_F(MascotVideosTest, DisablingASurfaceClearsItsTextureToTransparentBlack) {
    const std::vector<std::function<engine::Behaviour*()>> surfaces = {
        [this] {
            VideoManager* manager = AddCelebration();
            manager->PlayRandomVideo();
            return manager;
        },
        [this] {
            AddIntro();
            feedback->Play();
            return player->gameObject().GetComponent<TockIntroVideo>();
        },
    };
    for (const auto& playOne : surfaces) {
        engine::Behaviour* surface = playOne();
        Frame(kFrame);
        // Without a picture in the texture the check after disabling would prove nothing.
        ASSERT_FALSE(IsTransparentBlack(*texture));
        surface->SetEnabled(false);
        // No frame runs in between, so it is the disabling itself that clears the texture.
        EXPECT_TRUE(IsTransparentBlack(*texture));
    }
}

TEST_F(MascotVideosTest, ClearingWithoutATargetTextureDoesNothing) {
    VideoManager* manager = AddCelebration();
    manager->PlayRandomVideo();
    player->targetTexture = nullptr;
    // Clear is tried directly and then through disabling, which clears as well. Both have to cope
    // with a player that has no target, and neither stops the video.
    manager->Clear();
    manager->SetEnabled(false);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_FALSE(IsTransparentBlack(*texture)) << "the texture the player had is not touched";
}

TEST_F(MascotVideosTest, TheIntroLastsAsLongAsTheVideoItChoseOncePerInitialisation) {
    WelcomeVideoFeedBack* intro = AddIntro();
    SeedChoosing(3, 14);
    Frame(kFrame);  // the feedback player initialises before its first frame
    ASSERT_TRUE(intro->clip);
    EXPECT_EQ(intro->clip->name(), "TockIntros/Brindle_Tock_Generic_Intro_04");
    EXPECT_FLOAT_EQ(intro->FeedbackDuration(), static_cast<float>(intro->clip->length()));

    // Seeding a different index exposes a second choice: if Play drew again it would take entry 5
    // instead of entry 3.
    SeedChoosing(5, 14);
    feedback->Play();
    EXPECT_EQ(player->clip()->name(), "TockIntros/Brindle_Tock_Generic_Intro_04")
        << "a play chooses nothing";
    ASSERT_TRUE(FramesUntil([&] { return !feedback->IsPlaying(); }));
    EXPECT_FALSE(player->isPlaying()) << "the feedback ends with the video";
}

TEST_F(MascotVideosTest, AMissingIntroLastsNothingAndLogsNothing) {
    // The empty resources have to be in place before Initialization, because that is when the
    // intro looks for its clip.
    resources = std::make_shared<engine::MemoryResources>();
    engine::Services::SetResources(resources);
    WelcomeVideoFeedBack* intro = AddIntro();
    feedback->Initialization();
    EXPECT_FALSE(intro->clip);
    EXPECT_EQ(intro->FeedbackDuration(), 0);
    feedback->Play();
    EXPECT_FALSE(player->isPlaying());
    Frame(kFrame);
    EXPECT_FALSE(canvas->activeSelf());
    EXPECT_TRUE(console->Lines().empty());
}

TEST_F(MascotVideosTest, ADamagedCelebrationIsOneErrorAndTheNextOnePlays) {
    const std::string good =
        engine::Testing::ReadBytes(kAssets / "TockCelebrations/Brindle_Tock_Celebration_02.webm");
    // Stored under the name SetUp already used, so the half file stands in for the whole one.
    resources->AddVideo("TockCelebrations/Brindle_Tock_Celebration_02",
                        good.substr(0, good.size() / 2));
    VideoManager* manager = AddCelebration();
    SeedChoosing(1, 5);
    manager->PlayRandomVideo();
    EXPECT_FALSE(player->isPlaying());
    Frame(kFrame);
    EXPECT_FALSE(canvas->activeSelf());
    ASSERT_EQ(console->Lines().size(), 1u);
    EXPECT_EQ(console->Lines()[0].level, engine::LogLevel::Error);
    EXPECT_NE(console->Lines()[0].message.find("\"TockCelebrations/Brindle_Tock_Celebration_02\""),
              std::string::npos);

    // Index 0 is an undamaged video. The log must stay at one line, so the earlier failure is
    // neither repeated nor in the way of the next play.
    SeedChoosing(0, 5);
    manager->PlayRandomVideo();
    Frame(kFrame);
    EXPECT_TRUE(canvas->activeSelf());
    EXPECT_EQ(console->Lines().size(), 1u);
}

TEST_F(MascotVideosTest, TheSpaceKeyPlaysACelebration) {
    VideoManager* manager = AddCelebration();
    auto* trigger = engine::GameObject::Create("Trigger")->AddComponent<VideoTrigger>();
    trigger->videoManager = manager;
    Frame(kFrame);
    EXPECT_FALSE(player->isPlaying());

    engine::Input::Push(engine::InputEvent::KeyDown(engine::KeyCode::Space));
    Frame(kFrame);
    EXPECT_TRUE(player->isPlaying());
    // The key press, the start of the video and the canvas all fall into one frame here, whereas a
    // direct call to PlayRandomVideo shows the canvas a frame later.
    EXPECT_TRUE(canvas->activeSelf());
}

}  // namespace
