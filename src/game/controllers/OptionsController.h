#pragma once

// The options page's two store values, written by the menus' buttons and the pad. Every call
// writes its value, also when it does not change, so listeners hear each press.
class OptionsController {
public:
    OptionsController() = delete;

    static void ShowOptions();
    static void HideOptions();
    static void ToggleOptions();
    static void ShowAudioOptions();
    static void ShowGraphicsOptions();
    static void ShowCodesOptions();
};
