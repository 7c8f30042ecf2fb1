#include "SceneHelpers.h"

#include "MenuLook.h"
#include "engine/ui/InputHold.h"
#include "game/views/consent/AcceptAnalyticsButton.h"
#include "game/views/consent/ConsentDialogueView.h"
#include "game/views/consent/ConsentLinkHandler.h"
#include "game/views/consent/DenyAnalyticsButton.h"
#include "game/views/options/DefaultButtonVB.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Vector2;

// In front of every other canvas of the game.
constexpr int kConsentOrder = 100;

constexpr Vector2 kWindowSize{look::Steps(72), look::Steps(40)};
// Three lines of the heading size: the German question takes them.
constexpr float kQuestionHeight = look::Steps(16);
constexpr Vector2 kLinkSize{look::Steps(30), look::Steps(5)};
// A little below the middle, so that the menu's title above stays whole under the shade.
constexpr float kWindowDrop = look::Steps(4);
// The phone's sheet along the bottom edge, its buttons one above the other, thumb-sized.
constexpr float kSheetHeight = look::Steps(52);
constexpr float kSheetContentWidth = look::Steps(60);
constexpr Vector2 kThumbButton{kSheetContentWidth, look::Steps(8)};

// One layout: a canvas of its own over the whole screen, holding the input while it is shown,
// with a shade that takes every press around the dialogue.
GameObject* AddLayout(GameObject* dialogue, const char* name) {
    GameObject* canvas = look::AddScreenCanvas(name, kConsentOrder);
    canvas->transform().SetParent(&dialogue->transform(), false);
    canvas->AddComponent<engine::InputHold>();
    look::AddFill(canvas, "Shade", look::kShade);
    return canvas;
}

engine::Text* AddQuestion(GameObject* parent) {
    engine::Text* question =
        look::AddLocalText(parent, "Question", "ui_consent_question", look::Type::Heading);
    question->wrap = true;
    return question;
}

// The two answers look alike, so that neither is the one the look leads to. Deny is the
// keyboard's and the pad's first stop: an Enter pressed by mistake grants nothing.
struct Answers {
    engine::Button* deny;
    engine::Button* accept;
};
Answers AddAnswers(GameObject* parent) {
    engine::Button* deny = look::AddMenuButton(parent, "DenyButton", "ui_decline");
    deny->gameObject().AddComponent<DenyAnalyticsButton>();
    deny->gameObject().AddComponent<DefaultButtonVB>();
    engine::Button* accept = look::AddMenuButton(parent, "AcceptButton", "ui_accept");
    accept->gameObject().AddComponent<AcceptAnalyticsButton>();
    return {deny, accept};
}

// The link to the privacy policy: its label in the accent colour in a thin outline.
engine::Button* AddPolicyLink(GameObject* parent) {
    engine::Image* face = look::AddFill(parent, "PrivacyPolicyLink", look::kAccent);
    face->sprite = look::RoundedRect(kLinkSize, look::kCorner, 1);
    engine::Text* label = look::AddLocalText(&face->gameObject(), "Label", "ui_privacy_policy",
                                             look::Type::Caption, look::kAccent);
    look::Fill(&label->gameObject());
    auto* button = face->gameObject().AddComponent<engine::Button>();
    look::TintStates(*button, face->color);
    auto* link = face->gameObject().AddComponent<ConsentLinkHandler>();
    button->onClick.Add([link] { link->PrivacyPolicy(); });
    return button;
}

GameObject* BuildDesktop(GameObject* dialogue) {
    GameObject* layout = AddLayout(dialogue, "DesktopConsent");
    GameObject* window =
        &look::AddPanel(layout, "Window", look::kSurface, kWindowSize)->gameObject();
    look::Place(window, {0.5f, 0.5f}, kWindowSize, {0, -kWindowDrop});
    look::Place(&AddQuestion(window)->gameObject(), {0.5f, 1},
                {kWindowSize.x - look::Steps(8), kQuestionHeight}, {0, -look::Steps(4)});
    const Answers answers = AddAnswers(window);
    const float apart = look::kButtonSize.x / 2 + look::Steps(1);
    const float buttonsY = look::Steps(11);
    look::Place(&answers.deny->gameObject(), {0.5f, 0}, look::kButtonSize, {-apart, buttonsY});
    look::Place(&answers.accept->gameObject(), {0.5f, 0}, look::kButtonSize, {apart, buttonsY});
    look::Place(&AddPolicyLink(window)->gameObject(), {0.5f, 0}, kLinkSize, {0, look::Steps(3)});
    return layout;
}

GameObject* BuildMobile(GameObject* dialogue) {
    GameObject* layout = AddLayout(dialogue, "MobileConsent");
    GameObject* sheet =
        &look::AddPanel(layout, "Sheet", look::kSurface, {kSheetContentWidth, kSheetHeight})
             ->gameObject();
    // Across the whole width, standing on the bottom edge.
    engine::RectTransform& rect = look::RectOf(sheet);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetOffsetMin({look::Steps(2), look::Steps(2)});
    rect.SetOffsetMax({-look::Steps(2), look::Steps(2) + kSheetHeight});
    look::Place(&AddQuestion(sheet)->gameObject(), {0.5f, 1}, {kSheetContentWidth, kQuestionHeight},
                {0, -look::Steps(4)});
    const Answers answers = AddAnswers(sheet);
    for (engine::Button* button : {answers.accept, answers.deny}) {
        look::Resize(*button, kThumbButton);
    }
    look::Place(&answers.accept->gameObject(), {0.5f, 0}, kThumbButton, {0, look::Steps(20)});
    look::Place(&answers.deny->gameObject(), {0.5f, 0}, kThumbButton, {0, look::Steps(10)});
    look::Place(&AddPolicyLink(sheet)->gameObject(), {0.5f, 0}, kLinkSize, {0, look::Steps(3)});
    return layout;
}

}  // namespace

void AddConsentDialogue() {
    GameObject* dialogue = GameObject::Create("ConsentDialogue");
    auto* view = dialogue->AddComponent<ConsentDialogueView>();
    view->desktopConsent = BuildDesktop(dialogue);
    view->mobileConsent = BuildMobile(dialogue);
    // Hidden until the view, before its first frame, knows whether to ask.
    view->Hide();
}

}  // namespace scenes
