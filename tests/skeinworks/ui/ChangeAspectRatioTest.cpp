/*
 * Checks the viewport that keeps a camera's picture at a chosen shape by leaving bars at the sides
 * or at top and bottom. The first test calls the static calculation directly with screen ratios.
 * The fixture then puts a main camera in the scene, and the other tests drive the component
 * through frames and direct calls and read the result back from that camera.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestSupport.h"
#include "engine/render/Camera.h"
#include "skeinworks/ui/ChangeAspectRatio.h"

namespace {

using Orientation = ChangeAspectRatio::Orientation;

struct ViewportCase {
    const char* name;
    Orientation orientation;
    int width;
    int height;
    engine::Rect viewport;
};

TEST(ChangeAspectRatioViewports, BarsGoWhereTheScreenIsWiderOrNarrowerThanTheTarget) {
    // The 9:16 target divided by the 16:9 screen: 0.5625 / 1.7778 is about 0.3164 of the screen's
    // width.
    const float portraitWidth = (1080.0f / 1920.0f) / (1920.0f / 1080.0f);
    const ViewportCase cases[] = {
        {"free", Orientation::Free, 1024, 768, {0, 0, 1, 1}},
        {"landscape on 4:3", Orientation::Landscape, 1024, 768, {0, 0.125f, 1, 0.75f}},
        {"landscape on 16:9", Orientation::Landscape, 1920, 1080, {0, 0, 1, 1}},
        {"landscape on 21:9", Orientation::Landscape, 2560, 1080, {0.125f, 0, 0.75f, 1}},
        {"portrait on 16:9",
         Orientation::Portrait,
         1920,
         1080,
         {(1 - portraitWidth) / 2, 0, portraitWidth, 1}},
        {"portrait on 9:16", Orientation::Portrait, 1080, 1920, {0, 0, 1, 1}},
    };
    for (const ViewportCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The sizes become floats before the division; as integers, 1024 / 768 would give 1. On
        // that screen landscape gets the height (4/3) / (16/9) = 0.75, and half of the remaining
        // 0.25 goes below it as y = 0.125.
        const auto viewport = ChangeAspectRatio::ViewportFor(
            c.orientation, static_cast<float>(c.width) / static_cast<float>(c.height));
        ASSERT_TRUE(viewport);
        EXPECT_NEAR(viewport->x, c.viewport.x, 1e-6f);
        EXPECT_NEAR(viewport->y, c.viewport.y, 1e-6f);
        EXPECT_NEAR(viewport->width, c.viewport.width, 1e-6f);
        EXPECT_NEAR(viewport->height, c.viewport.height, 1e-6f);
    }
    EXPECT_NEAR(portraitWidth, 0.3164f, 1e-4f);
    // A value outside the enumerators yields no viewport, so callers must test the result before
    // they use it.
    EXPECT_FALSE(ChangeAspectRatio::ViewportFor(static_cast<Orientation>(7), 1.5f));
}

class ChangeAspectRatioOnCamera : public engine::Testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::GameObject* holder = engine::GameObject::Create("camera");
        // The tests do not hand this camera to the component; the tag is what marks it as the main
        // one.
        holder->SetTag(engine::Camera::kMainCameraTag);
        camera = holder->AddComponent<engine::Camera>();
    }
    engine::Camera* camera = nullptr;
};

TEST_F(ChangeAspectRatioOnCamera, SetsTheViewportOnceAtStartAndAgainOnlyWhenChanged) {
    engine::Screen::Set(1024, 768, 96);
    auto* aspect = engine::GameObject::Create("aspect")->AddComponent<ChangeAspectRatio>();
    // Must be set before the first frame, since that is when the starting orientation is applied.
    aspect->currentOrientation = Orientation::Landscape;
    Frame();
    EXPECT_EQ(camera->rect, (engine::Rect{0, 0.125f, 1, 0.75f}));
    // In pixels: 0.125 * 768 = 96 and 0.75 * 768 = 576.
    EXPECT_EQ(camera->pixelRect(), (engine::PixelRect{0, 96, 1024, 576}));

    // A later resize is not followed.
    engine::Screen::Set(1920, 1080, 96);
    Frame();
    EXPECT_EQ(camera->rect, (engine::Rect{0, 0.125f, 1, 0.75f}));

    // Three toggles come back to the start, each one applied at once.
    aspect->ToggleOrientation();
    EXPECT_EQ(aspect->currentOrientation, Orientation::Portrait);
    EXPECT_LT(camera->rect.width, 0.5f);
    aspect->ToggleOrientation();
    EXPECT_EQ(aspect->currentOrientation, Orientation::Free);
    EXPECT_EQ(camera->rect, (engine::Rect{0, 0, 1, 1}));
    aspect->ToggleOrientation();
    EXPECT_EQ(aspect->currentOrientation, Orientation::Landscape);
    EXPECT_EQ(camera->rect, (engine::Rect{0, 0, 1, 1})) << "16:9 fills the screen";
}

// Dividing these sizes would give no number, infinity or zero. The viewport must stay as it was
// for 1024 by 768, even though the orientation is applied again each time.
TEST_F(ChangeAspectRatioOnCamera, AMinimisedWindowKeepsTheLastScreensShape) {
    auto* aspect = engine::GameObject::Create("aspect")->AddComponent<ChangeAspectRatio>();
    engine::Screen::Set(1024, 768, 96);
    aspect->ChangeOrientation(Orientation::Landscape);
    for (const auto& [width, height] : {std::pair{0, 0}, std::pair{1024, 0}, std::pair{0, 768}}) {
        engine::Screen::Set(width, height, 96);
        aspect->ChangeOrientation(Orientation::Landscape);
        EXPECT_EQ(camera->rect, (engine::Rect{0, 0.125f, 1, 0.75f}));
        EXPECT_TRUE(std::isfinite(camera->aspect()));
    }
}

}  // namespace
