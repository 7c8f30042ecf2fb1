/*
 * Builds the options' language panel: its view component and a muted note at the top.
 */
#include "OptionsParts.h"
#include "game/views/options/OptionsLanguageView.h"

namespace scenes {

engine::GameObject* AddLanguagePanel(engine::GameObject* area) {
    engine::GameObject* panel = AddPanelArea(area, "LanguagePanel");
    panel->AddComponent<OptionsLanguageView>();
    engine::Text* note =
        look::AddLocalText(panel, "Note", "ui_language_note", look::Type::Body, look::kInkMuted);
    note->wrap = true;
    // The note's box is 480 by 64 units; wrapping keeps longer translations within its width.
    look::Place(&note->gameObject(), {0.5f, 1}, {look::Steps(60), look::Steps(8)},
                {0, -look::Steps(1)});
    return panel;
}

}  // namespace scenes
