#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

// The level-code entry of the options: a code confirmed in the field on its own object, or
// sent with `submitButton`, opens its level once the good-code feedback has played and
// closes the options; a blank or unknown code plays the bad-code feedback and nothing else.
// The field keeps what was typed.
class CodeInputView : public engine::Behaviour {
public:
    // Looked up on its own object before the first frame.
    engine::InputField* inputField = nullptr;
    // Settings of the scene.
    engine::Button* submitButton = nullptr;
    engine::FeedbackPlayer* goodCode = nullptr;
    engine::FeedbackPlayer* badCode = nullptr;

    // The code is judged exactly as typed; the level catalogue compares it without case and
    // without white space at either end.
    void HandleSubmit(std::string_view inputText);
    void HandleButtonSubmit();
    // Plays the good-code feedback, waits for the end of the frame and then for the end of
    // the first frame in which it no longer plays, loads the code's level and closes the
    // options.
    engine::Coroutine LoadLevelAfterFeedBacks(std::string code);

protected:
    void Start() override;
};
