#pragma once

#include <string>
#include <vector>

#include "MenuLook.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

// The options' controls in the menus' look: a slider, a check box, a dropdown and a text field,
// each tinted by its state like the menu buttons.
namespace scenes::look {

constexpr engine::Vector2 kSliderSize{Steps(34), Steps(4)};
constexpr float kToggleSide = Steps(5);
constexpr engine::Vector2 kDropdownSize{Steps(36), Steps(6)};
constexpr engine::Vector2 kInputFieldSize{Steps(40), Steps(7)};

// A track `size` big filled in the accent colour up to its value, with a round handle on it.
engine::Slider* AddSlider(engine::GameObject* parent, const std::string& name,
                          engine::Vector2 size = kSliderSize);
// A square box, filled in the accent colour while it is on.
engine::Toggle* AddToggle(engine::GameObject* parent, const std::string& name);
// A field `size` big showing the chosen option, its list one row of the same size per option.
engine::Dropdown* AddDropdown(engine::GameObject* parent, const std::string& name,
                              std::vector<std::string> options,
                              engine::Vector2 size = kDropdownSize);

// A field `size` big for one line of typing, showing the string `placeholderId` while empty.
engine::InputField* AddInputField(engine::GameObject* parent, const std::string& name,
                                  const std::string& placeholderId,
                                  engine::Vector2 size = kInputFieldSize);

}  // namespace scenes::look
