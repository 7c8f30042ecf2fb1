/*
 * Drives an AudioController on the engine's silent device and reads the outcome back from its
 * AudioSource components, the device's channels, the console lines and the recorded analytics
 * calls. Each test hands a table of entries to MakeController, which returns a live controller
 * whose entries already have their sources, then calls the controller by sound name. The
 * controller instance, the stored music and sound flags, the data store and the mixer volumes are
 * process-wide, so the fixture clears what it can before and after a test, and a test that reads
 * such a value sets it first or relies on that clearing.
 */
#include "game/controllers/audio/AudioController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "AudioTestSupport.h"
#include "engine/analytics/Analytics.h"
#include "engine/analytics/TestAnalyticsClient.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/model/StoredVariable.h"
#include "game/model/Vars.h"
#include "skeinworks/client/data/DataStore.h"

namespace {

using engine::AudioSource;

// A controller over a table of the tone clip, made the way a scene makes it (the table is
// set before the component is created), playing on the engine's silent device.
class AudioControllerTest : public engine::Testing::AudioTest {
protected:
    // The base set-up comes first, because the steps below build on what it prepares. A fatal
    // assertion in SetUp makes GoogleTest skip the test body, so a test never runs with an empty
    // tone.
    void SetUp() override {
        AudioTest::SetUp();
        engine::Analytics::SetClient(client);
        Skein::DataStore::Instance().Clear();
        tone = LoadTone();
        ASSERT_TRUE(tone);
    }
    // GoogleTest runs this after a failed test too. Vars::audioSource is a global that Fade fills;
    // without the reset, the entry named by one test would still be there for the next. The base
    // is torn down last, the reverse of SetUp.
    void TearDown() override {
        engine::Analytics::Reset();
        StoredVariable::ForgetAllForTests();
        Skein::DataStore::Instance().Clear();
        Vars::audioSource.reset();
        AudioTest::TearDown();
    }

    // Builds an entry around the shared tone. The source stays empty on purpose: the controller
    // fills it in when it is created, and the tests find it there afterwards. Pitch is not a
    // parameter, so a test that needs one sets it on the returned entry.
    SoundClip Entry(std::string name, float volume = 1.0f) const {
        return SoundClip{.name = std::move(name), .clip = tone, .volume = volume, .source = {}};
    }

    // Both fields are assigned between BeginConstruction and EndConstruction, so the controller
    // finds its table and folder filled when it is created. Assigned after EndConstruction they
    // would come too late for the sources and clips made at that point. The pointer is borrowed:
    // it is dead once the object is destroyed.
    AudioController* MakeController(std::vector<SoundClip> sounds, std::string clipFolder = "") {
        engine::World& world = engine::World::Instance();
        world.BeginConstruction();
        auto* controller = engine::GameObject::Create("Audio")->AddComponent<AudioController>();
        controller->sounds = std::move(sounds);
        controller->clipFolder = std::move(clipFolder);
        world.EndConstruction();
        return controller;
    }

    // The messages at warning level only, oldest first. Errors, such as the one for a clip that
    // can't be loaded, and plain information lines are left out, so a test can compare the whole
    // list and so notice a warning too many.
    std::vector<std::string> Warnings() const {
        std::vector<std::string> lines;
        for (const auto& line : console->Lines()) {
            if (line.level == engine::LogLevel::Warning) {
                lines.push_back(line.message);
            }
        }
        return lines;
    }

