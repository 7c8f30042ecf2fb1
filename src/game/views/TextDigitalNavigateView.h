#pragma once

#include <deque>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// A dot-matrix sign: `charsCount` characters of an endless tape (the gap, the text, the gap,
// the text, ...) shown in `TextComponent`, moved on by one character every `time` seconds of
// game time. The first label is written `time` seconds after the start, already one
// character in. The label is set in the mono typeface, left-aligned, so that the characters
// keep their places in the window as they move. However short the text, the tape is refilled before
// it runs dry; a window of fewer than one character shows nothing.
class TextDigitalNavigateView : public engine::Behaviour {
public:
    static constexpr const char* kTimer = "TimerFunc";

    std::string textStart;
    // The text of its own object when not set.
    engine::Ref<engine::Text> TextComponent;
    int charsCount = 14;
    float time = 0.2f;
    std::string textEndSpace = "    ";

    // Moves the window one character along the tape.
    void textBufferFunc();
    // One timed step: moves the window, shows it and schedules the next step.
    void TimerFunc();

protected:
    void Start() override;

private:
    // Moves the tape's next character into the window, refilling the tape first when it ran
    // out.
    void MoveCharacter();
    void AppendTape();

    // Characters (each its UTF-8 bytes) still to enter the window, and the window's.
    std::deque<std::string> textBuffer;
    std::deque<std::string> textShow;
};
