#pragma once

#include <string>

#include "MenuLook.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

// The options window and its pages, one file each: shown over the main menu in "Intro" and
// as the settings screen of "game".
namespace scenes {

// What the window's closing button does: close the page over the main menu, or step back to
// the pause screen.
enum class OptionsClose { ClosePage, BackToPause };

// The window: its tabs over the audio, graphics, language and controls panels, a button to
// the level-code page, which covers the tabs while it shows, and its closing button.
engine::GameObject* AddOptionsWindow(engine::GameObject* parent, const std::string& name,
                                     OptionsClose close);
// The options over the main menu: a desktop and a phone window, shown while the options
// are open in place of `mainMenuPanel`.
void AddOptionsPage(engine::GameObject* canvas, engine::GameObject* mainMenuPanel);

// The panels, each filling `area`.
engine::GameObject* AddAudioPanel(engine::GameObject* area);
engine::GameObject* AddGraphicsPanel(engine::GameObject* area);
engine::GameObject* AddLanguagePanel(engine::GameObject* area);
engine::GameObject* AddControlsPanel(engine::GameObject* area);
engine::GameObject* AddCodesPage(engine::GameObject* area);

// Where a row's controls begin, right of its label.
constexpr float kOptionControlsLeft = look::Steps(20);

// A panel over the whole of `area`, drawn in the window's colour.
engine::GameObject* AddPanelArea(engine::GameObject* area, const std::string& name);
// Row `index` of a panel, counted from its top, with the text `labelId` at its left; the
// row's controls stand from kOptionControlsLeft on.
engine::GameObject* AddOptionRow(engine::GameObject* panel, const std::string& name,
                                 const std::string& labelId, int index);
// Places a control of a row `left` canvas units from the row's left edge, `size` big.
void PlaceInRow(engine::GameObject* control, float left, engine::Vector2 size);

}  // namespace scenes
