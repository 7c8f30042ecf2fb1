/*
 * Puts one text field into a small screen, feeds it input events frame by frame and checks its
 * text, caret, focus and callbacks. The fixture builds the widgets and appends the field's submit
 * and end-of-edit callbacks, and the back button's click, to one log, so their order can be
 * checked as well as their text. Most tests go in through played events; others call the field or
 * the event system directly. Positions and limits are counted in characters, while the strings
 * hold UTF-8 bytes.
 */
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetTestSupport.h"
#include "engine/ui/Text.h"

namespace engine::Testing {
namespace {

using E = InputEvent;
constexpr MouseButton kLeft = MouseButton::Left;

// "é" and "日": two and three bytes of UTF-8.
const std::string kE = "\xC3\xA9";
const std::string kSun = "\xE6\x97\xA5";

// An input field at (100, 300)-(400, 340) with its text, placeholder and caret, between a
// button above and one below; a back button is the screen's cancel button.
class InputFieldTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        AddButton("above", 100, 400, 300, 40);
        AddButton("below", 100, 200, 300, 40);
        Button& back = AddButton("back", 20, 650, 100, 40);
        back.isCancelButton = true;
        // Shares the log with the field's callbacks, so a test can tell whether an Escape went to
        // the field or to the screen.
        back.onClick.Add([this] { log.emplace_back("back"); });
        GameObject& box = AddImageObject("field", 100, 300, 300, 40);
        Text* text =
            MakePanel("text", box.transform(), 0, 0, 300, 40).gameObject().AddComponent<Text>();
        Text* hint =
            MakePanel("hint", box.transform(), 0, 0, 300, 40).gameObject().AddComponent<Text>();
        caret =
            MakePanel("caret", text->transform(), 0, 0, 2, 30).gameObject().AddComponent<Image>();
        field = box.AddComponent<InputField>();
        field->textComponent = text;
        field->placeholder = hint;
        field->caret = caret;
        field->onSubmit.Add([this](const std::string& t) { log.push_back("submit " + t); });
        field->onEndEdit.Add([this](const std::string& t) { log.push_back("end " + t); });
    }

    // Sends the text as one text event with no key events around it; keys are played separately
    // and bring no text of their own.
    void Type(const std::string& text) { Play({E::TextTyped(text)}); }

    InputField* field = nullptr;
    Image* caret = nullptr;
    std::vector<std::string> log;
};

TEST_F(InputFieldTest, AClickFocusesItAndTypedTextGoesInAtTheCaret) {
    Frame();
    // Before the focus the caret is hidden, and the placeholder shows because the text is empty.
    EXPECT_FALSE(caret->enabled());
    EXPECT_TRUE(field->placeholder->enabled());
    // Typed before the focus: not the field's.
    Type("x");
    Click({200, 320});
    EXPECT_TRUE(field->isFocused());
    EXPECT_STREQ(SelectedName(), "field");
    EXPECT_TRUE(Input::textInputWanted());
    EXPECT_TRUE(caret->enabled());
    Type("ab");
    Type(kE);
    EXPECT_EQ(field->text(), "ab" + kE);
    EXPECT_EQ(field->textComponent->text(), "ab" + kE);
    EXPECT_FALSE(field->placeholder->enabled());
    // The caret counts characters: "ab" and the two-byte letter are four bytes but three
    // positions.
    EXPECT_EQ(field->caretPosition(), 3u);
    // Backspace takes one whole character.
    Press({KeyCode::Backspace});
    EXPECT_EQ(field->text(), "ab");
}

