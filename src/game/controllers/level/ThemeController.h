#pragma once

#include <string>

// The theme of the level in play, which views of the game scene follow at "ui.theme".
class ThemeController {
public:
    ThemeController() = delete;

    // `theme` is a theme id (LevelCatalogue::GetTheme).
    static void SetTheme(const std::string& theme);
};
