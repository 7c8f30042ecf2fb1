/*
 * Builds the window that presents a level before it is played, and hands its parts to the
 * controller. The close button calls the controller directly, while the play button is passed over
 * as a pointer together with the two texts.
 */
#include "LevelSelectorParts.h"

#include "GameScenes.h"
#include "MenuLook.h"
#include "game/ui/UILevelController.h"
#include "game/views/options/DefaultButtonVB.h"

namespace scenes {

// The close button's handler keeps the address of `controller`, which therefore has to live as
// long as the button can be pressed.
void AddLevelPreview(engine::GameObject* canvas, UILevelController& controller) {
    constexpr engine::Vector2 kWindowSize{look::Steps(66), look::Steps(36)};
    // The shade takes every press outside the window.
    engine::Image* shade = look::AddFill(canvas, GameScenes::kLevelPreviewPanel, look::kShade);
    // The controller gets the shade as its window, so switching that one object hides the window
    // and stops the shade from taking presses.
    engine::GameObject* preview = &shade->gameObject();
    engine::GameObject* window =
        &look::AddPanel(preview, "Window", look::kSurface, kWindowSize)->gameObject();

    engine::Text* name = look::AddText(window, "LevelName", "", look::Type::Heading);
    look::Place(&name->gameObject(), {0.5f, 1}, {kWindowSize.x - look::Steps(6), look::Steps(6)},
                {0, -look::Steps(4)});
    engine::Text* difficulty =
        look::AddText(window, "Difficulty", "", look::Type::Body, look::kInkMuted);
    look::Place(&difficulty->gameObject(), {0.5f, 1},
                {kWindowSize.x - look::Steps(6), look::Steps(5)}, {0, -look::Steps(11)});

    engine::Button* play = look::AddMenuButton(window, "PlayLevelButton", "ui_play", true);
    engine::Button* close = look::AddMenuButton(window, "ClosePreviewButton", "ui_close", false,
                                                &controller, &UILevelController::ClosePreviewLevel);
    close->isCancelButton = true;
    play->gameObject().AddComponent<DefaultButtonVB>();
    // Half a button and one step: 120 + 8 = 128 units either side of the middle, leaving 16
    // between the buttons.
    const float apart = look::kButtonSize.x / 2 + look::Steps(1);
    look::Place(&close->gameObject(), {0.5f, 0}, look::kButtonSize, {-apart, look::Steps(4)});
    look::Place(&play->gameObject(), {0.5f, 0}, look::kButtonSize, {apart, look::Steps(4)});

    controller.previewLevelNameText = name;
    controller.previewLevelDifficulty = difficulty;
    controller.previewLevelWindow = preview;
    controller.playLevelButton = play;
    preview->SetActive(false);
}

}  // namespace scenes
