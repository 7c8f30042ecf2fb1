/*
 * Checks a view that draws its renderers with its own copy of a template material and tints that
 * copy with the selected colour. Each case selects a colour or none, builds the view, runs one
 * frame and then changes the selection through Vars. Both colour properties follow a change at
 * once, but the first frame turns the base colour white until the next change.
 */
#include "game/views/MaterialColorChangeView.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "TintedSceneryTestSupport.h"
#include "engine/services/MemoryConsole.h"
#include "game/model/Vars.h"

namespace {

using engine::Color;

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kNone{0, 0, 0, 0};
constexpr Color kOrange{1, 0.5f, 0, 1};
constexpr Color kTeal{0, 0.5f, 0.5f, 1};

using MaterialColorChangeViewTest = GameTesting::TintedSceneryTest;

TEST_F(MaterialColorChangeViewTest, BaseStaysWhiteUntilTheSelectionNextChanges) {
    struct Case {
        const char* what;
        std::optional<Color> stored;  // selected before the scene starts
        Color color;                  // "_Color" from creation on
    };
    const std::vector<Case> cases{
        {"a colour selected", kOrange, kOrange},
        {"nothing selected yet", std::nullopt, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The store is shared by both cases; without clearing it, the colour selected in the first
        // would still be selected in the second.
        Skein::DataStore::Instance().Clear();
        if (c.stored) {
            Vars::SetColorSelected(*c.stored);
        }
        auto templateMaterial = std::make_shared<engine::Material>(nullptr);
        templateMaterial->SetColor(MaterialColorChangeView::kColor, kTeal);
        auto* view = MakeView<MaterialColorChangeView>(templateMaterial);
        ExpectDrawnWith(view->materialInstance, templateMaterial);
        const engine::Material& copy = *view->materialInstance;
        EXPECT_EQ(copy.GetColor(MaterialColorChangeView::kColor), c.color) << "on creation";
        EXPECT_EQ(copy.GetColor(MaterialColorChangeView::kBaseColor), c.color);

        Frame();
        EXPECT_EQ(copy.GetColor(MaterialColorChangeView::kBaseColor), kWhite) << "first frame";
        EXPECT_EQ(copy.GetColor(MaterialColorChangeView::kColor), c.color);

        Vars::SetColorSelected(kTeal);
        EXPECT_EQ(copy.GetColor(MaterialColorChangeView::kBaseColor), kTeal);
        EXPECT_EQ(copy.GetColor(MaterialColorChangeView::kColor), kTeal);
        EXPECT_EQ(templateMaterial->GetColor(MaterialColorChangeView::kColor), kTeal)
            << "the template keeps its own colour";
        // Teal is also the template's own colour, so the check above could not tell a template
        // that had been overwritten. Selecting orange makes such a write visible.
        Vars::SetColorSelected(kOrange);
        EXPECT_EQ(templateMaterial->GetColor(MaterialColorChangeView::kColor), kTeal);
    }
}

TEST_F(MaterialColorChangeViewTest, WithoutATemplateItWarnsAndTintsNothing) {
    auto* view = MakeView<MaterialColorChangeView>(nullptr);
    Frame();
    // Neither the frame nor this change may add a second warning or create a material.
    Vars::SetColorSelected(kOrange);
    EXPECT_EQ(view->materialInstance, nullptr);
    EXPECT_EQ(renderers[0]->sharedMaterial, nullptr);
    EXPECT_EQ(console->Count(engine::LogLevel::Warning), 1);
}

}  // namespace
