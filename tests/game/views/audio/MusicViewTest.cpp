/*
 * Follows a MusicView through playlists, fades, volume changes and the music switch by asking the
 * silent device which clip its music track plays. The tests change Vars and then move the clock
 * with Frame or Run, while EndMusic stands for a clip reaching its end. A fade takes 3 s, six
 * frames of 0.5 s, so the old clip is still expected after 2.5 s and the new state after 3 s.
 * Where no frame stands between a change and its check, the music must react at once.
 */
#include "game/views/audio/MusicView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioViewsTestSupport.h"
#include "game/buttons/MuteMusicButton.h"
#include "game/controllers/audio/AudioController.h"

namespace {

using engine::SoundTrack;

// A music player over the playlists "home" (three clips) and "game" and "menu" (one each),
// at music.volume 0.8, with "home" chosen before it starts.
class MusicViewTest : public AudioViewsTesting::AudioViewsTest {
protected:
    void SetUp() override {
        AudioViewsTest::SetUp();
        // Volume and playlist are stored before the view is made, so it starts with them and not
        // by way of a change.
        Vars::SetMusicVolume(0.8f);
        Vars::SetMusicID("home");
        // The clips of "home" lie between those of other playlists, so the view has to pick them
        // by name and keep their order in the table.
        const std::vector<std::pair<std::string, std::string>> table = {{"home", "home0"},
                                                                        {"game", "game0"},
                                                                        {"home", "home1"},
                                                                        {"menu", "menu0"},
                                                                        {"home", "home2"}};
        std::vector<SoundClip> sounds;
        for (const auto& [playlist, clip] : table) {
            sounds.push_back({.name = playlist, .clip = Clip(clip), .source = {}});
        }
        view = Make<MusicView>([&sounds](MusicView& made) { made.sounds = sounds; });
        Frame();
    }

    // Frames of `step` seconds until `seconds` have passed.
    void Run(double seconds, double step = 0.5) {
        // The margin keeps rounding from adding a frame: eight steps of 0.1 sum to just under 0.8,
        // and without it a ninth would run.
        for (double t = 0; t < seconds - 1e-9; t += step) {
            Frame(step);
        }
    }

    float TrackVolume() { return manager().TrackVolume(SoundTrack::Music); }

    MusicView* view = nullptr;
};

TEST_F(MusicViewTest, APlaylistPlaysItsClipsInTurnWithoutFadingBetweenThem) {
    std::vector<std::string> played = {MusicPlaying()};
    // Three clip ends go once round the playlist, the last from "home2" back to "home0".
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(device->Music().loop) << "a playlist of several clips does not loop";
        device->EndMusic();
        Frame();
        played.push_back(MusicPlaying());
        EXPECT_FLOAT_EQ(TrackVolume(), 0.8f) << "no fade";
    }
    EXPECT_EQ(played, (std::vector<std::string>{"home0", "home1", "home2", "home0"}));
    EXPECT_EQ(view->currentId, "home");

    Vars::SetMusicID("home");
    Frame();
    EXPECT_EQ(MusicPlaying(), "home0") << "the playlist playing is chosen again: no change";
}

TEST_F(MusicViewTest, AnotherPlaylistFadesTheMusicOutThenStartsItsFirstClip) {
    // Moving on to the second clip first shows that the fade keeps the clip being heard.
    device->EndMusic();
    Frame();
    ASSERT_EQ(MusicPlaying(), "home1");
    Vars::SetMusicID("menu");
    // The volume falls by a sixth of 0.8 each half second: about 0.667 after the first frame and
    // 0.133 after the fifth.
    for (const float heard : {0.8f * 5 / 6, 0.8f * 4 / 6, 0.8f * 3 / 6, 0.8f * 2 / 6, 0.8f / 6}) {
        Frame(0.5);
        EXPECT_NEAR(TrackVolume(), heard, 1e-5f);
        EXPECT_EQ(MusicPlaying(), "home1");
        EXPECT_TRUE(view->startingNewMusic);
    }
    Vars::SetMusicVolume(0.5f);
    EXPECT_NEAR(TrackVolume(), 0.8f / 6, 1e-5f) << "no volume change during the fade";
    Frame(0.5);
    EXPECT_EQ(MusicPlaying(), "menu0");
    EXPECT_TRUE(device->Music().loop) << "a playlist of one clip loops";
    EXPECT_FLOAT_EQ(device->Music().volume, 0.5f) << "the then current music.volume";
    EXPECT_FALSE(view->startingNewMusic);
    Vars::SetMusicVolume(0.25f);
    EXPECT_FLOAT_EQ(device->Music().volume, 0.25f);
    // "home" was left at its second clip but begins again with its first.
    Vars::SetMusicID("home");
    Run(3.0);
    EXPECT_EQ(MusicPlaying(), "home0");
    EXPECT_FLOAT_EQ(device->Music().volume, 0.25f) << "each clip is heard at music.volume";
}

