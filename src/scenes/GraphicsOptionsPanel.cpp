/*
 * Builds the graphics page of the options: one row with a display mode dropdown, handed to the
 * view on the panel. The row's label is a string id, the entries fixed text.
 */
#include "OptionsParts.h"
#include "WidgetLook.h"
#include "game/views/options/OptionsGraphicsView.h"

namespace scenes {

engine::GameObject* AddGraphicsPanel(engine::GameObject* area) {
    engine::GameObject* panel = AddPanelArea(area, "GraphicsPanel");
    engine::GameObject* row = AddOptionRow(panel, "DisplayRow", "ui_display_mode", 0);
    engine::Dropdown* dropdown = look::AddDropdown(row, "DisplayMode", {"Full screen", "Windowed"});
    PlaceInRow(&dropdown->gameObject(), kOptionControlsLeft, look::kDropdownSize);
    panel->AddComponent<OptionsGraphicsView>()->displayModeDropdown = dropdown;
    return panel;
}

}  // namespace scenes
