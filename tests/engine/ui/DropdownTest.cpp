/*
 * Drives a dropdown by mouse and keyboard and checks its list, its value, its caption and the
 * notifications it sends. The page around it is built to get in the way: a covering canvas lies
 * over the place where the list opens, and other buttons log their presses. Reaching an item
 * therefore shows that the list is in front, and an unchanged log shows that input meant for the
 * list did not leak to the page. Tests read the open list afresh through its buttons, since it
 * exists only while the dropdown is open.
 */
#include "engine/ui/Dropdown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "engine/ui/Text.h"

namespace engine::Testing {
namespace {

// A dropdown at (100, 400)-(300, 440) of three options, whose items are 30 high; a canvas in
// front covers the room below it; a back button (the screen's cancel button) and another
// button lie elsewhere.
class DropdownTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Button& back = AddButton("back", 20, 650, 100, 40);
        back.isCancelButton = true;
        back.onClick.Add([this] { pressed.emplace_back("back"); });
        AddButton("other", 600, 100, 100, 40).onClick.Add([this] {
            pressed.emplace_back("other");
        });
        // A high sorting order, with a cover over y 250 to 390, right where the list will open
        // below the dropdown's edge at 400.
        Canvas& front = MakeCanvas("front", 100);
        AddImageObject("cover", 100, 250, 200, 140, &front.transform());

        dropdown = AddDropdown("dropdown", 400);
    }

    Dropdown* AddDropdown(const char* name, float y) {
        GameObject& face = AddImageObject(name, 100, y, 200, 40);
        // The member follows the dropdown added last, so a second call leaves the first one's
        // caption without a pointer here.
        caption =
            MakePanel("caption", face.transform(), 0, 0, 200, 40).gameObject().AddComponent<Text>();
        auto* added = face.AddComponent<Dropdown>();
        added->captionText = caption;
        // Runs for each item made from the template. The label is the one Text under the item,
        // which is how LabelOf finds it.
        added->itemTemplate = Prefab::WithTransform<RectTransform>("Item", [](GameObject& item) {
            item.AddComponent<Image>();
            MakePanel("label", item.transform(), 0, 0, 200, 30).gameObject().AddComponent<Text>();
        });
        added->itemTemplate.sizeDelta = {200, 30};
        added->SetOptions({"Full screen", "Windowed", "Third"});
        // Added after the options: SetOptions can itself notify when it has to move the value, and
        // the tests count changes from here.
        added->onValueChanged.Add([this](int value) { changes.push_back(value); });
        return added;
    }

