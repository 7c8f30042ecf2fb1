/*
 * Fixes the "game." keys in one place, so that whoever writes a value and whoever reads or listens
 * to it meet at the same string. Vars wraps many of them in typed accessors.
 */
#pragma once

// Store paths of the level in play.
class RuntimeGameDataPaths {
public:
    static constexpr const char* SCORE = "game.score";
    static constexpr const char* TIME_ELAPSED = "game.time_elapsed";
    static constexpr const char* TIME_LIMIT = "game.time_limit";
    static constexpr const char* TIMER_ENABLED = "game.timer_enabled";
    static constexpr const char* LEVEL = "game.level";
    static constexpr const char* COLOR_SELECTED = "game.color_selected";
    static constexpr const char* COLOR_LIST = "game.color_list";
    // Lies beneath the path of LEVEL, since "game.level" is its parent segment.
    static constexpr const char* LEVEL_LIST = "game.level.list";
    static constexpr const char* BOARD = "game.board";
    static constexpr const char* HIGHLIGHTS = "game.highlights";
    static constexpr const char* SPOT_STATES = "game.spot_states";
    static constexpr const char* SELECTED_SPOT = "game.selected_spot";
    // Vars::GameCurrentTime subtracts the value here from the engine's time.
    static constexpr const char* START_TIME = "game.start_time";
    static constexpr const char* REVEAL_BOUNDS = "game.reveal_bounds";
    static constexpr const char* DIMENSIONS = "game.dimensions";
    static constexpr const char* CAM_POSITION = "game.cam_position";
    static constexpr const char* MODE = "game.mode";
};
