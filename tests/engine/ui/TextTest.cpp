/*
 * Tests how a text is laid out, rendered and drawn, with a font whose widths are simple arithmetic
 * and a device that records calls instead of drawing. A test adds texts to an overlay canvas,
 * changes something and calls Frame(), which empties the logs, renders once and returns what the
 * fixture's font was asked to render. That list shows when glyphs are made anew, the recorded
 * draws and meshes show where the quad lands, and the device's counter shows whether an unchanged
 * interface causes work. Fonts, shaders and resources are installed through static calls, so SetUp
 * and TearDown must stay paired.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/render/RecordingRenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Shader.h"
#include "engine/services/MemoryResources.h"
#include "engine/ui/IFont.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLayout.h"

namespace engine::Testing {
namespace {

// Sets every character (byte) half the pixel size wide and a line the pixel size high, in
// white; refuses to render texts that start with '!' and to measure texts with a 0xff byte.
class FakeFont final : public IFont {
public:
    // Logs the request before it can refuse it, so a failed attempt shows up in `renders` too;
    // that is how a test sees that a failed text is not tried again.
    LoadResult<RgbaImage> Render(const std::string& text, int pixelSize) override {
        renders.push_back(text + " at " + std::to_string(pixelSize));
        if (text.starts_with('!')) {
            return LoadResult<RgbaImage>::Failure("the fake font cannot render \"" + text + "\"");
        }
        const int width = Width(text, pixelSize);
        RgbaImage image{width, pixelSize, {}};
        // Four bytes a pixel, all 255: opaque white, so a pixel's alpha tells whether a line
        // covers it.
        image.bytes.assign(static_cast<std::size_t>(width) * pixelSize * 4, 255);
        return LoadResult<RgbaImage>::Success(std::move(image));
    }
    // Leaves no trace in `renders`, so a failure to measure can be told from a failure to render.
    LoadResult<int> MeasureWidth(const std::string& text, int pixelSize) override {
        if (text.find('\xff') != std::string::npos) {
            return LoadResult<int>::Failure("the fake font cannot measure \"" + text + "\"");
        }
        return LoadResult<int>::Success(Width(text, pixelSize));
    }
    LoadResult<int> LineHeight(int pixelSize) override {
        return LoadResult<int>::Success(pixelSize);
    }
    std::vector<std::string> renders;

private:
    // Counts bytes, not characters, so "ü" in UTF-8 is two wide. It multiplies before it halves: 3
    // bytes at 20 pixels give 3 * 20 / 2 = 30, and an odd product loses its half.
    static int Width(const std::string& text, int pixelSize) {
        return static_cast<int>(text.size()) * pixelSize / 2;
    }
};

// Counts what a frame makes or rewrites on the device it stands in front of.
class CountingDevice final : public IRenderDevice {
public:
    TextureHandle CreateTexture(const TextureSettings& settings) override {
        ++made;
        return target.CreateTexture(settings);
    }
    void UploadTexture(TextureHandle texture, std::span<const std::uint8_t> rgba) override {
        ++made;
        target.UploadTexture(texture, rgba);
    }
    void UploadTextureRegion(TextureHandle texture, const PixelRect& region,
                             std::span<const std::uint8_t> rgba) override {
        ++made;
        target.UploadTextureRegion(texture, region, rgba);
    }
    // Destroying passes through uncounted, as do programs and draws: drawing goes on in an
    // unchanged frame, and counting it would hide whether that frame makes anything.
    void DestroyTexture(TextureHandle texture) override { target.DestroyTexture(texture); }
    MeshHandle CreateMesh(const MeshData& data, MeshUsage usage) override {
        ++made;
        return target.CreateMesh(data, usage);
    }
    void UpdateMesh(MeshHandle mesh, const MeshData& data) override {
        ++made;
        target.UpdateMesh(mesh, data);
    }
    void DestroyMesh(MeshHandle mesh) override { target.DestroyMesh(mesh); }
    LoadResult<ProgramHandle> CreateProgram(const ShaderSource& source) override {
        return target.CreateProgram(source);
    }
    void DestroyProgram(ProgramHandle program) override { target.DestroyProgram(program); }
    void SetView(const RenderView& view) override { target.SetView(view); }
    void Clear(const std::optional<Color>& color, bool depth) override {
        target.Clear(color, depth);
    }
    void Draw(const DrawCall& call) override { target.Draw(call); }
    RgbaImage ReadPixels(const PixelRect& region) override { return target.ReadPixels(region); }

    RecordingRenderDevice target;
    int made = 0;  // textures and meshes made, uploaded or rewritten
};

// An overlay canvas on a 1280 × 720 screen with the fake font, drawn on a counting device.
class Texts : public UiTest {
protected:
    // The cache is cleared once the resources stand, so that shaders are loaded from these two
    // texts and not left over from an earlier test.
    void SetUp() override {
        UiTest::SetUp();
        auto resources = std::make_shared<MemoryResources>();
        resources->AddText("Shaders/Unlit.vert", "vertex");
        resources->AddText("Shaders/Unlit.frag", "fragment");
        Services::SetResources(resources);
        Shader::ClearCache();
        Text::InstallFont(font);
        canvas = &MakeCanvas("canvas");
    }
    // Undoes SetUp in reverse, before the base class takes down the engine; what was installed
    // through static calls would otherwise outlive the test.
    void TearDown() override {
        Text::InstallFont(nullptr);
        Shader::ClearCache();
        Services::SetResources(nullptr);
        UiTest::TearDown();
    }

    // Font size, wrapping and alignments stay at their defaults; the default size shows as 32
    // pixels on a canvas of scale 1.
    Text& AddText(const char* name, const std::string& text, float x, float y, float width,
                  float height) {
        Text& added = *MakePanel(name, canvas->transform(), x, y, width, height)
                           .gameObject()
                           .AddComponent<Text>();
        added.SetText(text);
        return added;
    }

    // The renders of the fake font during one frame.
    std::vector<std::string> Frame() {
        // Both logs are emptied first, so they hold this frame alone. Only the fixture's own font
        // is covered; a test that installs another one must read that font's log itself.
        font->renders.clear();
        device.target.ClearCommands();
        RenderPipeline::Render(device);
        return font->renders;
    }

    std::shared_ptr<FakeFont> font = std::make_shared<FakeFont>();
    CountingDevice device;
    Canvas* canvas = nullptr;
};

using Renders = std::vector<std::string>;

TEST_F(Texts, GlyphsAreRenderedAgainOnlyWhenTheTextItsSizeOrTheFontChanges) {
    Text& text = AddText("count", "12", 0, 0, 100, 50);
    EXPECT_EQ(Frame(), (Renders{"12 at 32"}));
    EXPECT_EQ(Frame(), Renders{});

    // Steps run in order on the same text, each from the state the one before left. A font size of
    // 20 on a canvas scaled by 1.5 asks for 30 pixels from then on. Another font does render the
    // text, but into its own log, hence the empty list.
    const struct {
        const char* name;
        std::function<void()> change;
        Renders renders;
    } steps[] = {
        {"the same text again", [&] { text.SetText("12"); }, {}},
        {"a colour",
         [&] {
             text.color = {1, 0, 0, 1};
         },
         {}},
        {"a new text", [&] { text.SetText("345"); }, {"345 at 32"}},
        {"a font size", [&] { text.fontSize = 20; }, {"345 at 20"}},
        {"a scaled canvas", [&] { canvas->scaleFactor = 1.5f; }, {"345 at 30"}},
        {"another font", [&] { Text::InstallFont(std::make_shared<FakeFont>()); }, {}},
        {"this font again", [&] { Text::InstallFont(font); }, {"345 at 30"}},
        {"a moved rectangle",
         [&] {
             text.rectTransform().SetAnchoredPosition({10, 10});
         },
         {}},
        {"a text with a space", [&] { text.SetText("3 45"); }, {"3 45 at 30"}},
        {"wrapping on while it fits", [&] { text.wrap = true; }, {}},
        {"a rectangle too narrow for it",
         [&] {
             // 30 units are 45 pixels here, while "3 45" needs 4 * 30 / 2 = 60, so it breaks into
             // "3" of 15 pixels and "45" of 30.
             text.rectTransform().SetSizeDelta({30, 50});
         },
         {"3 at 30", "45 at 30"}},
        {"a narrower rectangle that breaks it alike",
         [&] {
             // 25 units are 37.5 pixels, still room for "45" with its 30: the breaks stay the same
             // and so does the image. Of the alignments below, the horizontal one shifts lines
             // inside the image and needs a new render, while the vertical one moves only the
             // quad.
             text.rectTransform().SetSizeDelta({25, 50});
         },
         {}},
        {"another horizontal alignment",
         [&] { text.horizontalAlignment = HorizontalAlignment::Left; },
         {"3 at 30", "45 at 30"}},
        {"another vertical alignment",
         [&] { text.verticalAlignment = VerticalAlignment::Top; },
         {}},
        {"another typeface", [&] { text.typeface = Text::Typeface::Mono; }, {}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        EXPECT_EQ(Frame(), step.renders);
        // The last step picks a typeface that has no font here, so nothing is drawn; before it the
        // text is a single draw, however many lines it has.
        EXPECT_EQ(device.target.draws().size(), text.typeface == Text::Typeface::Sans ? 1u : 0u);
    }
}

TEST_F(Texts, ATextIsCentredOnWholePixelsOfItsRectangleInItsColour) {
    // "123" at 20 pixels: 30 × 20 pixels in a 101 × 41 rectangle from (40, 60).
    Text& text = AddText("digits", "123", 40, 60, 101, 41);
    text.fontSize = 20;
    text.color = {0, 1, 0, 0.5f};
    Frame();
    ASSERT_EQ(device.target.draws().size(), 1u);
    const RecordingRenderDevice::DrawCommand draw = device.target.draws()[0];
    const auto* mesh = device.target.mesh(draw.mesh);
    ASSERT_NE(mesh, nullptr);
    // The rectangle's pivot is its lower left corner: (101 - 30) / 2 and (41 - 20) / 2,
    // rounded to whole pixels, halves up.
    EXPECT_EQ(mesh->data.positions[0], (Vector3{36, 11, 0}));
    // Vertices 0 and 2 are opposite corners: 36 + 30 = 66 and 11 + 20 = 31, so the image is drawn
    // at its own size, unstretched.
    EXPECT_EQ(mesh->data.positions[2], (Vector3{66, 31, 0}));
    EXPECT_EQ(mesh->data.colors[0], (Color{0, 1, 0, 0.5f}));
    EXPECT_EQ(Vector3(draw.objectToWorld[3]), (Vector3{40, 60, 0}));
    EXPECT_EQ(draw.state.blend, BlendMode::Alpha);
}

TEST_F(Texts, LinesBreakAtSpacesToTheRectangleAndTheMeasuredSizeFollows) {
    // At 20 pixels the fake font sets a character 10 pixels wide and a line 20 high.
    struct Case {
        const char* name;
        std::string text;
        bool wrap;
        float width;
        // The lines that reach the font, from the top; an empty line is not rendered but still
        // counts in the height.
        Renders lines;
        // The width is that of the widest line before wrapping, the height that of the lines after
        // it.
        Vector2 preferred;
    };
    // "Next level" is 10 * 20 / 2 = 100 wide: it fits in 100 and breaks at 99, where its preferred
    // width stays 100 while the height doubles to 40. "Zurück zum Hauptmenü" has 22 bytes in
    // UTF-8, hence 220.
    const Case cases[] = {
        {"one word", "Play", true, 100, {"Play"}, {40, 20}},
        {"exactly as wide as the rectangle", "Next level", true, 100, {"Next level"}, {100, 20}},
        {"a pixel too wide", "Next level", true, 99, {"Next", "level"}, {100, 40}},
        {"as many words as fit", "Back to the menu", true, 80, {"Back to", "the menu"}, {160, 40}},
        {"a word wider than the rectangle stays whole",
         "Zurück zum Hauptmenü",
         true,
         50,
         {"Zurück", "zum", "Hauptmenü"},
         {220, 60}},
        {"the spaces at a break belong to neither line", "a   b", true, 20, {"a", "b"}, {50, 40}},
        {"not wrapping", "Back to the menu", false, 80, {"Back to the menu"}, {160, 20}},
        {"its own line breaks, an empty line included",
         "Level\n\n3",
         false,
         100,
         {"Level", "3"},
         {50, 60}},
        {"its own line breaks and wrapping", "a b\nc", true, 20, {"a", "b", "c"}, {30, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Text& text = AddText("label", c.text, 0, 0, c.width, 50);
        text.fontSize = 20;
        text.wrap = c.wrap;
        EXPECT_EQ(text.preferredSize(), c.preferred);
        Renders expected;
        for (const std::string& line : c.lines) {
            expected.push_back(line + " at 20");
        }
        EXPECT_EQ(Frame(), expected);
        DestroyImmediate(&text.gameObject());
    }

    // Measured in canvas units on a scaled canvas: 10 units to the em are 20 pixels there.
    canvas->scaleFactor = 2;
    // "Next level" takes 100 pixels, exactly the 50 units of the rectangle at scale 2, so it stays
    // on one line; dividing by the scale gives back 50 × 10 units.
    Text& scaled = AddText("scaled", "Next level", 0, 0, 50, 50);
    scaled.fontSize = 10;
    scaled.wrap = true;
    EXPECT_EQ(scaled.preferredSize(), (Vector2{50, 10}));
    scaled.SetText("");
    EXPECT_EQ(scaled.preferredSize(), (Vector2{0, 0})) << "nothing to draw";
}

TEST_F(Texts, TheAlignmentsPlaceTheLinesInTheRectangleAndWhatDoesNotFitIsDrawnWhole) {
    // "abcd" at 20 pixels: 40 × 20 in a 101 × 61 rectangle; halves round away from 0.
    struct Case {
        const char* name;
        std::string text;
        HorizontalAlignment horizontal;
        VerticalAlignment vertical;
        Vector3 low;
        Vector3 high;
    };
    using H = HorizontalAlignment;
    using V = VerticalAlignment;
    // Centred, "abcd" leaves (101 - 40) / 2 = 30.5 and (61 - 20) / 2 = 20.5, hence 31 and 21. The
    // text of four lines is 21 * 10 = 210 wide and 4 * 20 = 80 high: (101 - 210) / 2 = -54.5
    // becomes -55 and (61 - 80) / 2 = -9.5 becomes -10.
    const Case cases[] = {
        {"top left", "abcd", H::Left, V::Top, {0, 41, 0}, {40, 61, 0}},
        {"middle", "abcd", H::Center, V::Middle, {31, 21, 0}, {71, 41, 0}},
        {"bottom right", "abcd", H::Right, V::Bottom, {61, 0, 0}, {101, 20, 0}},
        {"wider and higher than the rectangle, centred past both edges",
         "abcdefghijklmnopqrstu\nv\nw\nx",
         H::Center,
         V::Middle,
         {-55, -10, 0},
         {155, 70, 0}},
        {"wider than the rectangle, from its left edge on",
         "abcdefghijklmnopqrstu",
         H::Left,
         V::Bottom,
         {0, 0, 0},
         {210, 20, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Text& text = AddText("aligned", c.text, 0, 0, 101, 61);
        text.fontSize = 20;
        text.horizontalAlignment = c.horizontal;
        text.verticalAlignment = c.vertical;
        Frame();
        ASSERT_EQ(device.target.draws().size(), 1u);
        const auto* mesh = device.target.mesh(device.target.draws()[0].mesh);
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->data.positions[0], c.low);
        EXPECT_EQ(mesh->data.positions[2], c.high);
        DestroyImmediate(&text.gameObject());
    }
}

TEST_F(Texts, EachLineIsAlignedAcrossTheWidestOne) {
    // "abcd" over "ab" at 4 pixels: lines 8 and 4 pixels wide, 4 high.
    const LoadResult<TextLayout> layout = TextLayout::Make(*font, "abcd\nab", 4, std::nullopt);
    ASSERT_TRUE(layout) << layout.Error();
    const struct {
        HorizontalAlignment alignment;
        // The second line leaves 8 - 4 = 4 columns free: all on its right, two on either side, or
        // all on its left.
        int firstCovered;  // of the second line's columns
    } cases[] = {{HorizontalAlignment::Left, 0},
                 {HorizontalAlignment::Center, 2},
                 {HorizontalAlignment::Right, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        const LoadResult<RgbaImage> image = layout.Value().Render(*font, 4, c.alignment);
        ASSERT_TRUE(image) << image.Error();
        ASSERT_EQ(image.Value().width, 8);
        ASSERT_EQ(image.Value().height, 8);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                // Row 0 is the top of the image, so the first line fills rows 0 to 3. Alpha is the
                // fourth byte of a pixel, and the columns beside the second line must stay
                // transparent.
                const std::uint8_t alpha = image.Value().bytes[(y * 8 + x) * 4 + 3];
                const bool covered = y < 4 || (x >= c.firstCovered && x < c.firstCovered + 4);
                ASSERT_EQ(alpha, covered ? 255 : 0) << "at " << x << ", " << y;
            }
        }
    }
}

TEST_F(Texts, EachTextDrawsWithTheFontOfItsTypeface) {
    auto mono = std::make_shared<FakeFont>();
    Text::InstallFont(mono, Text::Typeface::Mono);
    Text& sans = AddText("sans", "Score", 0, 0, 100, 50);
    Text& sign = AddText("sign", "HELLO", 0, 100, 100, 50);
    sign.typeface = Text::Typeface::Mono;
    // Frame() reports the sans font alone, so the mono font's log is read directly; nothing clears
    // that log between frames.
    EXPECT_EQ(Frame(), Renders{"Score at 32"});
    EXPECT_EQ(mono->renders, Renders{"HELLO at 32"});

    // A new font of one typeface lays out again only the texts of that typeface.
    auto otherMono = std::make_shared<FakeFont>();
    Text::InstallFont(otherMono, Text::Typeface::Mono);
    EXPECT_EQ(Frame(), Renders{});
    EXPECT_EQ(otherMono->renders, Renders{"HELLO at 32"});
    EXPECT_EQ(device.target.draws().size(), 2u);

    Text::InstallFont(nullptr, Text::Typeface::Mono);
    Frame();
    EXPECT_EQ(device.target.draws().size(), 1u) << "a typeface without a font draws nothing";
    EXPECT_EQ(sans.preferredSize(), (Vector2{80, 32}));
    EXPECT_EQ(sign.preferredSize(), (Vector2{0, 0}));
}

TEST_F(Texts, NothingIsDrawnWithoutTextOrFontAndAFailedRenderIsReportedOnce) {
    Text& text = AddText("status", "", 0, 0, 100, 50);
    EXPECT_EQ(Frame(), Renders{}) << "an empty text";
    EXPECT_TRUE(device.target.draws().empty());

    text.SetText("!bad");
    EXPECT_EQ(Frame(), Renders{"!bad at 32"});
    EXPECT_TRUE(device.target.draws().empty());
    ASSERT_EQ(logger->errors.size(), 1u);
    EXPECT_NE(logger->errors[0].find("status"), std::string::npos) << logger->errors[0];
    EXPECT_NE(logger->errors[0].find("!bad"), std::string::npos) << logger->errors[0];
    // The failure is remembered while the text stays the same; trying again would log the same
    // error frame after frame.
    EXPECT_EQ(Frame(), Renders{});
    EXPECT_EQ(logger->errors.size(), 1u);

    text.SetText("bad \xff byte");
    EXPECT_EQ(Frame(), Renders{}) << "measured, not rendered";
    ASSERT_EQ(logger->errors.size(), 2u);
    EXPECT_NE(logger->errors[1].find("cannot measure"), std::string::npos) << logger->errors[1];
    Frame();
    EXPECT_EQ(logger->errors.size(), 2u);
    EXPECT_EQ(text.preferredSize(), (Vector2{0, 0}));

    text.SetText("ok");
    Frame();
    EXPECT_EQ(device.target.draws().size(), 1u);
    Text::InstallFont(nullptr);
    Frame();
    EXPECT_TRUE(device.target.draws().empty()) << "without a font";
    // Set while no font is installed, so that with the font back the size alone keeps the text
    // from being drawn.
    text.fontSize = 0;
    Text::InstallFont(font);
    EXPECT_EQ(Frame(), Renders{}) << "a size of 0";
    EXPECT_TRUE(device.target.draws().empty());
}

TEST_F(Texts, AnUnchangedInterfaceMakesNothingOnTheDeviceFrameAfterFrame) {
    // A ring of images and a field of texts, as the colour wheel and the spot views make.
    for (int i = 0; i < 24; ++i) {
        Image& image =
            *MakePanel("led", canvas->transform(), 10.0f * static_cast<float>(i), 0, 8, 8)
                 .gameObject()
                 .AddComponent<Image>();
        image.color = {1, 0, 0, 1};
    }
    // The digits 0 to 8 recur, yet each text has a draw of its own: 24 images and 200 texts make
    // 224.
    for (int i = 0; i < 200; ++i) {
        AddText("spot", std::to_string(i % 9), 5.0f * static_cast<float>(i), 100, 20, 20);
    }
    Frame();
    // Shows that the counter sees the first frame's work; without it the zero below would prove
    // little.
    EXPECT_GT(device.made, 0);
    device.made = 0;
    Frame();
    Frame();
    EXPECT_EQ(device.made, 0);
    EXPECT_EQ(device.target.draws().size(), 224u);
}

}  // namespace
}  // namespace engine::Testing
