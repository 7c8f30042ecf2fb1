/*
 * Checks a view that tints its own copy of a template material, with plain colour for the lines
 * and brightened colour for the solder points. The copy is made in the first frame, so the
 * selection and the template's colour must be set before it. Later selections are written straight
 * to the copy, and the template is left alone.
 */
#include "game/views/PcbColorView.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "TintedSceneryTestSupport.h"
#include "game/model/Vars.h"

namespace {

using engine::Color;

constexpr Color kNone{0, 0, 0, 0};

using PcbColorViewTest = GameTesting::TintedSceneryTest;

TEST_F(PcbColorViewTest, SolderPointsGlowInTheSelectedColourAtTheTemplatesBrightness) {
    struct Case {
        const char* what;
        Color templateWelding;
        std::optional<Color> selected;
        float intensity;
        Color welding;
        Color lines;
    };
    const Color blue{0.5f, 0.25f, 1, 1};
    // Brightness is the template's largest colour channel, alpha left out: {2, 4, 1, 1} gives 4,
    // and black with alpha 1 gives 0. The selected colour is multiplied by it in all four
    // channels, alpha included, so blue {0.5, 0.25, 1, 1} becomes {2, 1, 4, 4}, and brightness 0
    // clears everything.
    const std::vector<Case> cases{
        {"a bright template", {2, 4, 1, 1}, blue, 4, {2, 1, 4, 4}, blue},
        {"a black template stays black", {0, 0, 0, 1}, blue, 0, kNone, blue},
        {"nothing selected yet", {2, 4, 1, 1}, std::nullopt, 4, kNone, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Skein::DataStore::Instance().Clear();
        if (c.selected) {
            Vars::SetColorSelected(*c.selected);
        }
        auto templateMaterial = std::make_shared<engine::Material>(nullptr);
        templateMaterial->SetColor(PcbColorView::kWeldingColor, c.templateWelding);
        auto* view = MakeView<PcbColorView>(templateMaterial);
        EXPECT_EQ(view->materialInstance, nullptr) << "made before the first frame";

        Frame();
        ExpectDrawnWith(view->materialInstance, templateMaterial);
        EXPECT_EQ(view->emissiveIntensity, c.intensity);
        EXPECT_EQ(view->materialInstance->GetColor(PcbColorView::kWeldingColor), c.welding);
        EXPECT_EQ(view->materialInstance->GetColor(PcbColorView::kLinesColor), c.lines);
        EXPECT_EQ(templateMaterial->GetColor(PcbColorView::kWeldingColor), c.templateWelding);

        // The brightness was taken once: a later change of the template does not count.
        templateMaterial->SetColor(PcbColorView::kWeldingColor, {9, 9, 9, 1});
        Vars::SetColorSelected({1, 0, 0.5f, 1});
        // For the bright template k is still 4, giving {4, 0, 2, 4}; reading the template again
        // would give 9.
        const float k = c.intensity;
        EXPECT_EQ(view->materialInstance->GetColor(PcbColorView::kWeldingColor),
                  (Color{k, 0, 0.5f * k, k}));
        EXPECT_EQ(view->materialInstance->GetColor(PcbColorView::kLinesColor),
                  (Color{1, 0, 0.5f, 1}));
    }
}

}  // namespace