    std::optional<engine::AudioClip> tone;
    // Shared with Analytics, so the fixture can still read the recorded calls while the controller
    // reports through the same object.
    std::shared_ptr<engine::TestAnalyticsClient> client =
        std::make_shared<engine::TestAnalyticsClient>();
};

// Sources are compared by position: entry 0 belongs to the first AudioSource on the object, entry
// 1 to the second. The music source is no extra component but the one of the first entry here,
// which is why two entries give exactly two sources. Creating the controller starts no sound.
TEST_F(AudioControllerTest, EachEntryGetsASourceOnTheEffectsGroupAtItsOwnVolume) {
    AudioController* controller = MakeController({Entry("music_home", 0.4f), Entry("win", 0.3f)});

    EXPECT_EQ(AudioController::Instance, controller);
    const auto sources = controller->gameObject().GetComponents<AudioSource>();
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(controller->sounds[0].source, sources[0]);
    EXPECT_EQ(controller->sounds[1].source, sources[1]);
    EXPECT_EQ(controller->musicSource, sources[0]);
    EXPECT_FLOAT_EQ(sources[0]->volume(), 0.4f);
    EXPECT_FLOAT_EQ(sources[1]->volume(), 0.3f);
    EXPECT_EQ(sources[1]->outputAudioMixerGroup, engine::AudioMixer::kEffectsGroup);
    EXPECT_FALSE(sources[1]->isPlaying());
}

// Each entry's pitch reaches its source, and so the device; one that is no finite number
// above 0 plays at 1 and is reported with the entry's name.
TEST_F(AudioControllerTest, EachEntryPlaysAtItsPitchAndAnUnplayableOneAt1) {
    // One entry to play: the pitch it is given, the pitch its channel must show, and the warning
    // it must cause, null where the pitch is taken as it is.
    struct Case {
        const char* name;
        float pitch;
        float played;
        const char* warning;
    };
    const std::vector<Case> cases = {
        {"up", 2.0f, 2.0f, nullptr},
        {"zero", 0.0f, 1.0f,
         "Sound: zero has pitch 0, which is not a number above 0; it plays at pitch 1"},
        {"down", -0.5f, 1.0f,
         "Sound: down has pitch -0.5, which is not a number above 0; it plays at pitch 1"},
        {"nan", std::nanf(""), 1.0f,
         "Sound: nan has pitch nan, which is not a number above 0; it plays at pitch 1"},
    };
    std::vector<SoundClip> sounds;
    for (const Case& test : cases) {
        sounds.push_back(Entry(test.name));
        sounds.back().pitch = test.pitch;
    }
    AudioController* controller = MakeController(sounds);
    std::vector<std::string> warnings;
    // No sound is stopped in this loop, so each Play takes a new channel at the end of the list
    // and back() is the one just started. The expected warnings are gathered in table order, here
    // three for four entries. The comparison afterwards covers the whole list, so a pitch reported
    // twice would fail it.
    for (const Case& test : cases) {
        if (test.warning) {
            warnings.emplace_back(test.warning);
        }
        controller->Play(test.name, 0);
        EXPECT_EQ(device->Channels().back().pitch, test.played) << test.name;
    }
    EXPECT_EQ(Warnings(), warnings);
}

// Three entries, three outcomes: win is found in the folder, no_such_sound is not, and button
// brings its clip along. The folder string carries its own slash, so the error quotes the path as
// "Sounds/no_such_sound". The failed load gives one error and leaves that clip empty, and the
// other entries stay usable.
TEST_F(AudioControllerTest, EntriesWithoutAClipLoadTheirsFromTheFolderWhenCreated) {
    SoundClip unloaded = Entry("win");
    unloaded.clip.reset();
    SoundClip missing = Entry("no_such_sound");
    missing.clip.reset();
    AudioController* controller = MakeController({unloaded, missing, Entry("button")}, "Sounds/");

    EXPECT_TRUE(controller->sounds[0].clip);
    EXPECT_FALSE(controller->sounds[1].clip);
    EXPECT_EQ(controller->sounds[2].clip->name(), "tone") << "a clip already set is kept";
    ASSERT_EQ(console->Count(engine::LogLevel::Error), 1);
    EXPECT_NE(console->Lines().back().message.find("\"Sounds/no_such_sound\""), std::string::npos)
        << console->Lines().back().message;
    controller->Play("win", 0);
    EXPECT_TRUE(controller->sounds[0].source->isPlaying());
}

// Two entries share the name win to show that the search stops at the first. Play also overrides
// the volume of the table: the entry is made with 0.3 and its source stands at 1 afterwards.
TEST_F(AudioControllerTest, PlayFindsTheFirstEntryOfTheExactNameAtFullVolume) {
    AudioController* controller =
        MakeController({Entry("win", 0.3f), Entry("win"), Entry("button", 0.3f)});
    AudioSource* firstWin = controller->sounds[0].source.get();
    AudioSource* secondWin = controller->sounds[1].source.get();

    controller->Play("win", 0);
    EXPECT_TRUE(firstWin->isPlaying());
    EXPECT_FALSE(secondWin->isPlaying());
    EXPECT_FLOAT_EQ(firstWin->volume(), 1.0f);
    EXPECT_FALSE(firstWin->loop);
    // The result is a flag, not a table position: win is entry 0 and yet answers 1 while it plays,
    // then 0 once stopped.
    EXPECT_EQ(controller->GetCurrentPlayingIndex("win"), 1);

    // Looping is switched on by 1 only, and never off again.
    controller->Play("button", 1);
    controller->Play("button", 2);
    EXPECT_TRUE(controller->sounds[2].source->loop);

    controller->Stop("win");
    EXPECT_FALSE(firstWin->isPlaying());
    EXPECT_EQ(controller->GetCurrentPlayingIndex("win"), 0);
    EXPECT_TRUE(Warnings().empty());
}

// Names are matched with their case, so "Win" does not find "win". Play and Stop warn about an
// unknown name; GetCurrentPlayingIndex answers 0 without a warning, which is why three calls leave
// two warnings. Its own line, "audio return 0", is then the last on the console.
TEST_F(AudioControllerTest, AMissingSoundIsReportedAndIgnored) {
    AudioController* controller = MakeController({Entry("win")});
    controller->Play("Win", 0);
    controller->Stop("lose");
    EXPECT_EQ(controller->GetCurrentPlayingIndex("lose"), 0);
    EXPECT_EQ(Warnings(),
              (std::vector<std::string>{"Sound: Win not found!", "Sound: lose not found!"}));
    EXPECT_FALSE(controller->sounds[0].source->isPlaying());
    EXPECT_EQ(console->Lines().back().message, "audio return 0");

    // A source destroyed under the controller counts as missing.
    engine::World::Instance().DestroyImmediate(controller->sounds[0].source.get());
    controller->Play("win", 0);
    EXPECT_EQ(Warnings().back(), "Sound: win not found!");
}

// What the sound device is asked, on the silent one: each sound on a channel of its own at
// its volume times the effects group's, the music volume setter reaching the playing music,
// and a switch of music reusing the channel the first piece let go.
TEST_F(AudioControllerTest, PlaysSwitchesAndSetsVolumesOnTheDevice) {
    AudioController* controller =
        MakeController({Entry("music_home", 0.4f), Entry("music_game", 0.4f), Entry("win", 0.3f)});
    // Set before anything plays, so the channels must start at 1 x 0.5 = 0.5. Had Play kept the
    // volume of the table, music_home would show 0.4 x 0.5 = 0.2 instead.
    engine::AudioMixer::SetVolume(engine::AudioMixer::kEffectsGroup, 0.5f);

    controller->Play("music_home", 1);
    controller->Play("win", 0);
    // A reference to the device's own list, so the checks below see each later change without
    // asking again.
    const auto& channels = device->Channels();
    ASSERT_EQ(channels.size(), 2u);
    EXPECT_TRUE(channels[0].playing && channels[0].loop);
    EXPECT_TRUE(channels[1].playing && !channels[1].loop);
    EXPECT_FLOAT_EQ(channels[0].volume, 0.5f) << "Play sets full volume, times the group's";
    EXPECT_FLOAT_EQ(channels[1].volume, 0.5f);

    // The setter takes a percentage: 50 puts the music source at 0.5, and with the group at 0.5
    // the channel plays at 0.25. Raising the group to 1 afterwards gives 0.5 for the music and 1
    // for the effect, so a group change also reaches sounds that are already playing.
    controller->SetMusicVolume(50);
    EXPECT_FLOAT_EQ(channels[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(channels[1].volume, 0.5f) << "the effects keep theirs";
    engine::AudioMixer::SetVolume(engine::AudioMixer::kEffectsGroup, 1.0f);
    EXPECT_FLOAT_EQ(channels[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(channels[1].volume, 1.0f);

    controller->Stop("music_home");
    controller->Play("music_game", 1);
    ASSERT_EQ(channels.size(), 2u) << "the channel music_home let go plays music_game";
    EXPECT_TRUE(channels[0].playing && channels[0].loop);
    EXPECT_EQ(controller->GetCurrentPlayingIndex("music_home"), 0);
    EXPECT_EQ(controller->GetCurrentPlayingIndex("music_game"), 1);
    EXPECT_EQ(controller->GetCurrentPlayingIndex("win"), 1);
}

// The table is empty, so the switches work without any sound. The reported value tells whether the
// kind is now disabled: MusicOff sends True and MusicOn sends False. A second MusicOff changes no
// flag but is still reported, hence five events for five calls.
TEST_F(AudioControllerTest, SwitchesWriteTheFlagsAndReportEveryCall) {
    AudioController* controller = MakeController({});
    controller->MusicOff();
    controller->MusicOff();
    controller->SfxOff();
    controller->SfxOn();
    controller->MusicOn();

    EXPECT_FALSE(Vars::MusicDisabled());
    EXPECT_FALSE(Vars::SfxDisabled());
    const std::string event = "LogEvent toggle_sound ";
    EXPECT_EQ(client->Calls(), (std::vector<std::string>{
                                   event + "[type:text=music, value:text=True]",
                                   event + "[type:text=music, value:text=True]",
                                   event + "[type:text=sfx, value:text=True]",
                                   event + "[type:text=sfx, value:text=False]",
                                   event + "[type:text=music, value:text=False]",
                               }));
}

TEST_F(AudioControllerTest, MusicVolumeSetters) {
    AudioController* controller = MakeController({Entry("music_home", 0.8f), Entry("win")});

    // This setter takes a fraction and only stores it: the source keeps the 0.8 it was made with.
    // SetMusicVolume below takes a percentage and changes both the stored value and the source.
    controller->ChangeMusicVolume(0.25f);
    EXPECT_FLOAT_EQ(Vars::MusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(controller->musicSource->volume(), 0.8f);

    controller->Fade("win");
    ASSERT_TRUE(Vars::audioSource);
    EXPECT_EQ(Vars::audioSource->name, "win");
    controller->SetMusicVolume(50);
    EXPECT_FLOAT_EQ(Vars::MusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(controller->musicSource->volume(), 0.5f);
    const auto& lines = console->Lines();
    // Guards the index below: size() is unsigned, so size() - 2 on a shorter list would wrap
    // around to a huge position. The two lines are those of SetMusicVolume, first the name of the
    // entry Fade picked, then the number as it was passed in.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2].message, "audioSource win");
    EXPECT_EQ(lines.back().message, "50");

    controller->Fade("nothing");
    EXPECT_FALSE(Vars::audioSource);

    // Without a music source nothing changes.
    AudioController* empty = MakeController({});
    // With a music source this would have stored 0.1. The value stays at the 0.5 set through the
    // first controller.
    empty->SetMusicVolume(10);
    EXPECT_FLOAT_EQ(Vars::MusicVolume(), 0.5f);
}

// The static call goes to AudioController::Instance, which the controller created last takes over;
// true plays buttonExit and false plays button. When that controller is destroyed, Instance
// becomes empty and does not go back to the first one, although that one still exists, so the last
// call only warns.
TEST_F(AudioControllerTest, ButtonSoundsPlayOnTheLastControllerAndNeedOne) {
    MakeController({Entry("button")});
    AudioController* last = MakeController({Entry("button"), Entry("buttonExit")});

    AudioController::PlayButtonSound(true);
    EXPECT_TRUE(last->sounds[1].source->isPlaying());
    EXPECT_EQ(console->Lines().back().message, "Played buttonExit sound from AudioController");
    AudioController::PlayButtonSound(false);
    EXPECT_TRUE(last->sounds[0].source->isPlaying());
    EXPECT_EQ(console->Lines().back().message, "Played button sound from AudioController");

    engine::World::Instance().DestroyImmediate(&last->gameObject());
    EXPECT_FALSE(AudioController::Instance);
    AudioController::PlayButtonSound(false);
    EXPECT_EQ(Warnings().back(), "Sound: no AudioController to play button");
}

}  // namespace
