/*
 * Tests a toggle driven by pointer, keyboard and pad through the event system and by direct calls,
 * checking its state, whether its mark is shown and which changes reach its listener.
 */
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <vector>

#include "WidgetTestSupport.h"

namespace engine::Testing {
namespace {

// A toggle at (100, 300)-(140, 340) with a check mark inside.
class ToggleTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        GameObject& box = AddImageObject("toggle", 100, 300, 40, 40);
        mark = MakePanel("mark", box.transform(), 8, 8, 24, 24).gameObject().AddComponent<Image>();
        toggle = box.AddComponent<Toggle>();
        toggle->graphic = mark;
        toggle->onValueChanged.Add([this](bool isOn) { changes.push_back(isOn); });
    }

    Toggle* toggle = nullptr;
    Image* mark = nullptr;
    std::vector<bool> changes;
};

TEST_F(ToggleTest, AClickEnterSpaceAndAPadPressEachTurnItOver) {
    Frame();
    EXPECT_FALSE(mark->enabled());
    Click({120, 320});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(mark->enabled());
    // Keys and Submit() act on the selected object rather than on the one under the pointer, hence
    // the explicit selection.
    events.SetSelectedGameObject(&toggle->gameObject());
    Press({KeyCode::Return});
    Press({KeyCode::Space});
    EXPECT_TRUE(events.Submit());
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(mark->enabled());
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true, false}));
}

TEST_F(ToggleTest, SettingNotifiesOnlyOnAChangeAndOnlyWhenAsked) {
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(mark->enabled());
    // Already on, so this stays silent; only turning it off adds an entry to `changes`.
    toggle->SetIsOn(true);
    toggle->SetIsOn(false);
    EXPECT_EQ(changes, (std::vector<bool>{false}));
}

TEST_F(ToggleTest, AToggleThatCannotBeTurnedIgnoresClicksAndKeys) {
    // The toggle takes input through its button, so blocking that one blocks the click and the key
    // alike.
    toggle->button()->interactable = false;
    Click({120, 320});
    events.SetSelectedGameObject(&toggle->gameObject());
    Press({KeyCode::Return});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_TRUE(changes.empty());
}

}  // namespace
}  // namespace engine::Testing
