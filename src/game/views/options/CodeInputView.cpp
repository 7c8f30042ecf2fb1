/*
 * Both ways of sending a code, the field's submit event and the button's click, end in
 * HandleSubmit. It checks the text and either plays the bad-code feedback or starts the coroutine
 * that plays the good-code one, waits for it, loads the level and hides the options.
 */
#include "CodeInputView.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "game/controllers/OptionsController.h"
#include "game/controllers/level/LevelCatalogue.h"

namespace {

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

void Play(engine::FeedbackPlayer* feedback) {
    if (feedback != nullptr) {
        feedback->Play();
    }
}

}  // namespace

void CodeInputView::Start() {
    inputField = gameObject().GetComponent<engine::InputField>();
    if (inputField != nullptr) {
        inputField->onSubmit.Add([this](const std::string& text) { HandleSubmit(text); });
    }
    if (submitButton != nullptr) {
        submitButton->onClick.Add([this] { HandleButtonSubmit(); });
    }
}

void CodeInputView::HandleSubmit(std::string_view inputText) {
    if (IsBlank(inputText) || !LevelCatalogue::IsValidCode(inputText)) {
        Play(badCode);
        return;
    }
    // The coroutine runs on after this call has returned, so it gets a string of its own instead
    // of a view of the caller's text.
    StartCoroutine(LoadLevelAfterFeedBacks(std::string(inputText)));
}

void CodeInputView::HandleButtonSubmit() {
    HandleSubmit(inputField != nullptr ? inputField->text() : std::string());
}

engine::Coroutine CodeInputView::LoadLevelAfterFeedBacks(std::string code) {
    Play(goodCode);
    co_yield engine::WaitForEndOfFrame{};
    // With no feedback set, the load still comes one frame end after the submit.
    while (goodCode != nullptr && goodCode->IsPlaying()) {
        co_yield engine::WaitForEndOfFrame{};
    }
    LevelCatalogue::LoadLevelWithCode(code);
    OptionsController::HideOptions();
}
