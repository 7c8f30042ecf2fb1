#pragma once

#include <optional>

#include "IScreen.h"

namespace engine {

// A screen for tests: the facts are fields the test sets (without a safe area, the whole
// screen is safe); the last full-screen mode asked for is recorded.
class TestScreen final : public IScreen {
public:
    int width = 1920;
    int height = 1080;
    float dpi = 96;
    std::optional<Rect> safeArea;
    std::optional<FullScreenMode> fullScreenMode;

    int Width() const override { return width; }
    int Height() const override { return height; }
    float Dpi() const override { return dpi; }
    Rect SafeArea() const override {
        return safeArea.value_or(Rect{0, 0, static_cast<float>(width), static_cast<float>(height)});
    }
    void SetFullScreenMode(FullScreenMode mode) override { fullScreenMode = mode; }
    bool IsFullScreen() const override {
        return fullScreenMode == FullScreenMode::FullScreenWindow;
    }
};

}  // namespace engine