TEST_F(InputFieldTest, EditingKeysWorkByWholeCharacters) {
    // Each step goes on from the text and caret the one before it left, so the order of the table
    // matters.
    struct Step {
        std::vector<KeyCode> keys;
        std::string typed;
        std::string text;
        std::size_t caret;
    };
    // Seven bytes, four characters; once the field is set and activated the caret stands behind
    // the last one.
    field->SetText("a" + kE + kSun + "b");
    field->ActivateInputField();
    EXPECT_EQ(field->caretPosition(), 4u);
    // Backspace or Left at the start and Delete at the end change nothing. The Space key alone
    // adds nothing either: the blank arrives as typed text in the last step.
    const std::vector<Step> steps{
        {{KeyCode::Home}, "", "a" + kE + kSun + "b", 0},
        {{KeyCode::Delete}, "", kE + kSun + "b", 0},
        {{KeyCode::RightArrow}, "", kE + kSun + "b", 1},
        {{KeyCode::Delete}, "", kE + "b", 1},
        {{KeyCode::Backspace}, "", "b", 0},
        {{KeyCode::Backspace}, "", "b", 0},
        {{KeyCode::LeftArrow}, "", "b", 0},
        {{KeyCode::End}, "", "b", 1},
        {{KeyCode::Delete}, "", "b", 1},
        {{KeyCode::LeftArrow}, "", "b", 0},
        {{}, kSun, kSun + "b", 1},
        {{KeyCode::Space}, "", kSun + "b", 1},
        {{}, " ", kSun + " b", 2},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        std::vector<InputEvent> frame;
        // A step without typed text sends no text event at all, so its keys are tested alone.
        if (!steps[i].typed.empty()) {
            frame.push_back(E::TextTyped(steps[i].typed));
        }
        for (KeyCode key : steps[i].keys) {
            frame.push_back(E::KeyDown(key));
            frame.push_back(E::KeyUp(key));
        }
        Play(frame);
        EXPECT_EQ(field->text(), steps[i].text);
        EXPECT_EQ(field->caretPosition(), steps[i].caret);
        // Checked after each step, because a key with no effect at either end of the text must not
        // fall through to navigation and move the selection.
        EXPECT_TRUE(field->isFocused());
        EXPECT_STREQ(SelectedName(), "field");
    }
    // Editing by itself raises neither the submit nor the end-of-edit callback.
    EXPECT_TRUE(log.empty());
}

TEST_F(InputFieldTest, HeldEditingKeysActAgainAsTheyRepeat) {
    field->SetText("abcdef");
    field->ActivateInputField();
    // From 6, behind the "f", the first press moves the caret to 5 and the repeat to 4.
    Play({E::KeyDown(KeyCode::LeftArrow)});
    Play({E::KeyRepeat(KeyCode::LeftArrow)});
    EXPECT_EQ(field->caretPosition(), 4u);
    // The old key is released before the next goes down. From position 4, one press and two
    // repeats remove "d", "c" and "b", leaving the caret behind the "a".
    Play({E::KeyUp(KeyCode::LeftArrow), E::KeyDown(KeyCode::Backspace)});
    Play({E::KeyRepeat(KeyCode::Backspace)});
    Play({E::KeyRepeat(KeyCode::Backspace)});
    EXPECT_EQ(field->text(), "aef");
    Play({E::KeyUp(KeyCode::Backspace), E::KeyDown(KeyCode::Delete)});
    Play({E::KeyRepeat(KeyCode::Delete)});
    EXPECT_EQ(field->text(), "a");
    // The caret is already at the end, so both moves leave it at 1, and the field keeps the focus.
    Play({E::KeyUp(KeyCode::Delete), E::KeyDown(KeyCode::RightArrow)});
    Play({E::KeyRepeat(KeyCode::RightArrow)});
    EXPECT_EQ(field->caretPosition(), 1u);
    EXPECT_TRUE(field->isFocused());
}

TEST_F(InputFieldTest, TheCharacterLimitCountsCharactersAndSetTextTakesOneCleanLine) {
    field->characterLimit = 4;
    field->ActivateInputField();
    // Six characters against a limit of four: the first four go in, seven bytes in all, and "cd"
    // is dropped.
    Type("ab" + kSun + kE + "cd");
    EXPECT_EQ(field->text(), "ab" + kSun + kE);
    // A full field refuses a character at the front too, rather than pushing the last one out.
    Press({KeyCode::Home});
    Type("z");
    EXPECT_EQ(field->text(), "ab" + kSun + kE);
    // The line break, the control character and the stray byte 0x80 are dropped. That leaves five
    // characters, and the limit of four then cuts the last. The letters after the hex escapes are
    // not hex digits, which would become part of the escape.
    field->SetText("x\ny\x01z\x80w" + kSun);
    EXPECT_EQ(field->text(), "xyzw");
    EXPECT_EQ(field->caretPosition(), 4u);
}