// A change of playlist asked for while another fades is not lost: the playlist of the
// music.id current at the end of the fade plays.
TEST_F(MusicViewTest, APlaylistChosenDuringTheFadePlaysAfterIt) {
    Vars::SetMusicID("game");
    Run(1.0);
    // The second choice comes 1 s into the fade and does not restart it: 1 + 1.5 + 0.5 = 3 s in
    // all, and "game0" is never started.
    Vars::SetMusicID("menu");
    Run(1.5);
    EXPECT_EQ(MusicPlaying(), "home0");
    Run(0.5);
    EXPECT_EQ(MusicPlaying(), "menu0");
    EXPECT_EQ(view->currentId, "menu");
    // Long enough for another whole fade, so a change still waiting would show.
    Run(5.0);
    EXPECT_EQ(MusicPlaying(), "menu0") << "and nothing more changes";
}

TEST_F(MusicViewTest, MusicOffFadesOutAndStaysSilentMusicOnStartsAtOnce) {
    Vars::SetMusicDisabled(true);
    Run(2.5);
    EXPECT_EQ(MusicPlaying(), "home0") << "fading";
    Run(0.5);
    EXPECT_EQ(MusicPlaying(), "");
    Run(10.0);
    EXPECT_EQ(MusicPlaying(), "") << "nothing plays while music is off";
    EXPECT_FALSE(view->currentId);

    Vars::SetMusicDisabled(false);
    // No frame has run since the switch, so the start happens within the setter. Unlike a change
    // of playlist, switching off keeps the place in the playlist.
    EXPECT_EQ(MusicPlaying(), "home1") << "at once, the playlist's next clip";
    EXPECT_FLOAT_EQ(device->Music().volume, 0.8f) << "without a fade-in";
}

// The switch reacts to a change of the flag only: music switched on while it plays goes on,
// though the switch still reports the press.
TEST_F(MusicViewTest, MusicSwitchedOnWhileOnChangesNothing) {
    // The buttons switch through the controller, so one must exist before they are pressed.
    Make<AudioController>([](AudioController&) {});
    auto* button = Make<MuteMusicButton>([](MuteMusicButton&) {});
    button->Unmute();
    button->Unmute();
    // Longer than a fade, so one started by mistake would have changed the clip or the volume by
    // now.
    Run(4.0);
    EXPECT_EQ(MusicPlaying(), "home0");
    EXPECT_FLOAT_EQ(TrackVolume(), 0.8f);
    EXPECT_EQ(
        analytics->Calls(),
        (std::vector<std::string>(2, "LogEvent toggle_sound [type:text=music, value:text=False]")));

    button->Mute();
    // The second press must not start the fade over: silence still comes 3 s after the first.
    button->Mute();
    Run(3.0);
    EXPECT_EQ(MusicPlaying(), "");
    button->Unmute();
    EXPECT_EQ(MusicPlaying(), "home1");
}

TEST_F(MusicViewTest, APlaylistWithoutClipsPlaysNothingUntilAnotherIsChosen) {
    // No clip has this name, so "home" fades out and nothing takes its place.
    Vars::SetMusicID("none");
    Run(3.0);
    EXPECT_EQ(MusicPlaying(), "");
    Run(1.0);
    EXPECT_FALSE(view->currentId);
    Vars::SetMusicID("game");
    // With nothing playing there is nothing to fade, so the new playlist starts without a frame.
    EXPECT_EQ(MusicPlaying(), "game0");
}

}  // namespace
