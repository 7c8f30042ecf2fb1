#include <array>
#include <vector>

#include "OptionsParts.h"

namespace scenes {
namespace {

using engine::GameObject;

// One line of the table, as string ids: what the player does, the key or mouse button that
// does it, and the pad's button.
using Line = std::array<const char*, 3>;

const std::vector<Line> kLines = {
    {"ui_action", "ui_keyboard_mouse", "ui_gamepad"},
    {"ctl_guess", "key_left_click", "pad_south"},
    {"ctl_colour", "key_wheel", "pad_shoulders"},
    {"ctl_zoom", "key_right_wheel", "pad_triggers"},
    {"ctl_move", "key_arrows", "pad_stick"},
    {"ctl_pause", "key_escape", "pad_start"},
    {"ctl_press", "key_enter", "pad_south"},
    {"ctl_back", "key_escape", "pad_east"},
    {"ctl_options", "key_none", "pad_back"},
};

// The columns' left edges and widths; they fill the panel's width.
constexpr std::array<float, 3> kLefts{0, look::Steps(22), look::Steps(53)};
constexpr std::array<float, 3> kWidths{look::Steps(21), look::Steps(30), look::Steps(25)};
constexpr float kLineHeight = look::Steps(5);

}  // namespace

GameObject* AddControlsPanel(GameObject* area) {
    GameObject* panel = AddPanelArea(area, "ControlsPanel");
    float top = 0;
    for (std::size_t line = 0; line < kLines.size(); ++line) {
        const bool heading = line == 0;
        for (std::size_t column = 0; column < kLefts.size(); ++column) {
            const char* id = kLines[line][column];
            engine::Text* text =
                look::AddLocalText(panel, id, id, heading ? look::Type::Body : look::Type::Caption,
                                   column == 0 && !heading ? look::kInkMuted : look::kInk);
            text->horizontalAlignment = engine::HorizontalAlignment::Left;
            look::Place(&text->gameObject(), {0, 1}, {kWidths[column], kLineHeight},
                        {kLefts[column], -top});
        }
        top += heading ? kLineHeight + look::Steps(1) : kLineHeight;
    }
    return panel;
}

}  // namespace scenes