TEST_F(InputFieldTest, EnterSubmitsWhatWasTypedAndLeavesTheArrowsToNavigation) {
    Click({200, 320});
    // Typed in the frame of the Enter: part of what is submitted.
    Play({E::TextTyped("code"), E::KeyDown(KeyCode::Return), E::KeyUp(KeyCode::Return)});
    // The submit callback comes before the one that ends the edit, and both get the same text.
    EXPECT_EQ(log, (std::vector<std::string>{"submit code", "end code"}));
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(Input::textInputWanted());
    EXPECT_EQ(field->text(), "code");
    EXPECT_FALSE(caret->enabled());
    // Still selected, unfocused: typing and arrows are not its.
    Type("more");
    Press({KeyCode::RightArrow});
    EXPECT_EQ(field->text(), "code");
    EXPECT_STREQ(SelectedName(), "field");
    // Enter focuses it again, Space then types.
    Press({KeyCode::Return});
    EXPECT_TRUE(field->isFocused());
    Press({KeyCode::Space});
    EXPECT_TRUE(field->isFocused());
    // Down is not an editing key here, so even a focused field lets it move the selection, which
    // ends the edit.
    Press({KeyCode::DownArrow});
    EXPECT_STREQ(SelectedName(), "below");
    EXPECT_FALSE(field->isFocused());
    // The Space key came without a text event, so the text is still "code".
    EXPECT_EQ(log.back(), "end code");
}

TEST_F(InputFieldTest, EscapeAPressElsewhereOrMovingAwayEndTheEdit) {
    Click({200, 320});
    Type("ab");
    Press({KeyCode::Escape});
    EXPECT_FALSE(field->isFocused());
    // Escape while editing is the field's, not the screen's.
    EXPECT_EQ(log, (std::vector<std::string>{"end ab"}));
    // With the edit over, the same key now reaches the screen's cancel button.
    Press({KeyCode::Escape});
    EXPECT_EQ(log.back(), "back");

    Click({200, 320});
    // The point lies outside all the widgets of the fixture, so the press lands on nothing.
    Play({E::MouseMotion({900, 100}), E::MouseButtonDown(kLeft, {900, 100})});
    Play({E::MouseButtonUp(kLeft, {900, 100})});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(log.back(), "end ab");

    // Walking onto it focuses it; walking on ends the edit.
    events.SetSelectedGameObject(nullptr);
    Frame();
    events.SetSelectedGameObject(&field->transform().gameObject());
    Frame();
    EXPECT_TRUE(field->isFocused());
    Press({KeyCode::UpArrow});
    EXPECT_STREQ(SelectedName(), "above");
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(Input::textInputWanted());
}

TEST_F(InputFieldTest, APadDrivesItThroughTheEventSystem) {
    events.SetSelectedGameObject(&field->gameObject());
    // Submit on a selected but unfocused field starts the edit; during an edit it submits and ends
    // it.
    EXPECT_TRUE(events.Submit());
    EXPECT_TRUE(field->isFocused());
    Type("ab");
    // While editing, a move to the left takes the caret from 2 to 1 and leaves the selection
    // alone.
    EXPECT_TRUE(events.Move(MoveDirection::Left));
    EXPECT_EQ(field->caretPosition(), 1u);
    EXPECT_TRUE(events.Submit());
    EXPECT_EQ(log, (std::vector<std::string>{"submit ab", "end ab"}));
    EXPECT_TRUE(events.Submit());
    EXPECT_TRUE(field->isFocused());
    // Cancel during an edit ends it, and the last log entry is the field's, not the back button's.
    EXPECT_TRUE(events.Cancel());
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(log.back(), "end ab");
}

TEST_F(InputFieldTest, AFieldThatCannotBeUsedTakesNoFocus) {
    // The lock is set on the field's button and has to stop both ways in: the click and the direct
    // call.
    field->button()->interactable = false;
    Click({200, 320});
    field->ActivateInputField();
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(Input::textInputWanted());
}

}  // namespace
}  // namespace engine::Testing
