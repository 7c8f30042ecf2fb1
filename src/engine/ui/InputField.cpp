/*
 * Edits one line of text while the field holds the focus, which arrives through a button click or
 * a new selection. Navigation handlers and the per-frame update both lead to the same typing step,
 * which runs once a frame, so whichever comes first takes the frame's text. The caret is kept as a
 * byte offset into the text and must stay on a character boundary. A counter shared by all fields
 * decides whether text input is wanted, and every focus change goes through one setter that keeps
 * it balanced.
 */
#include "InputField.h"

#include <cmath>

#include "Button.h"
#include "EventSystem.h"
#include "Graphic.h"
#include "RectTransform.h"
#include "Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Utf8.h"

namespace engine {
namespace {

// Fields being edited: text input is on while there is one.
int& FocusedFields() {
    static int focused = 0;
    return focused;
}

// `text` as one line of well-formed UTF-8: control characters left out.
std::string OneLine(const std::string& text) {
    std::string line = utf8::Sanitized(text);
    std::erase_if(line, [](char c) {
        // Where char is signed, the bytes of multi-byte characters are negative and would count as
        // below 0x20; the cast keeps them, so only control bytes go.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
    return line;
}

}  // namespace

void InputField::Awake() {
    button_ = Button::Of(gameObject());
    clicked_ = button_->onClick.Connect(*this, [this] { ActivateInputField(); });
    UpdateVisuals();
}

void InputField::Start() {
    UpdateVisuals();
}

void InputField::SetText(const std::string& text) {
    text_.clear();
    // Insert puts text in at the caret, so the offset is reset together with the text it pointed
    // into.
    caret_ = 0;
    Insert(OneLine(text));
}

std::size_t InputField::caretPosition() const {
    return utf8::Length(std::string_view(text_).substr(0, caret_));
}

void InputField::Insert(const std::string& typed) {
    std::string taken = typed;
    if (characterLimit > 0) {
        // The min keeps the unsigned subtraction from wrapping when the text is already over the
        // limit. With a limit of 5 and 3 characters present, 2 more are taken; the loop turns that
        // count into a byte length, so no character is cut in half.
        const auto room = static_cast<std::size_t>(characterLimit) -
                          std::min(utf8::Length(text_), static_cast<std::size_t>(characterLimit));
        std::size_t end = 0;
        for (std::size_t characters = 0; characters < room && end < taken.size(); ++characters) {
            end = utf8::Next(taken, end);
        }
        taken.resize(end);
    }
    text_.insert(caret_, taken);
    caret_ += taken.size();
    caretMoved_ = Time::unscaledTime();
    UpdateVisuals();
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !button_ || !button_->interactable) {
        return;
    }
    if (EventSystem* events = EventSystem::current()) {
        events->SetSelectedGameObject(&gameObject());
        // Recorded here so that the next Update does not take this selection for a new one and
        // activate the field again.
        wasSelected_ = true;
    }
    if (!focused_) {
        caret_ = text_.size();
        // What was typed before the field took the focus is not its.
        typingTaken_ = Time::frameCount();
        SetFocused(true);
    }
}

void InputField::DeactivateInputField() {
    if (!focused_) {
        return;
    }
    // The focus goes first, so a handler of onEndEdit sees the field unfocused, and a second call
    // from inside it returns early.
    SetFocused(false);
    onEndEdit.Raise(text_);
}

void InputField::SetFocused(bool focused) {
    // Calls that change nothing must not reach the counter, or it would drift and leave text input
    // on or off wrongly.
    if (focused == focused_) {
        return;
    }
    focused_ = focused;
    FocusedFields() += focused ? 1 : -1;
    Input::SetTextInputWanted(FocusedFields() > 0);
    caretMoved_ = Time::unscaledTime();
    UpdateVisuals();
}

void InputField::TakeTyping() {
    if (!focused_ || typingTaken_ == Time::frameCount()) {
        return;
    }
    typingTaken_ = Time::frameCount();
    // The state before the frame's edits; comparing with it at the end restarts the blink only
    // when something changed.
    const std::size_t before = caret_;
    const std::string textBefore = text_;
    if (const std::string typed = OneLine(Input::inputString()); !typed.empty()) {
        Insert(typed);
    }
    // A held editing key acts again on each of its repeats; the arrows' first presses come
    // through navigation (OnMove).
    auto pressed = [](KeyCode key) { return Input::GetKeyDown(key) || Input::GetKeyRepeat(key); };
    if (Input::GetKeyRepeat(KeyCode::LeftArrow)) {
        caret_ = utf8::Previous(text_, caret_);
    }
    if (Input::GetKeyRepeat(KeyCode::RightArrow)) {
        caret_ = utf8::Next(text_, caret_);
    }
    if (pressed(KeyCode::Backspace) && caret_ > 0) {
        // The whole character before the caret goes: with the caret at byte 3 after a two-byte
        // character, bytes 1 and 2 are erased and the caret lands on 1.
        const std::size_t start = utf8::Previous(text_, caret_);
        text_.erase(start, caret_ - start);
        caret_ = start;
    }
    if (pressed(KeyCode::Delete) && caret_ < text_.size()) {
        text_.erase(caret_, utf8::Next(text_, caret_) - caret_);
    }
    if (Input::GetKeyDown(KeyCode::Home)) {
        caret_ = 0;
    }
    if (Input::GetKeyDown(KeyCode::End)) {
        caret_ = text_.size();
    }
    if (caret_ != before || text_ != textBefore) {
        caretMoved_ = Time::unscaledTime();
        UpdateVisuals();
    }
}

bool InputField::OnMove(MoveDirection direction) {
    if (!focused_ || (direction != MoveDirection::Left && direction != MoveDirection::Right)) {
        return false;
    }
    // Text typed in this frame goes in at the old caret before the caret steps; Update's later
    // call in the same frame then does nothing.
    TakeTyping();
    caret_ = direction == MoveDirection::Left ? utf8::Previous(text_, caret_)
                                              : utf8::Next(text_, caret_);
    caretMoved_ = Time::unscaledTime();
    UpdateVisuals();
    return true;
}

bool InputField::OnSubmit() {
    // An unfocused field declines the step, leaving it to the button, whose click focuses the
    // field.
    if (!focused_) {
        return false;
    }
    TakeTyping();
    // A copy: a handler may change the text.
    const std::string submitted = text_;
    onSubmit.Raise(submitted);
    DeactivateInputField();
    return true;
}

bool InputField::OnCancel() {
    if (!focused_) {
        return false;
    }
    TakeTyping();
    DeactivateInputField();
    return true;
}

bool InputField::PressedElsewhere() const {
    const EventSystem* events = EventSystem::current();
    if (events == nullptr) {
        return false;
    }
    auto elsewhere = [&](Vector2 at) {
        const GameObject* receiver = events->ClickReceiverAt(at);
        // A press that no object receives counts as elsewhere too.
        return receiver != &gameObject();
    };
    if (Input::GetMouseButtonDown(MouseButton::Left)) {
        const Vector3 at = Input::mousePosition();
        if (elsewhere({at.x, at.y})) {
            return true;
        }
    }
    for (const Touch& touch : Input::touches()) {
        if (touch.phase == TouchPhase::Began && elsewhere(touch.position)) {
            return true;
        }
    }
    return false;
}

void InputField::Update() {
    const EventSystem* events = EventSystem::current();
    const bool selected = events && events->currentSelectedGameObject() == &gameObject();
    // Only the change to selected focuses the field. After Enter or Escape it stays selected but
    // unfocused, and this test keeps it from being focused again at once.
    if (selected && !wasSelected_) {
        ActivateInputField();
    }
    wasSelected_ = selected;
    // Comes before the typing step, so a field that loses the focus here takes none of this
    // frame's text.
    if (focused_ && (!selected || PressedElsewhere())) {
        DeactivateInputField();
    }
    TakeTyping();
}

void InputField::LateUpdate() {
    // The caret blinks.
    UpdateVisuals();
}

void InputField::OnDisable() {
    wasSelected_ = false;
    // Bypasses DeactivateInputField, so onEndEdit is not raised, while the shared counter still
    // goes down.
    SetFocused(false);
}

void InputField::UpdateVisuals() {
    if (Text* shown = textComponent.get()) {
        shown->SetText(text_);
    }
    if (Text* hint = placeholder.get()) {
        hint->SetEnabled(text_.empty());
    }
    Graphic* mark = caret.get();
    if (mark == nullptr) {
        return;
    }
    const double since = Time::unscaledTime() - caretMoved_;
    // One cycle lasts 1 second: 0.3 seconds after the last change the caret shows, at 0.7 it is
    // hidden, at 1.2 it shows again.
    const bool shown = focused_ && std::fmod(since, 2 * kCaretBlink) < kCaretBlink;
    mark->SetEnabled(shown);
    Text* line = textComponent.get();
    auto* rect = dynamic_cast<RectTransform*>(&mark->transform());
    if (shown && line && rect) {
        // Both anchors are pinned to the left edge so that the x from CaretX is measured from
        // there; the vertical placement is left as it was.
        rect->SetAnchorMin({0, rect->anchorMin().y});
        rect->SetAnchorMax({0, rect->anchorMax().y});
        rect->SetAnchoredPosition({line->CaretX(caret_), rect->anchoredPosition().y});
    }
}

}  // namespace engine
