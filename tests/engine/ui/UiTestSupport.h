#pragma once

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::Testing {

inline Canvas& MakeCanvas(const char* name, int sortingOrder = 0,
                          Canvas::RenderMode mode = Canvas::RenderMode::ScreenSpaceOverlay) {
    Canvas& canvas = *GameObject::Create<RectTransform>(name)->AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.renderMode = mode;
    return canvas;
}

// A rectangle covering (x, y)-(x + width, y + height) of its parent's rectangle, measured
// from the parent's lower left corner: screen pixels under an overlay canvas of scale 1.
inline RectTransform& MakePanel(const char* name, Transform& parent, float x, float y, float width,
                                float height) {
    auto& rect = *GameObject::Create<RectTransform>(name)->GetComponent<RectTransform>();
    rect.SetParent(&parent, false);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({x, y});
    rect.SetSizeDelta({width, height});
    return rect;
}

// An engine test on a 1280 x 720 screen, restored afterwards.
class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::Set(1280, 720, 96);
    }
    void TearDown() override {
        EngineTest::TearDown();
        Screen::Set(savedWidth, savedHeight, savedDpi);
    }

private:
    int savedWidth = Screen::width();
    int savedHeight = Screen::height();
    float savedDpi = Screen::dpi();
};

}  // namespace engine::Testing
