/*
 * Draws sliders, toggles, dropdowns and input fields with real fonts and OpenGL in a hidden window
 * and checks pixels of the result, in landscape and in portrait. The fixture's helpers assemble
 * the widgets from panels and labels; the test then types into a field, takes a picture, opens a
 * list and takes a second one. Expected colours are computed by tinting and blending the same way
 * and compared with a small tolerance, while text is checked by counting bright pixels. The
 * objects of one screen are destroyed before the next gets its own window and device.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "PngScreenshot.h"
#include "UiScreenshot.h"
#include "engine/input/Input.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::Testing {
namespace {

constexpr Color kBackground{0.07f, 0.08f, 0.11f, 1};
constexpr Color kTrack{0.22f, 0.24f, 0.30f, 1};
constexpr Color kAccent{0.35f, 0.66f, 0.62f, 1};
constexpr Color kInk{0.93f, 0.94f, 0.96f, 1};
constexpr Color kMuted{0.55f, 0.58f, 0.65f, 1};
constexpr Color kField{0.14f, 0.15f, 0.20f, 1};
constexpr Color kItem{0.26f, 0.28f, 0.35f, 1};

// `color` blended by its alpha over the opaque `under`.
Color Over(Color color, Color under) {
    auto channel = [&](float c, float u) { return c * color.a + u * (1 - color.a); };
    return {channel(color.r, under.r), channel(color.g, under.g), channel(color.b, under.b), 1};
}
// A colour as the screen shows it over `under`.
std::array<int, 3> Shown(Color color, Color under = kBackground) {
    // Blends as floats and rounds only at the end: kTrack's red of 0.22 would be 56.1 and so 56.
    // The clamp covers a tint that pushes a channel past 1.
    const Color shown = Over(color, under);
    auto channel = [](float c) {
        return static_cast<int>(std::lround(255 * std::clamp(c, 0.0f, 1.0f)));
    };
    return {channel(shown.r), channel(shown.g), channel(shown.b)};
}
// Multiplies alpha too, so a tint with an alpha below 1 makes a colour translucent, and Shown()
// must then be given what lies beneath it.
Color Tinted(Color color, Color tint) {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

// The options widgets as a player sees them, each in its states: a selected slider and one
// that cannot be moved, a toggle on and one off, a closed dropdown, an input field being
// edited and an empty one showing its placeholder, and a dropdown whose list is open in
// front of the rest.
class WidgetScreenshot : public EngineTest {
protected:
    RectTransform& Panel(const char* name, Transform& parent, float x, float y, float width,
                         float height, Color color) {
        RectTransform& rect = MakePanel(name, parent, x, y, width, height);
        rect.gameObject().AddComponent<Image>()->color = color;
        return rect;
    }
    Text& Label(const char* name, Transform& parent, float x, float y, float width, float height,
                const std::string& text, int size, Color color,
                HorizontalAlignment alignment = HorizontalAlignment::Left) {
        Text& label =
            *MakePanel(name, parent, x, y, width, height).gameObject().AddComponent<Text>();
        label.SetText(text);
        label.fontSize = size;
        label.color = color;
        label.horizontalAlignment = alignment;
        // Lets the pointer through to the widget the label lies on.
        label.raycastTarget = false;
        return label;
    }
    Slider& AddSlider(const char* name, Transform& parent, float y, float value) {
        // Fill and handle are children of the track and start without a meaningful length or
        // place; the slider sets those from its value.
        RectTransform& track = Panel(name, parent, 70, y, 150, 12, kTrack);
        RectTransform& fill = Panel("fill", track, 0, 0, 0, 12, kAccent);
        RectTransform& handle = Panel("handle", track, 0, 0, 8, 18, kInk);
        // With the pivot at its centre, the handle's middle marks the value; being 18 high, it
        // stands out 3 units above and below the track of 12.
        handle.SetPivot({0.5f, 0.5f});
        handle.SetAnchorMin({0, 0.5f});
        handle.SetAnchorMax({0, 0.5f});
        handle.SetAnchoredPosition({0, 0});
        Slider& slider = *track.gameObject().AddComponent<Slider>();
        slider.fillRect = &fill;
        slider.handleRect = &handle;
        slider.SetMaxValue(100);
        slider.SetWholeNumbers(true);
        slider.SetValue(value);
        return slider;
    }
    Toggle& AddToggle(const char* name, Transform& parent, float x, float y, bool isOn) {
        RectTransform& box = Panel(name, parent, x, y, 22, 22, kTrack);
        Toggle& toggle = *box.gameObject().AddComponent<Toggle>();
        // 5 + 12 + 5 = 22: the mark is centred in the box, so one pixel in the middle shows the
        // mark's colour while on and the box's while off.
        toggle.graphic =
            Panel("mark", box, 5, 5, 12, 12, kAccent).gameObject().GetComponent<Image>();
        toggle.SetIsOn(isOn);
        return toggle;
    }
    Dropdown& AddDropdown(const char* name, Transform& parent, float y, int value) {
        RectTransform& face = Panel(name, parent, 0, y, 220, 26, kTrack);
        Dropdown& dropdown = *face.gameObject().AddComponent<Dropdown>();
        dropdown.captionText = &Label("caption", face, 10, 0, 180, 26, "", 13, kInk);
        Label("arrow", face, 196, 0, 18, 26, "\xE2\x96\xBE", 13, kInk, HorizontalAlignment::Center);
        dropdown.itemTemplate = Prefab::WithTransform<RectTransform>("Item", [](GameObject& item) {
            item.AddComponent<Image>()->color = kItem;
            RectTransform& text = MakePanel("text", item.transform(), 0, 0, 0, 0);
            // Anchored to both corners of the item, the label takes its size from it, although the
            // item's 220 × 24 is set only below; the offset moves the left edge in by 10.
            text.SetAnchorMax({1, 1});
            text.SetOffsetMin({10, 0});
            Text& label = *text.gameObject().AddComponent<Text>();
            label.fontSize = 13;
            label.color = kInk;
            label.horizontalAlignment = HorizontalAlignment::Left;
            label.raycastTarget = false;
        });
        dropdown.itemTemplate.sizeDelta = {220, 24};
        // Options first: the value is an index into them.
        dropdown.SetOptions({"Full screen", "Windowed"});
        dropdown.SetValue(value);
        return dropdown;
    }
    InputField& AddField(const char* name, Transform& parent, float y) {
        RectTransform& box = Panel(name, parent, 0, y, 220, 26, kField);
        InputField& field = *box.gameObject().AddComponent<InputField>();
        Text& text = Label("text", box, 10, 0, 200, 26, "", 13, kInk);
        field.textComponent = &text;
        field.placeholder = &Label("placeholder", box, 10, 0, 200, 26, "Level code", 13, kMuted);
        // The caret is a child of the text, so its x counts from the text's left edge, where it
        // starts at 0.
        RectTransform& caret = Panel("caret", text.transform(), 0, 0, 2, 16, kInk);
        caret.SetPivot({0.5f, 0.5f});
        caret.SetAnchorMin({0, 0.5f});
        caret.SetAnchorMax({0, 0.5f});
        caret.SetAnchoredPosition({0, 0});
        field.caret = caret.gameObject().GetComponent<Image>();
        field.characterLimit = 12;
        return field;
    }

    // Draws the frame, writes it as widgets-<screen>-<state>.png and returns it.
    RgbaImage Render(const std::string& screen, const std::string& state, int width, int height) {
        // Needs `device` to be set. A failed write is reported, but the image is returned all the
        // same and the checks go on.
        RenderPipeline::Render(*device);
        RgbaImage image = device->ReadPixels({0, 0, width, height});
        EXPECT_EQ(
            WritePng(image, TestOutputFolder() / ("widgets-" + screen + "-" + state + ".png")), "");
        return image;
    }

    // Borrowed from the UiScreenshot of the current screen, valid only as long as that lives.
    GlRenderDevice* device = nullptr;

    // The pixel at the fraction `at` of `rect`'s rectangle on the screen.
    static std::array<int, 3> PixelIn(const RgbaImage& image, const Transform& rect, Vector2 at) {
        // `rect` must be a RectTransform, as the cast is unchecked. Corner 0 is the lower left
        // one, corner 2 the upper right, both in screen pixels. On a slider 150 pixels wide, 0.3
        // lies 45 from the left edge; a fraction of 1 would already lie just outside.
        const auto corners = static_cast<const RectTransform&>(rect).GetWorldCorners();
        const int x = static_cast<int>(corners[0].x + (corners[2].x - corners[0].x) * at.x);
        const int y = static_cast<int>(corners[0].y + (corners[2].y - corners[0].y) * at.y);
        const auto pixel = OffscreenGlTest::PixelAt(image, x, y);
        return {pixel[0], pixel[1], pixel[2]};
    }
    static void ExpectNear(std::array<int, 3> actual, std::array<int, 3> expected,
                           const char* what) {
        for (int i = 0; i < 3; ++i) {
            // Leaves room for two steps out of 255, since the blend on the device may round
            // otherwise than Shown().
            EXPECT_NEAR(actual[i], expected[i], 2) << what << ", channel " << i;
        }
    }
    // Pixels in `rect` that are brighter than anything but text draws there.
    static int InkIn(const RgbaImage& image, const Transform& rect, int brighterThan) {
        const auto corners = static_cast<const RectTransform&>(rect).GetWorldCorners();
        int ink = 0;
        for (int y = static_cast<int>(corners[0].y); y < static_cast<int>(corners[2].y); ++y) {
            for (int x = static_cast<int>(corners[0].x); x < static_cast<int>(corners[2].x); ++x) {
                // Looks at green alone: kInk has 240 there, kMuted 148, kTrack 61 and kField 38. A
                // limit of 180 thus finds kInk text, and 100 finds muted text on a field.
                ink += OffscreenGlTest::PixelAt(image, x, y)[1] > brighterThan ? 1 : 0;
            }
        }
        return ink;
    }
};

TEST_F(WidgetScreenshot, EachWidgetShowsItsStatesInBothOrientations) {
    for (const ScreenShape& screen : kLandscapeAndPortrait) {
        SCOPED_TRACE(screen.name);
        UiScreenshot shot(screen.width, screen.height);
        if (!shot) {
            // Ends the whole test, not just this turn of the loop, since GTEST_SKIP returns; a
            // machine without OpenGL counts as skipped, not failed.
            GTEST_SKIP() << "No OpenGL context under the offscreen driver: " << shot.error();
        }
        device = shot.device.get();
        {
            Canvas& canvas = UiScreenshot::AddScaledCanvas("options");
            RectTransform& background = MakePanel("background", canvas.transform(), 0, 0, 0, 0);
            // Stretches the zero-sized panel over the whole canvas; being opaque, it is the
            // `under` that Shown() assumes by default.
            background.SetAnchorMax({1, 1});
            background.gameObject().AddComponent<Image>()->color = kBackground;
            // A column 220 wide at the top of the screen, its content placed from its lower
            // left corner.
            RectTransform& column = MakePanel("column", canvas.transform(), 0, 0, 220, 260);
            // Hangs from the middle of the top edge, 5 below it: in landscape, 5 + 260 of 270
            // units leave another 5 at the bottom.
            column.SetAnchorMin({0.5f, 1});
            column.SetAnchorMax({0.5f, 1});
            column.SetPivot({0.5f, 1});
            column.SetAnchoredPosition({0, -5});

            Label("title", column, 0, 232, 220, 24, "Options", 18, kInk,
                  HorizontalAlignment::Center);
            Label("music", column, 0, 206, 64, 18, "Music", 13, kInk);
            Slider& music = AddSlider("musicSlider", column, 209, 30);
            Label("effects", column, 0, 182, 64, 18, "Effects", 13, kMuted);
            Slider& effects = AddSlider("effectsSlider", column, 185, 80);
            effects.button()->interactable = false;
            Toggle& on = AddToggle("subtitles", column, 0, 150, true);
            Label("subtitlesLabel", column, 28, 150, 84, 22, "Subtitles", 13, kInk);
            Toggle& off = AddToggle("hints", column, 120, 150, false);
            Label("hintsLabel", column, 148, 150, 72, 22, "Hints", 13, kInk);
            Dropdown& display = AddDropdown("display", column, 112, 1);
            InputField& code = AddField("code", column, 76);
            InputField& empty = AddField("emptyCode", column, 40);
            Dropdown& open = AddDropdown("open", column, 4, 0);
            // A first frame puts the widgets in place before the field is activated; the typed
            // text is then pushed and taken in by the frame after it.
            Frame();

            code.ActivateInputField();
            Input::Push(InputEvent::TextTyped("ab3"));
            Frame();
            const RgbaImage editing = Render(screen.name, "editing", screen.width, screen.height);
            // Sliders: the fill up to the value, the track beyond it, the handle on it.
            ExpectNear(PixelIn(editing, music.transform(), {0.15f, 0.5f}), Shown(kAccent),
                       "music fill");
            // At 30 of 100 the handle's centre is at 45 of 150 units and covers 41 to 49, so 0.15
            // hits the fill, 0.3 the handle and 0.7 the bare track.
            ExpectNear(PixelIn(editing, music.transform(), {0.3f, 0.5f}), Shown(kInk),
                       "music handle");
            ExpectNear(PixelIn(editing, music.transform(), {0.7f, 0.5f}), Shown(kTrack),
                       "music track");
            ExpectNear(PixelIn(editing, effects.transform(), {0.9f, 0.5f}),
                       Shown(Tinted(kTrack, effects.button()->disabledColor)),
                       "the track of a slider that cannot be moved");
            // The fill lies over the track, which is tinted as well, so a translucent tint lets
            // two layers through: the track is blended over the background first, then the fill
            // over that.
            ExpectNear(PixelIn(editing, effects.transform(), {0.4f, 0.5f}),
                       Shown(Tinted(kAccent, effects.button()->disabledColor),
                             Over(Tinted(kTrack, effects.button()->disabledColor), kBackground)),
                       "the fill of a slider that cannot be moved");
            // Toggles: the mark while on, the box while off.
            ExpectNear(PixelIn(editing, on.transform(), {0.5f, 0.5f}), Shown(kAccent), "toggle on");
            ExpectNear(PixelIn(editing, off.transform(), {0.5f, 0.5f}), Shown(kTrack),
                       "toggle off");
            // The dropdown's caption; the edited field, selected, with its typed text and the
            // caret after it; the placeholder of the empty field.
            EXPECT_EQ(display.captionText->text(), "Windowed");
            EXPECT_GT(InkIn(editing, display.captionText->transform(), 180), 30);
            EXPECT_EQ(code.text(), "ab3");
            // Close to the right edge and the bottom, past the text's area that ends at 210 of
            // 220, so neither glyph nor caret covers the box.
            ExpectNear(PixelIn(editing, code.transform(), {0.98f, 0.1f}),
                       Shown(Tinted(kField, code.button()->selectedColor)), "the edited field");
            EXPECT_GT(InkIn(editing, code.textComponent->transform(), 180), 30);
            const Transform& caret = code.caret->transform();
            ExpectNear(PixelIn(editing, caret, {0.5f, 0.5f}), Shown(kInk), "caret");
            // The caret began at 0, so an x beyond 10 shows that it moved along with the typed
            // characters.
            EXPECT_GT(static_cast<const RectTransform&>(caret).anchoredPosition().x, 10);
            EXPECT_FALSE(empty.caret->enabled());
            EXPECT_GT(InkIn(editing, empty.placeholder->transform(), 100), 30);

            // The open list in front of whatever lies under it, its current item selected;
            // the field's edit ended as the selection moved on.
            open.Show();
            Frame();
            const RgbaImage listed = Render(screen.name, "list", screen.width, screen.height);
            EXPECT_FALSE(code.isFocused());
            GameObject* list = open.list();
            ASSERT_NE(list, nullptr);
            const auto items = list->GetComponentsInChildren<Button>();
            ASSERT_EQ(items.size(), 2u);
            // 0.95 is 209 of 220 units, right of the short label, so the pixel shows the item's
            // own colour. Option 0 is the dropdown's value.
            ExpectNear(PixelIn(listed, items[0]->transform(), {0.95f, 0.5f}),
                       Shown(Tinted(kItem, items[0]->selectedColor)), "the selected item");
            ExpectNear(PixelIn(listed, items[1]->transform(), {0.95f, 0.5f}), Shown(kItem),
                       "another item");
            EXPECT_GT(InkIn(listed, items[1]->transform(), 180), 30);
            EXPECT_FALSE(code.caret->enabled());
            Input::Reset();
            // front() is reached only when the check fails, thus never on an empty list.
            EXPECT_TRUE(logger->errors.empty()) << logger->errors.front();
            // The list and the canvas go before the UiScreenshot does, so the device and fonts
            // they draw with still exist while they are destroyed.
            DestroyImmediate(list);
            DestroyImmediate(&canvas.gameObject());
        }
    }
}

}  // namespace
}  // namespace engine::Testing
