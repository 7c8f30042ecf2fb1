#pragma once

// Store paths of the input controls.
class ControlsDataPaths {
public:
    static constexpr const char* CONTROLS_TYPE = "controls.type";
    static constexpr const char* HAPTICS_DISABLED = "controls.haptics_disabled";
};
