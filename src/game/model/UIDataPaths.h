#pragma once

// Store paths of the options page and the theme.
class UIDataPaths {
public:
    static constexpr const char* OPTIONS_OPEN = "ui.options.open";
    static constexpr const char* OPTIONS_MENU = "ui.options.menu";
    static constexpr const char* THEME = "ui.theme";
};
