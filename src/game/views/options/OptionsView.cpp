/*
 * Start ties each button that is set to its panel, and a click hands that panel to ShowPanel,
 * which leaves it as the one shown.
 */
#include "OptionsView.h"

#include <utility>

void OptionsView::Start() {
    for (const auto& tab :
         {std::pair{audioMenuButton, audioPanel}, std::pair{graphicsMenuButton, graphicsPanel},
          std::pair{languageMenuButton, languagePanel},
          std::pair{controlsMenuButton, controlsPanel}}) {
        if (tab.first != nullptr) {
            // The handler keeps a copy of this pointer, so assigning another panel to the field
            // later does not change what the button opens.
            engine::GameObject* panel = tab.second;
            tab.first->onClick.Add([this, panel] { ShowPanel(panel); });
        }
    }
}

void OptionsView::ShowPanel(engine::GameObject* panel) {
    for (engine::GameObject* each : {audioPanel, graphicsPanel, languagePanel, controlsPanel}) {
        if (each != nullptr) {
            each->SetActive(false);
        }
    }
    // A null panel leaves all four hidden.
    if (panel != nullptr) {
        panel->SetActive(true);
    }
}
