#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "NavigationHandlers.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventConnection.h"
#include "engine/core/Object.h"

namespace engine {

class Button;
class Graphic;
class Text;

// A line of text the player types. It is edited while focused: a click or a tap on it, or
// selecting it (by the keyboard's arrows or a pad), or Enter, Space or a pad's press while it
// is selected, focus it. While focused it takes the frame's typed text (Input::inputString,
// with text input turned on for it) at the caret, up to `characterLimit` characters, and the
// editing keys Backspace and Delete (one whole character each), Left and Right (also a pad's
// left and right), Home and End, the first four again as they repeat while held; Space types
// a space. Enter (or a pad's press) submits the text; Escape (or a pad's back button),
// selecting something else or a press elsewhere end the edit; a field switched off stops
// editing without a word. Unfocused it leaves every key to navigation.
//
// It works through the Button on its object (it adds one when there is none), as Toggle does.
// It shows its text in `textComponent` (a one-line text), `placeholder` while the text is
// empty, and `caret` (a child of the text's object, anchored on its left edge) at the caret
// while focused, blinking.
class InputField final : public Behaviour,
                         public IMoveHandler,
                         public ISubmitHandler,
                         public ICancelHandler {
public:
    // Seconds the caret is shown, then hidden, while the player does nothing.
    static constexpr double kCaretBlink = 0.5;

    Ref<Text> textComponent;
    Ref<Text> placeholder;
    Ref<Graphic> caret;
    // Characters (not bytes) at most; 0 for no limit.
    int characterLimit = 0;
    // Raised with the text when the player submits it.
    Event<const std::string&> onSubmit;
    // Raised with the text whenever an edit ends (after onSubmit when it was submitted).
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Takes the text as a player could have typed it: one line of UTF-8 within the limit
    // (other bytes and control characters are left out, the rest cut); the caret goes to its
    // end. Raises no event.
    void SetText(const std::string& text);
    // The caret, in characters from the start.
    std::size_t caretPosition() const;

    bool isFocused() const { return focused_; }
    // Focuses the field (and selects it); it does nothing for a field that cannot be used.
    void ActivateInputField();
    // Ends the edit, raising onEndEdit when the field was focused.
    void DeactivateInputField();

    // The button it works through; null before the field's Awake.
    Button* button() const { return button_.get(); }

    bool OnMove(MoveDirection direction) override;
    bool OnSubmit() override;
    bool OnCancel() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    // Takes this frame's typed text and editing keys, once a frame.
    void TakeTyping();
    void Insert(const std::string& typed);
    // Whether this frame's press (mouse or finger) went down outside the field.
    bool PressedElsewhere() const;
    void SetFocused(bool focused);
    void UpdateVisuals();

    std::string text_;
    // A byte offset on a character boundary.
    std::size_t caret_ = 0;
    bool focused_ = false;
    bool wasSelected_ = false;
    std::int64_t typingTaken_ = -1;
    // When the caret last moved or the text changed: the blink starts there.
    double caretMoved_ = 0;
    Ref<Button> button_;
    EventConnection clicked_;
};

}  // namespace engine
