/*
 * Draws canvases through the render pipeline on an offscreen screen and compares the pixels read
 * back with expected colours. The fixture prepares the shaders and a main camera; a test builds
 * images, texts or buttons on a canvas, calls DrawFrame and checks the picture with ExpectPixels,
 * PixelAt or LitArea, whose rows count from the bottom. DrawFrame just renders, so the tests that
 * need pointer events or the layout phase call Frame() before it. The last two tests use larger
 * screens of their own and mainly leave pictures to look at.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "OffscreenGlTest.h"
#include "PngScreenshot.h"
#include "UiScreenshot.h"
#include "UiTestSupport.h"
#include "engine/input/Input.h"
#include "engine/platform/FileResources.h"
#include "engine/platform/SdlTtfFont.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/TextRenderer.h"

namespace engine::Testing {
namespace {

using Pixel = std::array<std::uint8_t, 4>;

constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

// The game's shaders; a main camera over a black background that sees one world unit a
// pixel, with the world's origin at the screen's centre.
class CanvasDrawing : public OffscreenGlTest {
protected:
    // The resources are set before the shader cache is cleared, so shaders looked up by the tests
    // come from the game's assets and not from an earlier test's cache.
    void SetUp() override {
        OffscreenGlTest::SetUp();
        Services::SetResources(std::make_shared<FileResources>(TINTWAVE_ASSETS_DIR));
        Shader::ClearCache();
        camera = AddPixelCamera(kHeight);
    }
    // Undoes SetUp in reverse: the cached shaders go before the base class's teardown, just as the
    // screenshot test clears them before it releases its device.
    void TearDown() override {
        Shader::ClearCache();
        Services::SetResources(nullptr);
        OffscreenGlTest::TearDown();
    }

    // The position is relative to the parent's lower left corner, so images can be nested and
    // their offsets add up. The returned reference is valid as long as the image's game object
    // exists.
    static Image& AddImage(const char* name, Transform& parent, float x, float y, float width,
                           float height, const Color& color) {
        Image& image =
            *MakePanel(name, parent, x, y, width, height).gameObject().AddComponent<Image>();
        image.color = color;
        return image;
    }

    // One texel is enough, since the whole image then samples the same colour. Apply() comes after
    // SetPixel so that the written texel is part of what is applied.
    static std::shared_ptr<Texture2D> SolidTexture(const Color& color) {
        auto texture = std::make_shared<Texture2D>(1, 1, TextureSettings{});
        texture->SetPixel(0, 0, color);
        texture->Apply();
        return texture;
    }

    RgbaImage DrawFrame() {
        RenderPipeline::Render(*device);
        return ReadScreen();
    }

    // Every pixel of `image` is what `expected` gives for its column and row (from the bottom).
    static void ExpectPixels(const RgbaImage& image,
                             const std::function<Pixel(int x, int y)>& expected) {
        // ASSERT_EQ leaves this function at the first wrong pixel, which avoids thousands of
        // messages for one fault in the picture. The calling test carries on after it.
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                ASSERT_EQ(PixelAt(image, x, y), expected(x, y)) << "at " << x << ", " << y;
            }
        }
    }

    Camera* camera = nullptr;
};

// The right and top edges are excluded: a left of 16 and a width of 8 cover columns 16 to 23, so
// neighbouring rectangles share no pixel.
bool Inside(int x, int y, int left, int bottom, int width, int height) {
    return x >= left && x < left + width && y >= bottom && y < bottom + height;
}

// The rows and columns of `image` that hold a pixel brighter than black.
struct LitArea {
    // The start values lie beyond both ends of the screen, so the first lit pixel replaces all
    // four through min and max. An all-black picture leaves them as they are.
    int left = kNone;
    int right = -1;
    int bottom = kNone;
    int top = -1;
    std::vector<bool> rows;
    static constexpr int kNone = 1 << 20;

    LitArea(const RgbaImage& image, int width, int height) : rows(height, false) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const auto pixel = OffscreenGlTest::PixelAt(image, x, y);
                // Alpha is left out of the test, because the black background is opaque and would
                // count as lit.
                if (pixel[0] > 0 || pixel[1] > 0 || pixel[2] > 0) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    bottom = std::min(bottom, y);
                    top = std::max(top, y);
                    rows[y] = true;
                }
            }
        }
    }
    // Runs of lit rows with unlit rows between them.
    int Bands() const {
        int bands = 0;
        for (std::size_t y = 0; y < rows.size(); ++y) {
            // A band is counted at its lowest row, the one that is lit with no lit row beneath it:
            // rows 3, 4 and 7 give 2. The test for row 0 comes first, as there is no row before it
            // to read.
            bands += rows[y] && (y == 0 || !rows[y - 1]) ? 1 : 0;
        }
        return bands;
    }
};

TEST_F(CanvasDrawing, AnOverlayCanvasDrawsItsActiveImagesOverTheirRectanglesParentsFirst) {
    Canvas& canvas = MakeCanvas("overlay");
    Image& back = AddImage("back", canvas.transform(), 8, 8, 32, 24, {0, 0, 1, 1});
    AddImage("front", back.transform(), 8, 4, 8, 8, {1, 0, 0, 1});
    // Both would cover the panel.
    AddImage("inactive", back.transform(), 0, 0, 32, 24, {0, 1, 0, 1})
        .gameObject()
        .SetActive(false);
    AddImage("disabled", back.transform(), 0, 0, 32, 24, {1, 1, 0, 1}).SetEnabled(false);

    const RgbaImage image = DrawFrame();
    // WritePng returns its failure as text, so comparing it with an empty string puts the reason
    // in the test's output.
    EXPECT_EQ(WritePng(image, TestOutputFolder() / "canvas-overlay.png"), "");
    EXPECT_TRUE(logger->errors.empty()) << logger->errors.front();
    ExpectPixels(image, [](int x, int y) {
        // The front image is tested first because it lies over its parent. Its offset (8, 4) added
        // to the parent's (8, 8) puts it at (16, 12).
        if (Inside(x, y, 16, 12, 8, 8)) {
            return kRed;
        }
        return Inside(x, y, 8, 8, 32, 24) ? kBlue : kBlack;
    });

    // Activated, the hidden panel comes in front of its elder siblings.
    back.transform().children()[1]->gameObject().SetActive(true);
    // Green must now hide the red image too, as its object comes later among the siblings. The
    // disabled image is later still and would turn the panel yellow if it were drawn.
    ExpectPixels(DrawFrame(),
                 [](int x, int y) { return Inside(x, y, 8, 8, 32, 24) ? kGreen : kBlack; });
}

// A canvas inside another is drawn as part of it, and nothing of its tree while it is
// switched off.
TEST_F(CanvasDrawing, ACanvasInsideAnotherDrawsItsTreeOnlyWhileEnabled) {
    Canvas& canvas = MakeCanvas("overlay");
    Image& back = AddImage("back", canvas.transform(), 8, 8, 32, 24, {0, 0, 1, 1});
    // This panel has the size of its parent and no graphic, so the red image keeps the same place
    // on the screen, (16, 12), as it would have directly under the blue one.
    RectTransform& inner = MakePanel("inner", back.transform(), 0, 0, 32, 24);
    Canvas& nested = *inner.gameObject().AddComponent<Canvas>();
    AddImage("front", inner, 8, 4, 8, 8, {1, 0, 0, 1});
    const auto drawn = [](bool withFront) {
        // The flag is captured by value, because the outer call has already returned when
        // ExpectPixels runs this function.
        return [withFront](int x, int y) {
            if (withFront && Inside(x, y, 16, 12, 8, 8)) {
                return kRed;
            }
            return Inside(x, y, 8, 8, 32, 24) ? kBlue : kBlack;
        };
    };
    ExpectPixels(DrawFrame(), drawn(true));
    // Just the canvas component is switched off; its game object and the red image stay active.
    // The image must vanish all the same, and come back once the canvas is enabled again.
    nested.SetEnabled(false);
    ExpectPixels(DrawFrame(), drawn(false));
    nested.SetEnabled(true);
    ExpectPixels(DrawFrame(), drawn(true));
}

TEST_F(CanvasDrawing, ASpriteImageShowsItsPartOfTheTextureTintedAndBlendedByItsColour) {
    auto texture =
        std::make_shared<Texture2D>(4, 2, TextureSettings{.filter = TextureFilter::Point});
    // Columns 0 and 1 are left unset, since the sprite uses columns 2 and 3. Four corners of which
    // two differ show a mirrored or shifted picture.
    texture->SetPixel(2, 0, {1, 1, 1, 1});
    texture->SetPixel(3, 0, {1, 0, 0, 1});
    texture->SetPixel(2, 1, {0, 1, 0, 1});
    texture->SetPixel(3, 1, {1, 1, 1, 1});
    texture->Apply();
    Canvas& canvas = MakeCanvas("overlay");
    Image& backdrop = AddImage("backdrop", canvas.transform(), 0, 0, kWidth, kHeight, {0, 0, 1, 1});
    // The right half, 2 × 2 texels, 8 pixels each, at half alpha over the blue backdrop.
    Image& picture = AddImage("picture", backdrop.transform(), 16, 8, 16, 16, {1, 1, 1, 0.5f});
    // The sprite's rectangle is in texels: from column 2, row 0, it is 2 wide and 2 high.
    picture.sprite = std::make_shared<Sprite>(Sprite{texture, {2, 0, 2, 2}});

    const RgbaImage image = DrawFrame();
    EXPECT_EQ(WritePng(image, TestOutputFolder() / "canvas-sprite.png"), "");
    // Each channel is half the texel plus half the backdrop. White over blue gives (0.5, 0.5, 0.5
    // + 0.5), so (128, 128, 255); red over blue gives (128, 0, 128). The points at 18 and 26 lie
    // well inside the 8-pixel texels, while 15 and 32 are the first columns outside the picture.
    const struct {
        int x, y;
        Pixel expected;
    } cases[] = {
        {18, 10, {128, 128, 255, 255}},  // white
        {26, 10, {128, 0, 128, 255}},    // red
        {18, 18, {0, 128, 128, 255}},    // green
        {26, 18, {128, 128, 255, 255}},  // white
        {15, 10, kBlue},                 // outside
        {32, 18, kBlue},
    };
    for (const auto& c : cases) {
        const Pixel seen = PixelAt(image, c.x, c.y);
        for (int channel = 0; channel < 4; ++channel) {
            // Half of 255 is 127.5, which may be rounded either way, hence the tolerance of 1.
            EXPECT_NEAR(seen[channel], c.expected[channel], 1)
                << "at " << c.x << ", " << c.y << " channel " << channel;
        }
    }
}

TEST_F(CanvasDrawing, AMaterialImageDrawsWithItsMaterialTheColourAndTheSpriteReachingIt) {
    Canvas& canvas = MakeCanvas("overlay");
    // Its own texture, yellow, tinted by the image's colour.
    auto own = std::make_shared<Material>(Shader::Find("Unlit"));
    own->SetTexture("_MainTex", SolidTexture({1, 1, 0, 1}));
    own->SetColor("_Color", {1, 1, 1, 1});
    AddImage("own texture", canvas.transform(), 0, 0, 32, 48, {1, 0.5f, 1, 1}).SetMaterial(own);
    // The sprite's cyan texture through the material's colour.
    auto tinted = std::make_shared<Material>(Shader::Find("Unlit"));
    // No texture is set on this material, so the cyan in the result can come from nowhere but the
    // sprite.
    tinted->SetColor("_Color", {1, 1, 0, 1});
    Image& sprite = AddImage("sprite", canvas.transform(), 32, 0, 32, 48, {1, 1, 1, 1});
    sprite.SetMaterial(tinted);
    sprite.sprite = std::make_shared<Sprite>(Sprite{SolidTexture({0, 1, 1, 1}), {0, 0, 1, 1}});

    const RgbaImage image = DrawFrame();
    EXPECT_TRUE(logger->errors.empty()) << logger->errors.front();
    // Yellow (1, 1, 0) times the image's colour (1, 0.5, 1) is (1, 0.5, 0), so 255, 128, 0.
    EXPECT_EQ(PixelAt(image, 10, 20), (Pixel{255, 128, 0, 255}));
    // Cyan (0, 1, 1) times the material's yellow (1, 1, 0) leaves green alone.
    EXPECT_EQ(PixelAt(image, 50, 20), kGreen);
    // The image must hand back the very material it was given, not a copy, so later changes
    // through either pointer reach the same object.
    EXPECT_EQ(sprite.material(), tinted.get());

    // Without its material the image is its sprite tinted by its colour again.
    sprite.SetMaterial(nullptr);
    EXPECT_EQ(sprite.material(), nullptr);
    EXPECT_EQ(PixelAt(DrawFrame(), 50, 20), (Pixel{0, 255, 255, 255}));
}

TEST_F(CanvasDrawing, RootCanvasesAreDrawnBackToFrontBySortingOrder) {
    // A camera canvas covering the left and middle of the screen in red, an overlay canvas
    // covering the middle and right in green: the middle shows the one sorted higher.
    const struct {
        int cameraOrder, overlayOrder;
        Pixel middle;
    } cases[] = {{0, 1, kGreen}, {1, 0, kRed}, {-3, -5, kRed}};
    // The third case has two negative orders: -3 is higher than -5, so the camera canvas is in
    // front although neither order is above zero.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "camera " << c.cameraOrder << ", overlay " << c.overlayOrder);
        Canvas& overlay = MakeCanvas("overlay", c.overlayOrder);
        AddImage("right", overlay.transform(), 16, 0, 48, 48, {0, 1, 0, 1});
        Canvas& onCamera =
            MakeCanvas("camera canvas", c.cameraOrder, Canvas::RenderMode::ScreenSpaceCamera);
        onCamera.worldCamera = camera;
        onCamera.planeDistance = 5;
        // The camera and the plane's distance were set after the canvas was made, so it is laid
        // out again with them before the image is added.
        onCamera.Layout();
        AddImage("left", onCamera.transform(), 0, 0, 48, 48, {1, 0, 0, 1});

        const RgbaImage image = DrawFrame();
        // Red covers columns 0 to 47 and green 16 to 63. Column 8 is therefore red alone, 56 green
        // alone, and 32 shows which canvas was drawn last.
        EXPECT_EQ(PixelAt(image, 8, 24), kRed);
        EXPECT_EQ(PixelAt(image, 32, 24), c.middle);
        EXPECT_EQ(PixelAt(image, 56, 24), kGreen);
        // Both canvases are destroyed at once, so that they are drawn neither in the next case nor
        // in the empty picture checked after the loop.
        DestroyImmediate(&overlay.gameObject());
        DestroyImmediate(&onCamera.gameObject());
    }
    // Without canvases the cameras' picture is all there is.
    EXPECT_EQ(PixelAt(DrawFrame(), 32, 24), kBlack);
}

TEST_F(CanvasDrawing, AWorldSpaceCanvasIsDrawnThroughItsCameraOverTheScene) {
    // A blue quad nearer to the camera than the canvas.
    auto* quad = GameObject::Create("in front")->AddComponent<MeshRenderer>();
    quad->mesh = Mesh::Quad();
    quad->SetMaterial(std::make_shared<Material>(Shader::Find("Unlit")));
    quad->material().SetTexture("_MainTex", Texture2D::whiteTexture());
    quad->material().SetColor("_Color", {0, 0, 1, 1});
    // At one world unit a pixel the quad fills the screen. Blue inside the canvas's rectangle
    // therefore means that the canvas was not drawn, and red that it was drawn over a nearer
    // object.
    quad->transform().SetLocalScale({kWidth, kHeight, 1});
    quad->transform().SetPosition({0, 0, -5});
    // A world-space canvas 20 × 10 units, its lower left corner at the world's (-14, -1).
    Canvas& canvas = MakeCanvas("world", 0, Canvas::RenderMode::WorldSpace);
    RectTransform& area = canvas.rectTransform();
    area.SetSizeDelta({20, 10});
    // With the pivot in the lower left corner, the position set next is that corner's position and
    // not the centre's.
    area.SetPivot({0, 0});
    area.SetPosition({-14, -1, 0});
    AddImage("panel", area, 0, 0, 20, 10, {1, 0, 0, 1});

    const RgbaImage image = DrawFrame();
    EXPECT_EQ(WritePng(image, TestOutputFolder() / "canvas-world.png"), "");
    // The world's origin is at pixel (32, 24), so the corner at (-14, -1) lands on (18, 23).
    ExpectPixels(image, [](int x, int y) { return Inside(x, y, 18, 23, 20, 10) ? kRed : kBlue; });

    // Without a camera to see it through, it is not drawn.
    camera->gameObject().SetTag("Untagged");
    EXPECT_EQ(PixelAt(DrawFrame(), 20, 25), kBlue);
    // A camera given to the canvas directly is enough; it does not have to be tagged as the main
    // one.
    canvas.worldCamera = camera;
    EXPECT_EQ(PixelAt(DrawFrame(), 20, 25), kRed);
}

TEST_F(CanvasDrawing, ATextDrawsItsGlyphsInItsColourCentredInItsRectangle) {
    const GameFont font;
    Canvas& canvas = MakeCanvas("overlay");
    Text& digit =
        *MakePanel("digit", canvas.transform(), 16, 8, 32, 32).gameObject().AddComponent<Text>();
    digit.SetText("7");
    digit.fontSize = 24;
    digit.color = {1, 0, 0, 1};

    const RgbaImage image = DrawFrame();
    EXPECT_EQ(WritePng(image, TestOutputFolder() / "canvas-digit.png"), "");
    EXPECT_TRUE(logger->errors.empty()) << logger->errors.front();
    int lit = 0;
    int solid = 0;
    int left = kWidth;
    int right = -1;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Pixel pixel = PixelAt(image, x, y);
            if (!Inside(x, y, 16, 8, 32, 32)) {
                ASSERT_EQ(pixel, kBlack) << "outside the rectangle at " << x << ", " << y;
                // Pixels outside the text's rectangle only have to be black, and the counts below
                // are about the glyph alone.
                continue;
            }
            // Red blended over black by the glyphs' coverage.
            ASSERT_EQ(pixel[1], 0) << "at " << x << ", " << y;
            ASSERT_EQ(pixel[2], 0) << "at " << x << ", " << y;
            if (pixel[0] > 0) {
                ++lit;
                // Fully red pixels are counted apart from the partly covered ones at the glyph's
                // edges, to show that it has a solid body.
                solid += pixel[0] == 255 ? 1 : 0;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    // Both limits are low on purpose of tolerance: they prove that a digit was drawn without
    // fixing its exact outline.
    EXPECT_GT(lit, 30);
    EXPECT_GT(solid, 10);
    // The 1 is added because the last lit column ends one pixel further on: columns 26 to 37 have
    // their centre at 32, which is also the centre of the rectangle from 16 to 48.
    EXPECT_NEAR((left + right + 1) / 2.0, 32, 2.5) << "centred across the rectangle";

    // A new colour tints the same glyphs.
    digit.color = {0, 1, 0, 1};
    const RgbaImage green = DrawFrame();
    int greenLit = 0;
    // These bounds are the text's rectangle, so the count can be compared with the one from the
    // red picture.
    for (int y = 8; y < 40; ++y) {
        for (int x = 16; x < 48; ++x) {
            const Pixel pixel = PixelAt(green, x, y);
            EXPECT_EQ(pixel[0], 0);
            greenLit += pixel[1] > 0 ? 1 : 0;
        }
    }
    // An equal count shows that the colour changes the tint but not which pixels the glyphs cover.
    EXPECT_EQ(greenLit, lit);
}

TEST_F(CanvasDrawing, AWrappedTextShowsItsLinesFromItsRectanglesTopLeftCorner) {
    const GameFont font;
    Canvas& canvas = MakeCanvas("overlay");
    Text& text = *MakePanel("back", canvas.transform(), 4, 4, 44, 40)
                      .gameObject()
                      .AddComponent<TextRenderer>();
    text.SetText("Zurück zum Menü");
    text.fontSize = 11;
    text.horizontalAlignment = HorizontalAlignment::Left;
    text.verticalAlignment = VerticalAlignment::Top;

    const RgbaImage image = DrawFrame();
    EXPECT_EQ(WritePng(image, TestOutputFolder() / "canvas-wrapped.png"), "");
    EXPECT_TRUE(logger->errors.empty()) << logger->errors.front();
    const LitArea lit(image, kWidth, kHeight);
    EXPECT_EQ(lit.Bands(), 3) << "one line a word: no two of them fit in 44 pixels";
    EXPECT_LE(lit.left, 5) << "from the left edge";
    EXPECT_LT(lit.right, 48) << "within the rectangle's width";
    // The rectangle ends at row 43, the last below 44, so the highest lit row must be one of its
    // top four.
    EXPECT_GE(lit.top, 40) << "from the top edge";
    EXPECT_LT(lit.top, 44);

    // The same text on one line does not fit and is drawn whole past both edges.
    text.wrap = false;
    text.horizontalAlignment = HorizontalAlignment::Center;
    // Size and position change together to keep the rectangle centred on the screen: it now covers
    // columns 22 to 41, around 32. Lit pixels left of 16 and right of 47 are thus well outside it
    // on both sides.
    text.rectTransform().SetSizeDelta({20, 40});
    text.rectTransform().SetAnchoredPosition({22, 4});
    const LitArea line(DrawFrame(), kWidth, kHeight);
    EXPECT_EQ(line.Bands(), 1);
    EXPECT_LT(line.left, 16);
    EXPECT_GT(line.right, 47);
}

TEST_F(CanvasDrawing, ButtonsShowTheirStatesInTheirTints) {
    EventSystem events;
    events.AddRaycaster(std::make_shared<CanvasRaycaster>());
    // Frame() reaches the local event system through this hook. It is held by reference, so the
    // hook may run only while this test is still in its scope.
    Engine::Instance().hooks.dispatchPointerEvents = [&events] { events.Process(); };
    Canvas& canvas = MakeCanvas("overlay");
    // No channel is 0 or 1, so a tint can change each of them visibly.
    const Color base{0.35f, 0.5f, 0.65f, 1};
    std::vector<Button*> buttons;
    for (int i = 0; i < 5; ++i) {
        // The buttons are 10 wide and 12 apart, starting at 2, which puts their centres at 7, 19,
        // 31, 43 and 55. The mouse at 19 is over the second and the finger at 31 is on the third.
        Image& image = AddImage("button", canvas.transform(), 2 + 12.0f * static_cast<float>(i), 20,
                                10, 10, base);
        buttons.push_back(image.gameObject().AddComponent<Button>());
    }
    // Left to right: normal, hovered by the mouse, held by a finger, selected, not interactable.
    buttons[4]->interactable = false;
    events.SetSelectedGameObject(&buttons[3]->gameObject());
    Input::Push(InputEvent::MouseMotion({19, 25}));
    Input::Push(InputEvent::TouchDown(0, {31, 25}));
    // The input pushed above is handled here, so the states and tints are in place before the
    // picture is drawn.
    Frame();
    const RgbaImage image = DrawFrame();
    // The finger was never lifted, and the reset keeps it and the mouse position out of the tests
    // that follow.
    Input::Reset();

    // Multiplies the image's colour by the tint channel by channel, as the drawing is expected to
    // do. Alpha is fixed at 255 because the screen stays opaque.
    const auto tinted = [&](const Color& tint) {
        const auto bytes = ToBytes({base.r * tint.r, base.g * tint.g, base.b * tint.b, 1});
        return Pixel{bytes[0], bytes[1], bytes[2], 255};
    };
    // The five buttons all keep their default colours, so the first can supply the tints for the
    // others.
    const Button& look = *buttons[0];
    const Pixel expected[] = {tinted(look.normalColor), tinted(look.hoveredColor),
                              tinted(look.pressedColor), tinted(look.selectedColor),
                              // Half transparent over black.
                              tinted({look.disabledColor.r * 0.5f, look.disabledColor.g * 0.5f,
                                      look.disabledColor.b * 0.5f, 1})};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const Pixel pixel = PixelAt(image, 7 + 12 * i, 25);
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(pixel[c], expected[i][c], 1) << "channel " << c;
        }
    }
    // The selected button stands out from a normal one, and from a hovered one.
    const auto distance = [&](int a, int b) {
        // The differences of the three channels are added up, so the sum can range from 0 to 765.
        int sum = 0;
        for (int c = 0; c < 3; ++c) {
            sum += std::abs(PixelAt(image, 7 + 12 * a, 25)[c] - PixelAt(image, 7 + 12 * b, 25)[c]);
        }
        return sum;
    };
    // Selection has to be plain to see for a player without a mouse, so its limit is much higher
    // than the one between hovered and normal.
    EXPECT_GT(distance(3, 0), 100);
    EXPECT_GT(distance(3, 1), 100);
    EXPECT_GT(distance(1, 0), 20);
}

TEST_F(CanvasDrawing, AGridDrawsItsChildrenInItsCellsAfterTheLayoutPhase) {
    // Gives Frame() a layout phase that lays out the canvases; it is there that the grid moves its
    // children into their cells.
    Engine::Instance().hooks.layout = [] { Canvas::LayoutAll(); };
    Canvas& canvas = MakeCanvas("overlay");
    RectTransform& area = MakePanel("grid", canvas.transform(), 0, 0, kWidth, kHeight);
    auto& grid = *area.gameObject().AddComponent<GridLayout>();
    // Four 12-pixel columns 4 apart fit: 60 wide, 2 in from the left; rows from the top.
    grid.cellSize = {12, 12};
    grid.spacing = {4, 4};
    const Color colours[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1},
                             {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    for (const Color& colour : colours) {
        // Position and size are wrong on purpose: the grid must replace them with a 12 × 12 cell,
        // or the comparison below fails.
        AddImage("cell", area, 0, 0, 5, 5, colour);
    }
    Frame();
    const RgbaImage image = DrawFrame();
    const Pixel expected[] = {kRed, kGreen, kBlue, kRed, kGreen, kBlue};
    ExpectPixels(image, [&](int x, int y) {
        // A cell and its gap take 16 pixels. Column 20 gives (20 - 2) / 16 = 1 with a remainder of
        // 2, so it is inside the second cell; a remainder of 12 or more is a gap.
        const int column = (x - 2) / 16;
        const int row = (kHeight - 1 - y) / 16;
        // Columns 0 and 1 need their own test, because the division above rounds their negative
        // numbers to column 0.
        const bool inCell = x >= 2 && (x - 2) % 16 < 12 && (kHeight - 1 - y) % 16 < 12;
        // Four cells fill a row, so the fifth image, index 4, starts the second row. The limit of
        // 6 in the next line also keeps the lookup within the array, as the third row would begin
        // at 8.
        const int index = row * 4 + column;
        return inCell && column < 4 && index < 6 ? expected[index] : kBlack;
    });
}

// A small interface as a player sees it: a panel, a row of coloured lights, numbers and a
// title, on a 320 × 180 screen scaled by 1.5.
using CanvasScreenshot = EngineTest;

TEST_F(CanvasScreenshot, ImagesAndTextsOnAScaledCanvas) {
    std::string error;
    auto window = OpenOffscreenWindow(320, 180, error);
    if (!window) {
        GTEST_SKIP() << "No OpenGL context under the offscreen driver: " << error;
    }
    // Made after the window, whose OpenGL context it draws with, and released at the end of the
    // test while the window still exists.
    auto device = std::make_unique<GlRenderDevice>();
    Services::SetResources(std::make_shared<FileResources>(TINTWAVE_ASSETS_DIR));
    Shader::ClearCache();
    {
        // The inner block ends the font's life before the shader cache is cleared and the device
        // released. The canvas is destroyed on the block's last line, so its texts are gone before
        // the font is.
        const GameFont font;
        Canvas& canvas = MakeCanvas("screenshot");
        // At 1.5 pixels a unit the screen is about 213 × 120 units. The panel, 197 × 104 from (8,
        // 8), thus leaves a margin of about 8 on all sides.
        canvas.scaleFactor = 1.5f;
        canvas.Layout();
        Image& panel = *MakePanel("panel", canvas.transform(), 8, 8, 197, 104)
                            .gameObject()
                            .AddComponent<Image>();
        panel.color = {0.15f, 0.17f, 0.22f, 1};
        const Color lights[] = {{0.95f, 0.3f, 0.3f, 1},
                                {0.98f, 0.7f, 0.2f, 1},
                                {0.4f, 0.85f, 0.4f, 1},
                                {0.3f, 0.6f, 0.95f, 1},
                                {0.7f, 0.4f, 0.9f, 1}};
        // Five 30-unit lights 8 apart, the row centred in the panel.
        constexpr float kRowLeft = (197 - (5 * 30 + 4 * 8)) / 2.0f;
        for (int i = 0; i < 5; ++i) {
            // The row starts at (197 - 182) / 2 = 7.5 and a light and its gap take 38 units, so
            // the lights start at 7.5, 45.5, 83.5, 121.5 and 159.5.
            const float x = kRowLeft + 38 * static_cast<float>(i);
            Image& light = *MakePanel("light", panel.transform(), x, 40, 30, 30)
                                .gameObject()
                                .AddComponent<Image>();
            light.color = lights[i];
            // The number is a child with the light's own size, so it is centred on the light and
            // drawn over it.
            Text& number = *MakePanel("number", light.transform(), 0, 0, 30, 30)
                                .gameObject()
                                .AddComponent<Text>();
            number.SetText(std::to_string(i + 1));
            number.fontSize = 18;
            number.color = {0.1f, 0.1f, 0.12f, 1};
        }
        Text& title = *MakePanel("title", panel.transform(), 0, 76, 197, 24)
                           .gameObject()
                           .AddComponent<Text>();
        title.SetText("Pick a colour");
        title.fontSize = 16;
        title.color = {1, 1, 1, 0.9f};

        // Added to the canvas after the panel, so it is drawn over the panel though it is not one
        // of its children.
        Text& wrapped = *MakePanel("wrapped", canvas.transform(), 8, 8, 197, 34)
                             .gameObject()
                             .AddComponent<TextRenderer>();
        wrapped.SetText("Zurück zum Hauptmenü, oder weiter zur nächsten Ebene?");
        wrapped.fontSize = 11;
        wrapped.color = {0.85f, 0.88f, 0.95f, 1};
        wrapped.horizontalAlignment = HorizontalAlignment::Left;
        wrapped.verticalAlignment = VerticalAlignment::Top;
        Text& sign = *MakePanel("sign", canvas.transform(), 8, 0, 197, 10)
                          .gameObject()
                          .AddComponent<TextLabel>();
        sign.SetText("   HELLO WORLD");
        sign.typeface = Text::Typeface::Mono;
        sign.fontSize = 9;
        sign.color = {0.98f, 0.7f, 0.2f, 1};
        sign.horizontalAlignment = HorizontalAlignment::Left;

        RenderPipeline::Render(*device);
        const RgbaImage image = device->ReadPixels({0, 0, 320, 180});
        // No pixel is compared in this test: it passes if the picture was written and nothing was
        // logged as an error, and the look is left to the eye.
        EXPECT_EQ(WritePng(image, TestOutputFolder() / "canvas-text.png"), "");
        EXPECT_TRUE(logger->errors.empty()) << logger->errors.front();
        DestroyImmediate(&canvas.gameObject());
    }
    Shader::ClearCache();
    Services::SetResources(nullptr);
    device.reset();
}

// A level menu as a player sees it, in landscape and in portrait: a title, a grid of level
// buttons (the first hovered by the mouse, the second selected, the third locked), a hint
// that wraps and a row of two buttons, over the game's dark background.
TEST_F(CanvasScreenshot, AMenuOfButtonsInAGridAndARowInBothOrientations) {
    for (const ScreenShape& screen : kLandscapeAndPortrait) {
        SCOPED_TRACE(screen.name);
        UiScreenshot shot(screen.width, screen.height);
        if (!shot) {
            // The skip returns from the whole test, so the portrait screen is not tried once the
            // landscape one has failed to open.
            GTEST_SKIP() << "No OpenGL context under the offscreen driver: " << shot.error();
        }
        {
            Canvas& canvas = UiScreenshot::AddScaledCanvas("menu");
            // Stretched over the parent, `low` in from its lower left and `high` from its
            // upper right corner.
            const auto stretched = [](const char* name, Transform& parent, Vector2 low,
                                      Vector2 high) -> RectTransform& {
                RectTransform& rect = MakePanel(name, parent, 0, 0, 0, 0);
                // With the anchors in the parent's opposite corners, the two offsets become
                // margins. The cells, given {16, 110} and {16, 48}, stay 16 from both sides, 110
                // from the bottom and 48 from the top at either screen shape.
                rect.SetAnchorMax({1, 1});
                rect.SetOffsetMin(low);
                rect.SetOffsetMax(-high);
                return rect;
            };
            const auto label = [&](Transform& parent, const char* text, int size) -> Text& {
                Text& added = *stretched("label", parent, {0, 0}, {0, 0})
                                   .gameObject()
                                   .AddComponent<TextLabel>();
                added.SetText(text);
                added.fontSize = size;
                added.color = {0.92f, 0.94f, 0.97f, 1};
                // The label covers its whole button and lies in front of it, so it must not be a
                // pointer target itself.
                added.raycastTarget = false;
                return added;
            };
            const auto button = [&](Transform& parent, const char* text) -> Button& {
                Image& image =
                    *MakePanel("button", parent, 0, 0, 104, 30).gameObject().AddComponent<Image>();
                image.color = {0.24f, 0.33f, 0.46f, 1};
                label(image.transform(), text, 14);
                return *image.gameObject().AddComponent<Button>();
            };
            stretched("background", canvas.transform(), {0, 0}, {0, 0})
                .gameObject()
                .AddComponent<Image>()
                ->color = {0.07f, 0.08f, 0.11f, 1};
            RectTransform& title = stretched("title", canvas.transform(), {0, 0}, {0, 0});
            // Both anchors are now on the parent's top edge, so the lower offset of -40 makes a
            // strip 40 units high beneath that edge.
            title.SetAnchorMin({0, 1});
            title.SetOffsetMin({0, -40});
            label(title, "Ebene wählen", 20);

            RectTransform& cells = stretched("cells", canvas.transform(), {16, 110}, {16, 48});
            auto& grid = *cells.gameObject().AddComponent<GridLayout>();
            grid.cellSize = {64, 44};
            grid.spacing = {10, 10};
            std::vector<Button*> levels;
            for (const char* number : {"1", "2", "3", "4", "5", "6", "7", "8"}) {
                levels.push_back(&button(cells, number));
            }
            levels[2]->interactable = false;
            shot.events.SetSelectedGameObject(&levels[1]->gameObject());

            Text& hint = *stretched("hint", canvas.transform(), {16, 52}, {16, 0})
                              .gameObject()
                              .AddComponent<TextRenderer>();
            // Moves the upper anchor down to the bottom edge. The offsets then count from there,
            // so the hint lies between 52 and 100 units above it, 16 in from each side.
            hint.rectTransform().SetAnchorMax({1, 0});
            hint.rectTransform().SetOffsetMax({-16, 100});
            hint.SetText(
                "Wähle eine Ebene mit den Pfeiltasten und drücke Enter, oder Esc für zurück.");
            hint.fontSize = 12;
            hint.color = {0.7f, 0.74f, 0.8f, 1};
            hint.horizontalAlignment = HorizontalAlignment::Left;
            hint.verticalAlignment = VerticalAlignment::Top;

            RectTransform& bottom = stretched("buttons", canvas.transform(), {0, 10}, {0, 0});
            bottom.SetAnchorMax({1, 0});
            // The row spans 10 to 44 units above the bottom edge, which leaves 34 for buttons 30
            // high and ends below the hint.
            bottom.SetOffsetMax({0, 44});
            bottom.gameObject().AddComponent<RowLayout>()->spacing = 12;
            button(bottom, "Zurück").isCancelButton = true;
            button(bottom, "Weiter");

            // This first frame lets the layouts place the buttons; until then the corners read
            // below would not be those of the grid's cell.
            Frame();
            const auto first =
                dynamic_cast<RectTransform&>(levels[0]->transform()).GetWorldCorners();
            // Corners 0 and 2 are opposite each other, so their average is the centre of the first
            // button.
            Input::Push(InputEvent::MouseMotion(
                {(first[0].x + first[2].x) / 2, (first[0].y + first[2].y) / 2}));
            // A second frame is needed for the mouse to reach the button and hover it before the
            // picture is drawn.
            Frame();
            RenderPipeline::Render(*shot.device);
            Input::Reset();
            const RgbaImage image = shot.device->ReadPixels({0, 0, screen.width, screen.height});
            EXPECT_EQ(WritePng(image, TestOutputFolder() /
                                          (std::string("canvas-menu-") + screen.name + ".png")),
                      "");
            EXPECT_TRUE(logger->errors.empty()) << logger->errors.front();
            // The selected button must keep its state while the mouse hovers another one.
            EXPECT_EQ(levels[0]->state(), Button::State::Hovered);
            EXPECT_EQ(levels[1]->state(), Button::State::Selected);
            // Destroyed within the loop, so the menu is gone before its screen closes and the next
            // shape starts with none.
            DestroyImmediate(&canvas.gameObject());
        }
    }
}

}  // namespace
}  // namespace engine::Testing
