#include "OptionsParts.h"
#include "SceneHelpers.h"
#include "WidgetLook.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/FlashStep.h"
#include "engine/ui/RowLayout.h"
#include "game/buttons/OptionsButtons.h"
#include "game/controllers/audio/AudioController.h"
#include "game/views/options/CodeInputView.h"
#include "game/views/options/DefaultButtonVB.h"

namespace scenes {
namespace {

using engine::GameObject;

// The field lights up in the accent colour for a code that opens a level, in a soft red for
// one that does not.
constexpr engine::Color kRefused{0.86f, 0.38f, 0.38f, 1};
constexpr float kFlashSeconds = 0.4f;
// A characters limit well above the longest code, so that pasted text cannot grow the line.
constexpr int kCodeLimit = 24;

engine::FeedbackPlayer* AddFeedback(GameObject* parent, const char* name, engine::Graphic* face,
                                    engine::Color color, const char* sound) {
    GameObject* object = look::AddRect(parent, name);
    auto* player = object->AddComponent<engine::FeedbackPlayer>();
    player->AddStep<engine::FlashStep>(face, color, kFlashSeconds);
    AddSoundStep(*player, sound);
    return player;
}

}  // namespace

GameObject* AddCodesPage(GameObject* area) {
    GameObject* page = AddPanelArea(area, "CodesPage");
    engine::Text* title = look::AddLocalText(page, "Title", "ui_enter_code", look::Type::Heading);
    look::Place(&title->gameObject(), {0.5f, 1}, {look::Steps(70), look::Steps(6)},
                {0, -look::Steps(4)});

    engine::InputField* field = look::AddInputField(page, "CodeField", "ui_code_hint");
    look::Place(&field->gameObject(), {0.5f, 1}, look::kInputFieldSize, {0, -look::Steps(14)});
    field->characterLimit = kCodeLimit;
    field->gameObject().AddComponent<DefaultButtonVB>();
    auto* view = field->gameObject().AddComponent<CodeInputView>();
    engine::Graphic* face = field->gameObject().GetComponent<engine::Image>();
    view->goodCode =
        AddFeedback(page, "GoodCode", face, look::kAccent, AudioController::kButtonGame);
    view->badCode = AddFeedback(page, "BadCode", face, kRefused, AudioController::kButtonExit);

    GameObject* buttons = look::AddRect(page, "Buttons");
    look::Place(buttons, {0.5f, 1}, {look::Steps(62), look::kButtonSize.y}, {0, -look::Steps(25)});
    buttons->AddComponent<engine::RowLayout>()->spacing = look::Steps(2);
    view->submitButton = look::AddMenuButton(buttons, "OpenButton", "ui_open_level", true);
    // Back to the audio page, which is where the window opens.
    look::AddMenuButton(buttons, "CodesBackButton", "ui_back")
        ->gameObject()
        .AddComponent<AudioOptionsButton>();
    return page;
}

}  // namespace scenes
