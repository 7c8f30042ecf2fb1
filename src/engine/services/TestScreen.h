#pragma once

#include <optional>

#include "IScreen.h"

namespace engine {

// A screen for tests: the facts are fields the test sets; the last full-screen mode asked
// for is recorded.
class TestScreen final : public IScreen {
public:
    int width = 1920;
    int height = 1080;
    float dpi = 96;
    std::optional<FullScreenMode> fullScreenMode;

    int Width() const override { return width; }
    int Height() const override { return height; }
    float Dpi() const override { return dpi; }
    void SetFullScreenMode(FullScreenMode mode) override { fullScreenMode = mode; }
    bool IsFullScreen() const override {
        return fullScreenMode == FullScreenMode::FullScreenWindow;
    }
};

}  // namespace engine
