/*
 * Plays the shipped scenes from start to finish through the GameScenePlay fixture, which has
 * already loaded scene 0 and run one frame when a test body begins. One test follows a new player
 * through a win, the next level and a restart over the same settings file; the other covers the
 * menu's intro video for a returning player. Game state is read through the static Vars and the
 * World, and it changes only as frames run, so most steps wait with RunUntil before checking.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameScenePlay.h"
#include "VideoTestSupport.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/video/VideoPlayer.h"
#include "game/TockIntroVideo.h"
#include "game/controllers/audio/AudioController.h"
#include "game/controllers/level/LevelCatalogue.h"
#include "game/controllers/level/LevelController.h"
#include "game/model/TutorialSteps.h"
#include "game/model/Vars.h"
#include "game/views/GameScreen.h"
#include "game/views/audio/MusicView.h"
#include "scenes/GameScenes.h"

namespace {

using engine::SceneManager;
using SceneTesting::GameScenePlay;

TEST_F(GameScenePlay, ANewPlayerWinsLevelOneMovesOnAndFindsItCompletedInTheNextRun) {
    // The menu's music is playing when the board opens.
    ASSERT_TRUE(AudioController::Instance);
    AudioController::Instance->Play(AudioController::kMusicHome, 1);
    // RunUntil steps 0.05 s of game time, so its default limit of 10 s is about 200 frames.
    ASSERT_TRUE(RunUntil([] {
        return SceneManager::GetActiveScene().name == GameScenes::kGame && Vars::Board();
    })) << "a new player is sent to the board";
    ASSERT_EQ(Vars::LevelInfo()->Filename, "animal_ladybird");
    // Count matches by prefix, so a logged call that merely begins with this text is counted as
    // well.
    EXPECT_EQ(Count("LogEvent level_start"), 1u);
    EXPECT_EQ(Vars::modeArray->front(), GameScreen::kGame);
    EXPECT_EQ(AudioController::Instance->GetCurrentPlayingIndex(AudioController::kMusicHome), 0);
    EXPECT_EQ(AudioController::Instance->GetCurrentPlayingIndex(AudioController::kGameStart), 1);
    EXPECT_EQ(Vars::MusicID(), AudioController::kMusicGame);
    // The board's playlist, on the music player of the kept object, once the menu's music
    // has faded out.
    const MusicView* music = engine::World::Instance().Find("State")->GetComponent<MusicView>();
    ASSERT_NE(music, nullptr);
    ASSERT_TRUE(RunUntil([music] {
        return music->musicSource && music->musicSource->isPlaying() &&
               music->musicSource->clip->name() == "Sounds/music_game";
    })) << "the board's music follows the menu's";
    EXPECT_EQ(music->sounds.size(), 4u);

    // A fatal assertion inside PlayTheBoard returns only from that helper; the test then carries
    // on to the wait below.
    PlayTheBoard();
    ASSERT_TRUE(RunUntil([] { return Vars::modeArray->front() == GameScreen::kWin; }))
        << "the win screen opens";
    EXPECT_TRUE(Vars::modeCode->layerWin->activeSelf());
    EXPECT_EQ(Count("LogEvent level_end"), 1u);

    // ButtonNamed gives nullptr both for a missing object and for one without a Button, so one
    // check covers both.
    engine::Button* next = ButtonNamed("NextButton");
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(next->Click());
    // Board() is tested first, so LevelInfo() is not dereferenced while no board is set.
    ASSERT_TRUE(RunUntil([] { return Vars::Board() && Vars::LevelInfo()->Number == 2; }));
    EXPECT_EQ(Vars::Level, 2);
    EXPECT_EQ(Vars::mode(), GameScreen::kGame);
    EXPECT_FALSE(Vars::modeCode->layerWin->activeSelf());

    // The restart saves the settings, then drops the stored variables and the data store from
    // memory, so the completion checked below has to come back from the database file.
    RestartGame();
    SceneManager::LoadScene(GameScenes::kLevelSelector);
    Frame();
    ASSERT_TRUE(LevelController::Instance);
    EXPECT_TRUE(LevelCatalogue::IsLevelComplete("1"));
    EXPECT_FALSE(LevelCatalogue::IsLevelComplete("2"));

    // Every resource loaded and every part found what it needs.
    for (const auto& line : console->Lines()) {
        EXPECT_EQ(line.level, engine::LogLevel::Info) << line.message;
    }
}

TEST_F(GameScenePlay, TheMenuWelcomesAReturningPlayerWithTheMascotsIntro) {
    // A new player is on the way to the board: the menu plays nothing in its one frame.
    const engine::GameObject* first = engine::World::Instance().Find("IntroVideo");
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->GetComponent<engine::VideoPlayer>()->isPlaying());
    ASSERT_TRUE(RunUntil([] { return SceneManager::GetActiveScene().name == GameScenes::kGame; }));

    // Must be set before the menu loads, since this is what makes the player a returning one.
    Vars::SetCurrentTutorialStep(TutorialSteps::complete);
    SceneManager::LoadScene(GameScenes::kIntro);
    Frame();
    // Looked up afresh, because `first` belongs to the earlier load of the menu.
    const engine::GameObject* surface = engine::World::Instance().Find("IntroVideo");
    ASSERT_NE(surface, nullptr);
    const auto* player = surface->GetComponent<engine::VideoPlayer>();
    const engine::GameObject* canvas = surface->GetComponent<TockIntroVideo>()->videoCanvas.get();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(canvas->activeSelf());
    // The video's frames come from a worker thread in real time: the frames give it time.
    ASSERT_TRUE(engine::Testing::PollFrames([this] { Frame(1.0 / 60); },
                                            [player] { return !player->isPlaying(); }));
    // One more frame lets the scene respond to the end of playback before the canvas is checked.
    Frame();
    EXPECT_FALSE(canvas->activeSelf());
    for (const auto& line : console->Lines()) {
        EXPECT_EQ(line.level, engine::LogLevel::Info) << line.message;
    }
}

}  // namespace
