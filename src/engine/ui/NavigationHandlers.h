#pragma once

#include "MoveDirection.h"

namespace engine {

// What a widget does with the navigation that reaches it while its object is selected: the
// event system offers each step (EventSystem::Move, Submit, Cancel, from the keyboard and a
// pad alike) to the selected object first, and only when no component there takes it does
// the step do its usual work (move the selection, press the button, press the cancel button).
// Each returns whether it took the step.

// Offered on the selected object.
class IMoveHandler {
public:
    virtual ~IMoveHandler() = default;
    virtual bool OnMove(MoveDirection direction) = 0;
};

// Offered on the selected object, before its button is pressed.
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual bool OnSubmit() = 0;
};

// Offered on the selected object and then its ancestors (a pop-up list closes on it), before
// the screen's cancel button is pressed.
class ICancelHandler {
public:
    virtual ~ICancelHandler() = default;
    virtual bool OnCancel() = 0;
};

}  // namespace engine