    // The item of `index` in the open list; null when there is none.
    GameObject* Item(int index) const {
        // Looked up on each call, because the list is missing while the dropdown is closed and
        // built anew when it opens.
        GameObject* list = dropdown->list();
        if (list == nullptr) {
            return nullptr;
        }
        const auto items = list->GetComponentsInChildren<Button>();
        // An index past the end gives null; a negative one is not checked for and must not be
        // passed.
        return index < static_cast<int>(items.size()) ? &items[index]->gameObject() : nullptr;
    }
    Vector2 CentreOf(const GameObject& object) const {
        // The midpoint of two opposite corners, in world units, which on an overlay canvas are the
        // screen's pixels and so can be clicked.
        const auto corners = static_cast<RectTransform&>(object.transform()).GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    std::string LabelOf(const GameObject& item) const {
        return item.GetComponentInChildren<Text>()->text();
    }

    Dropdown* dropdown = nullptr;
    Text* caption = nullptr;
    std::vector<int> changes;
    std::vector<std::string> pressed;
};

TEST_F(DropdownTest, AClickOpensTheListInFrontOfEverythingAndAChoiceTakesIt) {
    EXPECT_EQ(caption->text(), "Full screen");
    Click({200, 420});
    ASSERT_TRUE(dropdown->isOpen());
    // One item per option, top to bottom under the dropdown, the current one selected.
    for (int index = 0; index < 3; ++index) {
        ASSERT_NE(Item(index), nullptr);
        EXPECT_EQ(LabelOf(*Item(index)), dropdown->options()[index]);
        // The first item hangs from the lower edge at 400, so its centre is at 400 - 15, or 385;
        // the next two are at 355 and 325.
        EXPECT_EQ(CentreOf(*Item(index)), Vector2(200, 385 - 30.0f * static_cast<float>(index)));
    }
    EXPECT_EQ(events.currentSelectedGameObject(), Item(0));
    // The item is reached through the canvas in front.
    Click({200, 355});
    EXPECT_FALSE(dropdown->isOpen());
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(caption->text(), "Windowed");
    EXPECT_EQ(changes, (std::vector<int>{1}));
    // Selection returns to the dropdown, so the keyboard carries on from there.
    EXPECT_STREQ(SelectedName(), "dropdown");
}

TEST_F(DropdownTest, TheKeyboardMovesWithinTheOpenListAndChoosesWithEnter) {
    // Starts on the middle option without a notification, so the log holds just the choice made
    // later.
    dropdown->SetValueWithoutNotify(1);
    events.SetSelectedGameObject(&dropdown->gameObject());
    Press({KeyCode::Return});
    ASSERT_TRUE(dropdown->isOpen());
    EXPECT_EQ(events.currentSelectedGameObject(), Item(1));
    Press({KeyCode::DownArrow});
    EXPECT_EQ(events.currentSelectedGameObject(), Item(2));
    // Nothing of the page is reached from the list.
    Press({KeyCode::DownArrow});
    Press({KeyCode::RightArrow});
    EXPECT_EQ(events.currentSelectedGameObject(), Item(2));
    Press({KeyCode::UpArrow});
    Press({KeyCode::UpArrow});
    EXPECT_EQ(events.currentSelectedGameObject(), Item(0));
    // Space chooses like Return, and the single logged change shows that moving the selection
    // alone did not alter the value.
    Press({KeyCode::Space});
    EXPECT_FALSE(dropdown->isOpen());
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(changes, (std::vector<int>{0}));
    EXPECT_STREQ(SelectedName(), "dropdown");
}

TEST_F(DropdownTest, EscapeAndAClickOutsideCloseTheListAndChangeNothing) {
    events.SetSelectedGameObject(&dropdown->gameObject());
    EXPECT_TRUE(events.Submit());
    // Moves to another item first, so that closing has something to discard.
    Press({KeyCode::DownArrow});
    Press({KeyCode::Escape});
    EXPECT_FALSE(dropdown->isOpen());
    EXPECT_STREQ(SelectedName(), "dropdown");
    // Closed, Escape is the screen's again.
    Press({KeyCode::Escape});
    // Exactly one press after two Escapes: the first was used up by closing the list and never
    // reached the cancel button.
    EXPECT_EQ(pressed, (std::vector<std::string>{"back"}));

    Click({200, 420});
    ASSERT_TRUE(dropdown->isOpen());
    // The middle of the other button, yet its press is not logged: the click is spent on closing
    // the list.
    Click({650, 120});
    EXPECT_FALSE(dropdown->isOpen());
    EXPECT_EQ(pressed, (std::vector<std::string>{"back"}));
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_TRUE(changes.empty());
    // The list is gone by the end of the frame.
    Frame();
    // The front canvas and the one holding the widgets remain; the list's own canvas, a root while
    // open, is destroyed.
    EXPECT_EQ(Canvas::RootCanvasesInDrawingOrder().size(), 2u);
}

TEST_F(DropdownTest, WithoutRoomBelowTheListOpensAbove) {
    // Covers y 20 to 60, leaving 20 units below for a list that needs 3 times 30.
    Dropdown* low = AddDropdown("low", 20);
    Click({200, 40});
    ASSERT_TRUE(low->isOpen());
    GameObject* first = &low->list()->GetComponentsInChildren<Button>().front()->gameObject();
    // The list stands on the upper edge, from 60 to 150, and still runs from top to bottom, so the
    // first item's centre is at 150 - 15.
    EXPECT_EQ(CentreOf(*first), Vector2(200, 60 + 90 - 15));
}

TEST_F(DropdownTest, ValuesAreKeptWithinTheOptionsAndEmptyOptionsOpenNothing) {
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->value(), 2);
    dropdown->SetValue(-3);
    EXPECT_EQ(dropdown->value(), 0);
    // Silent, so the next entry in the log can come only from the options shrinking under the
    // value.
    dropdown->SetValueWithoutNotify(2);
    dropdown->SetOptions({"Only"});
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text(), "Only");
    // 7 was cut to 2, -3 was raised to 0, and replacing three options by one moved the value from
    // 2 to 0 with a notification.
    EXPECT_EQ(changes, (std::vector<int>{2, 0, 0}));
    dropdown->SetOptions({});
    EXPECT_EQ(caption->text(), "");
    dropdown->Show();
    EXPECT_FALSE(dropdown->isOpen());
}

}  // namespace
}  // namespace engine::Testing
