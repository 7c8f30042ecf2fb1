/*
 * Builds the menu scene in two stages: first one object named "State" with the settings, content,
 * audio, haptics and analytics components, then the canvases with the home background and the main
 * menu. BuildIntro calls BuildKeptObject before anything else, so those components are in place
 * when the menu's objects are created. Play, levels and quit call one MainMenuUIController, while
 * the options button carries a component of its own. The options page, welcome video, gamepad menu
 * and consent dialogue come last.
 */
#include "GameScenes.h"

#include "MascotVideos.h"
#include "MenuLook.h"
#include "OptionsParts.h"
#include "PlayerControls.h"
#include "SceneHelpers.h"
#include "engine/core/GameObject.h"
#include "engine/haptics/HapticReceiver.h"
#include "game/buttons/OptionsButtons.h"
#include "game/content/ContentController.h"
#include "game/controllers/MainMenuUIController.h"
#include "game/controllers/StateInitSingletons.h"
#include "game/controllers/analytics/AnalyticsConsentListener.h"
#include "game/controllers/analytics/AnalyticsInit.h"
#include "game/controllers/audio/AudioController.h"
#include "game/controllers/level/GoToLevelOne.h"
#include "game/model/Vars.h"
#include "game/views/HapticsView.h"
#include "game/views/audio/MusicView.h"
#include "game/views/audio/SfxMuteView.h"
#include "game/views/audio/SfxView.h"
#include "game/views/options/DefaultButtonVB.h"

void GameScenes::BuildKeptObject() {
    engine::GameObject* kept = engine::GameObject::Create("State");
    kept->AddComponent<StateInitSingletons>();
    kept->AddComponent<Vars>();
    kept->AddComponent<TessaroContent::ContentController>();
    auto* audio = kept->AddComponent<AudioController>();
    // A sound goes in by name with an empty clip and full volume; the folder is set once for the
    // whole controller.
    for (const char* name : kSoundNames) {
        audio->sounds.push_back({.name = name, .clip = std::nullopt, .volume = 1.0f, .source = {}});
    }
    audio->clipFolder = kSoundFolder;
    auto* music = kept->AddComponent<MusicView>();
    // Unlike a sound effect, a music entry carries a file of its own, since it is named after its
    // playlist.
    for (const auto& [playlist, file] : kMusic) {
        music->sounds.push_back(
            {.name = playlist, .clip = std::nullopt, .source = {}, .file = file});
    }
    music->clipFolder = kSoundFolder;
    kept->AddComponent<SfxView>();
    kept->AddComponent<SfxMuteView>();
    kept->AddComponent<engine::HapticReceiver>();
    kept->AddComponent<HapticsView>();
    kept->AddComponent<AnalyticsConsentListener>();
    kept->AddComponent<AnalyticsInit>();
    scenes::AddControlDetectors(kept);
}

void GameScenes::BuildIntro() {
    using namespace scenes;
    BuildKeptObject();
    // New players go straight to the board.
    engine::GameObject::Create("NewPlayerStart")->AddComponent<GoToLevelOne>();

    AddHomeBackground(look::AddScreenCanvas("BackgroundCanvas", 0));

    engine::GameObject* canvas = look::AddScreenCanvas("MenuCanvas", 1);
    engine::GameObject* menu = look::AddRect(look::AddSafeArea(canvas), kMainMenuPanel);
    // 480 by 432 canvas units, centred in the safe area.
    look::Place(menu, {0.5f, 0.5f}, {look::Steps(60), look::Steps(54)});
    auto* controller = menu->AddComponent<MainMenuUIController>();

    engine::Text* title = look::AddText(menu, "Title", kGameTitle, look::Type::Title);
    look::Place(&title->gameObject(), {0.5f, 1}, {look::Steps(60), look::Steps(10)});
    // The column starts 144 units below the panel's top, which leaves 288. Four buttons of 56 with
    // three gaps of 16 take 272, so a fifth would run out of the panel.
    engine::GameObject* buttons =
        look::AddColumn(menu, "MenuButtons", look::kButtonSize.x, look::Steps(18));
    engine::Button* play = look::AddMenuButton(buttons, "PlayButton", "ui_play", true, controller,
                                               &MainMenuUIController::StartGame);
    play->gameObject().AddComponent<DefaultButtonVB>();
    look::AddMenuButton(buttons, "LevelsButton", "ui_level_selection", false, controller,
                        &MainMenuUIController::LevelSelection);
    look::AddMenuButton(buttons, "OptionsButton", "ui_options")
        ->gameObject()
        .AddComponent<ToggleOptionsButton>();
    engine::Button* quit = look::AddMenuButton(buttons, "QuitButton", "ui_quit", false, controller,
                                               &MainMenuUIController::QuitGame);
    // AddMenuButton returns the button alone, so its label is looked up among the children; it is
    // the one text there.
    controller->playText = play->gameObject().GetComponentInChildren<engine::Text>();
    controller->quitText = quit->gameObject().GetComponentInChildren<engine::Text>();
    controller->quitBtn = &quit->gameObject();
    AddOptionsPage(canvas, menu);

    scenes::AddIntroWelcome();
    scenes::AddGamepadIntroMenu();
    AddConsentDialogue();
}
