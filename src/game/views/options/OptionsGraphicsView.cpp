#include "OptionsGraphicsView.h"

#include "engine/services/Services.h"

void OptionsGraphicsView::Start() {
    if (displayModeDropdown == nullptr) {
        return;
    }
    // Shown as it is, so that the first choice of the other mode changes it.
    displayModeDropdown->SetValueWithoutNotify(
        engine::Services::Screen().IsFullScreen() ? kFullScreenIndex : kWindowedIndex);
    displayModeDropdown->onValueChanged.Add([this](int index) { ChangeDisplayMode(index); });
}

void OptionsGraphicsView::ChangeDisplayMode(int index) {
    engine::Services::Screen().SetFullScreenMode(index == kFullScreenIndex
                                                     ? engine::FullScreenMode::FullScreenWindow
                                                     : engine::FullScreenMode::Windowed);
}
