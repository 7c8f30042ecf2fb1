/*
 * One test checks that the material given to SetLedColor is put back on the image by the end of a
 * frame in which something else replaced it, while an LED whose object is inactive gets its
 * material at the call and is not corrected afterwards.
 */
#include "game/views/colorwheel/LedColorView.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestSupport.h"

namespace {

class LedColorViewTest : public engine::Testing::UiTest {};

TEST_F(LedColorViewTest, TheLightOutlastsWhateverElseTheFrameDidToTheImage) {
    engine::Canvas& canvas = engine::Testing::MakeCanvas("canvas");
    engine::GameObject& led =
        engine::Testing::MakePanel("LED", canvas.transform(), 0, 0, 16, 16).gameObject();
    auto* image = led.AddComponent<engine::Image>();
    auto* view = led.AddComponent<LedColorView>();
    // The two materials are told apart by address alone, so what they contain does not matter.
    const auto lit = std::make_shared<engine::Material>(nullptr);
    const auto other = std::make_shared<engine::Material>(nullptr);

    view->SetLedColor(lit);
    EXPECT_EQ(image->material(), lit.get());
    image->SetMaterial(other);
    Frame();
    EXPECT_EQ(image->material(), lit.get()) << "set again at the end of the frame";

    // An LED out of the scene takes its light at once and only then.
    led.SetActive(false);
    view->SetLedColor(other);
    EXPECT_EQ(image->material(), other.get());
    image->SetMaterial(lit);
    Frame();
    EXPECT_EQ(image->material(), lit.get());
}

}  // namespace
