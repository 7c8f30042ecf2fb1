#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/CanvasScaleAdjuster.h"
#include "game/MirrorChildContentSize.h"
#include "game/model/Vars.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

class CanvasSizing : public engine::Testing::EngineTest {
protected:
    void TearDown() override {
        Vars::SetIsMobile(false);
        engine::Screen::Set(1280, 720, 96);
        EngineTest::TearDown();
    }
};

TEST_F(CanvasSizing, TheScaleFactorFollowsTheScreensSizeDensityAndPlatform) {
    struct Case {
        const char* name;
        int width;
        int height;
        float dpi;
        bool mobile;
        float expected;
    };
    const Case cases[] = {
        {"small desktop", 1280, 720, 96, false, 1.5f},
        {"small desktop at any density", 800, 600, 300, false, 1.5f},
        {"4K desktop", 3840, 2160, 96, false, 3.5f},
        {"full HD desktop: 22.9 inches", 1920, 1080, 96, false, 2.0f},
        {"1280 × 800 is not small: 15.7 inches", 1280, 800, 96, false, 2.0f},
        {"a desktop of no density counts as 96 dpi", 1920, 1080, 0, false, 2.0f},
        {"phone at 400 dpi: 6.58 inches", 1080, 2400, 400, true, 2.5f},
        {"small mobile screens use the table", 1280, 720, 300, true, 2.5f},
        {"phone at 150 dpi: 6.15 inches", 600, 700, 150, true, 1.0f},
        {"exactly 200 dpi takes the lower rows", 1200, 1800, 200, true, 2.5f},
        {"tablet above 200 dpi", 1600, 2560, 264, true, 3.0f},
        {"6.95 inches falls between the rows", 834, 1112, 200, true, 1.5f},
        {"13.95 inches falls between the rows", 1674, 2232, 200, true, 1.5f},
        {"large mobile screen", 2560, 1440, 96, true, 2.0f},
        {"4K mobile screen uses the table", 3840, 2160, 0, true, 2.0f},
    };
    for (const Case& c : cases) {
        engine::Screen::Set(c.width, c.height, c.dpi);
        Vars::SetIsMobile(c.mobile);
        EXPECT_EQ(CanvasScaleAdjuster::CalculateScaleFactor(c.width, c.height), c.expected)
            << c.name;
    }
}

TEST_F(CanvasSizing, AtStartTheScalerTakesTheFactorAndAPhoneHidesItsFrame) {
    engine::Screen::Set(1080, 2400, 400);
    Vars::SetIsMobile(true);
    for (const bool isPhone : {false, true}) {
        GameObject* canvas = GameObject::Create<RectTransform>("canvas");
        auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
        GameObject* frame = GameObject::Create<RectTransform>("frame");
        auto* adjuster = canvas->AddComponent<CanvasScaleAdjuster>();
        adjuster->isPhone = isPhone;
        adjuster->frameBackground = frame;
        Frame();
        EXPECT_EQ(scaler->scaleFactor, 2.5f);
        EXPECT_EQ(frame->activeSelf(), !isPhone);
        // Once at start: a later screen changes nothing.
        engine::Screen::Set(1280, 720, 96);
        Frame();
        EXPECT_EQ(scaler->scaleFactor, 2.5f);
        engine::Screen::Set(1080, 2400, 400);
    }
}

TEST_F(CanvasSizing, APanelMirrorsItsChildrenStacked) {
    GameObject* panel = GameObject::Create<RectTransform>("panel");
    panel->AddComponent<MirrorChildContentSize>();
    for (const engine::Vector2 size :
         {engine::Vector2{100, 40}, engine::Vector2{80, 30}, engine::Vector2{120, 20}}) {
        GameObject* child = GameObject::Create<RectTransform>("child");
        child->transform().SetParent(&panel->transform(), false);
        static_cast<RectTransform&>(child->transform()).SetSizeDelta(size);
        // Grandchildren are not counted.
        GameObject::Create<RectTransform>("inner")->transform().SetParent(&child->transform(),
                                                                          false);
    }
    Frame();
    EXPECT_EQ(static_cast<RectTransform&>(panel->transform()).sizeDelta(),
              (engine::Vector2{120, 90}));

    // Children narrower than nothing (stretched ones) give no negative width.
    for (engine::Transform* child : panel->transform().children()) {
        static_cast<RectTransform*>(child)->SetSizeDelta({-10, 10});
    }
    Frame();
    EXPECT_EQ(static_cast<RectTransform&>(panel->transform()).sizeDelta(),
              (engine::Vector2{0, 30}));
}

}  // namespace
