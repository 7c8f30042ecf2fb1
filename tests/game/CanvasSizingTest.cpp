/*
 * Checks how the interface gets its sizes: the scale factor chosen from screen, density and
 * platform, a panel that copies the extent of its children, and a panel that fits its text.
 * Components are attached to fresh objects, a frame is run, and the resulting factor or size is
 * compared with a value worked out by hand. Screen, platform flag and installed font are global
 * state, so they have to be put back after use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EngineTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/IFont.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/CanvasScaleAdjuster.h"
#include "game/MirrorChildContentSize.h"
#include "game/PanelAutoSizer.h"
#include "game/model/Vars.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

class CanvasSizing : public engine::Testing::EngineTest {
protected:
    // The screen and the mobile flag outlive a test, so both are reset here, or the next test
    // would start on the last screen set.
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
    // The inches in the names are the diagonal in pixels divided by the density: 1920 × 1080 has a
    // diagonal of about 2203 pixels, and 2203 / 96 = 22.9. The cases at 6.95 and 13.95 inches pin
    // down the gaps between the size ranges, where the result is 1.5.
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
        // The density and the platform are not arguments of the calculation, so they have to be
        // set globally before the call.
        engine::Screen::Set(c.width, c.height, c.dpi);
        Vars::SetIsMobile(c.mobile);
        // Exact comparison works because the factors are multiples of 0.5, which a float holds
        // without rounding.
        EXPECT_EQ(CanvasScaleAdjuster::CalculateScaleFactor(c.width, c.height), c.expected)
            << c.name;
    }
}

TEST_F(CanvasSizing, AtStartTheScalerTakesTheFactorAndAPhoneHidesItsFrame) {
    // The 6.58 inch phone of the table above, hence the expected factor of 2.5.
    engine::Screen::Set(1080, 2400, 400);
    Vars::SetIsMobile(true);
    for (const bool isPhone : {false, true}) {
        GameObject* canvas = GameObject::Create<RectTransform>("canvas");
        auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
        GameObject* frame = GameObject::Create<RectTransform>("frame");
        auto* adjuster = canvas->AddComponent<CanvasScaleAdjuster>();
        // Set after the component is added but before the first frame, which is when the adjuster
        // reads them.
        adjuster->isPhone = isPhone;
        adjuster->frameBackground = frame;
        Frame();
        EXPECT_EQ(scaler->scaleFactor, 2.5f);
        // The scale factor is the same in both rounds; the flag decides only whether the frame
        // stays visible.
        EXPECT_EQ(frame->activeSelf(), !isPhone);
        // Once at start: a later screen changes nothing.
        engine::Screen::Set(1280, 720, 96);
        Frame();
        EXPECT_EQ(scaler->scaleFactor, 2.5f);
        // The second canvas has to start on the phone's screen again.
        engine::Screen::Set(1080, 2400, 400);
    }
}

TEST_F(CanvasSizing, APanelMirrorsItsChildrenStacked) {
    GameObject* panel = GameObject::Create<RectTransform>("panel");
    // Added before there are any children, so the size must come from the children present when
    // the frame runs.
    panel->AddComponent<MirrorChildContentSize>();
    for (const engine::Vector2 size :
         {engine::Vector2{100, 40}, engine::Vector2{80, 30}, engine::Vector2{120, 20}}) {
        GameObject* child = GameObject::Create<RectTransform>("child");
        child->transform().SetParent(&panel->transform(), false);
        // The cast holds because the object was created with a RectTransform as its transform.
        static_cast<RectTransform&>(child->transform()).SetSizeDelta(size);
        // Grandchildren are not counted.
        GameObject::Create<RectTransform>("inner")->transform().SetParent(&child->transform(),
                                                                          false);
    }
    Frame();
    // The width is that of the widest child, 120, and the height is the sum 40 + 30 + 20 = 90.
    EXPECT_EQ(static_cast<RectTransform&>(panel->transform()).sizeDelta(),
              (engine::Vector2{120, 90}));

    // Children narrower than nothing (stretched ones) give no negative width.
    for (engine::Transform* child : panel->transform().children()) {
        static_cast<RectTransform*>(child)->SetSizeDelta({-10, 10});
    }
    Frame();
    // Three heights of 10 add up to 30. The widest child is -10, so the width stops at 0. The
    // panel also shrinks from its earlier size, so the old values must not linger.
    EXPECT_EQ(static_cast<RectTransform&>(panel->transform()).sizeDelta(),
              (engine::Vector2{0, 30}));
}

// Every character (byte) half the pixel size wide, a line the pixel size high.
class HalfEmFont final : public engine::IFont {
public:
    engine::LoadResult<engine::RgbaImage> Render(const std::string& text, int size) override {
        const int width = Width(text, size);
        engine::RgbaImage image{width, size, {}};
        // Four bytes per pixel, all 255, which makes a solid opaque white block of the measured
        // size.
        image.bytes.assign(static_cast<std::size_t>(width) * size * 4, 255);
        return engine::LoadResult<engine::RgbaImage>::Success(std::move(image));
    }
    // Shares Width with Render, so that measured and drawn widths agree.
    engine::LoadResult<int> MeasureWidth(const std::string& text, int size) override {
        return engine::LoadResult<int>::Success(Width(text, size));
    }
    engine::LoadResult<int> LineHeight(int size) override {
        return engine::LoadResult<int>::Success(size);
    }

private:
    static int Width(const std::string& text, int size) {
        // Multiplies before halving, so odd sizes lose at most half a pixel in total: 3 characters
        // at size 15 give 45 / 2 = 22, not 3 × 7 = 21.
        return static_cast<int>(text.size()) * size / 2;
    }
};

// A panel sized to a text of 19 characters, 10 units each, in a rectangle 100 wide: a
// wrapping text keeps the panel to its rectangle's width and grows it a line down; a text
// that does not wrap widens it.
TEST_F(CanvasSizing, APanelTakesItsTextsPreferredSizeAndPadding) {
    // Has to be in place before a text is measured, as the expected sizes rest on its simple
    // widths.
    engine::Text::InstallFont(std::make_shared<HalfEmFont>());
    struct Case {
        bool wrap;
        engine::Vector2 expected;
    };
    // On one line the text is 19 × 10 = 190 wide and 20 high, and a padding of 10 each way gives
    // 200 × 30. Wrapped at 100, "aaaa bbbb" takes 90 and a third word would need 140, so there are
    // two lines: 100 + 10 by 40 + 10.
    for (const Case& c : {Case{false, {200, 30}}, Case{true, {110, 50}}}) {
        SCOPED_TRACE(c.wrap ? "wrapping" : "on one line");
        // Created inactive so that the sizer does not wake before its targetText is set; on an
        // active object it would find no text and switch itself off, as the last part shows.
        GameObject* panel = GameObject::Create<RectTransform>("panel", false);
        GameObject* label = GameObject::Create<RectTransform>("label");
        label->transform().SetParent(&panel->transform(), false);
        static_cast<RectTransform&>(label->transform()).SetSizeDelta({100, 20});
        auto* text = label->AddComponent<engine::Text>();
        text->fontSize = 20;
        text->wrap = c.wrap;
        text->SetText("aaaa bbbb cccc dddd");
        panel->AddComponent<PanelAutoSizer>()->targetText = text;
        // Wakes the sizer now that the label and the reference are complete.
        panel->SetActive(true);
        Frame();
        EXPECT_EQ(static_cast<RectTransform&>(panel->transform()).sizeDelta(), c.expected);
    }
    // The font is shared by all texts, so it is removed before other tests run.
    engine::Text::InstallFont(nullptr);

    // Without a text to follow, it says so and does nothing.
    GameObject* bare = GameObject::Create<RectTransform>("bare");
    auto* sizer = bare->AddComponent<PanelAutoSizer>();
    // No frame has run: the sizer disables itself as soon as it is added to an active object.
    EXPECT_FALSE(sizer->enabled());
    // The log is not cleared in this test, so a count of one also shows that the two panels above
    // logged no error.
    ASSERT_EQ(logger->errors.size(), 1u);
    EXPECT_NE(logger->errors[0].find("\"bare\""), std::string::npos) << logger->errors[0];
}

}  // namespace
