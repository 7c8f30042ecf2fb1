/*
 * Scrolls a text by moving characters between two queues: copies of the text and its gap join the
 * back of textBuffer, and single characters go from its front to the back of textShow. Start fills
 * both queues and sets off the first timed step, and each step schedules the next. The unit is the
 * character, not the byte, so a multi-byte letter is not cut at the window's edge.
 */
#include "TextDigitalNavigateView.h"

#include <cstddef>
#include <string_view>

#include "engine/core/GameObject.h"

#include "TextCharacters.h"

void TextDigitalNavigateView::Start() {
    if (!TextComponent) {
        TextComponent = gameObject().GetComponent<engine::Text>();
    }
    if (engine::Text* label = TextComponent.get()) {
        label->typeface = engine::Text::Typeface::Mono;
        label->horizontalAlignment = engine::HorizontalAlignment::Left;
    }
    textBuffer.clear();
    textShow.clear();
    if (charsCount < 1) {
        if (engine::Text* label = TextComponent.get()) {
            label->SetText("");
        }
        return;
    }
    // The tape opens with an extra gap. With the text "AB", a gap of two spaces and charsCount 3,
    // the window is filled with two spaces and "A", and the first label shows one space and "AB".
    for (const std::string& character : SplitCharacters(textEndSpace)) {
        textBuffer.push_back(character);
    }
    AppendTape();
    for (int i = 0; i < charsCount; ++i) {
        MoveCharacter();
    }
    Invoke(kTimer, time, [this] { TimerFunc(); });
}

void TextDigitalNavigateView::textBufferFunc() {
    if (charsCount < 1) {
        return;
    }
    // One character leaves before one enters, which keeps the window at its length.
    if (!textShow.empty()) {
        textShow.pop_front();
    }
    MoveCharacter();
    // One copy of the tape per step is enough, because a step takes a single character.
    if (textBuffer.size() < static_cast<std::size_t>(charsCount)) {
        AppendTape();
    }
}

void TextDigitalNavigateView::TimerFunc() {
    textBufferFunc();
    if (engine::Text* label = TextComponent.get()) {
        std::string shown;
        for (const std::string& character : textShow) {
            shown += character;
        }
        label->SetText(std::move(shown));
    }
    Invoke(kTimer, time, [this] { TimerFunc(); });
}

void TextDigitalNavigateView::MoveCharacter() {
    if (textBuffer.empty()) {
        AppendTape();
    }
    if (!textBuffer.empty()) {  // a text and a gap both empty give no tape
        textShow.push_back(std::move(textBuffer.front()));
        textBuffer.pop_front();
    }
}

void TextDigitalNavigateView::AppendTape() {
    for (const std::string_view part :
         {std::string_view(textStart), std::string_view(textEndSpace)}) {
        for (const std::string& character : SplitCharacters(part)) {
            textBuffer.push_back(character);
        }
    }
}
