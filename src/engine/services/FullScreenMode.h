#pragma once

namespace engine {

enum class FullScreenMode {
    FullScreenWindow,  // a borderless window covering the whole screen
    Windowed,
};

}  // namespace engine
