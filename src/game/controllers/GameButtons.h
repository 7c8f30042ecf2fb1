#pragma once

#include "engine/core/Behaviour.h"

// The small components that bind the game scene's keys, presses and on-screen buttons to
// the level flow.

// Closes the pause screen when the "Cancel" button goes down.
class CancelInGameSettings : public engine::Behaviour {
protected:
    void Update() override;
};

// Closes the pause screen when its object is pressed.
class ResumeOnClick : public engine::Behaviour {
public:
    // Called by the pointer dispatch when a press lands on this object.
    void OnPointerDown();
};

class NextLevelButton : public engine::Behaviour {
public:
    void Next();
};

class RestartGameButton : public engine::Behaviour {
public:
    void Restart();
};

// A development button: forgets every stored setting.
class DebugButtons : public engine::Behaviour {
public:
    void ResetStoredData();
};
