#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "OffscreenGlTest.h"
#include "PngScreenshot.h"
#include "engine/core/World.h"
#include "engine/platform/FileResources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/Shader.h"
#include "engine/services/Services.h"
#include "game/controllers/level/ShippedPalettes.h"
#include "game/model/Vars.h"
#include "game/views/MaterialColorChangeView.h"
#include "game/views/PcbColorView.h"
#include "skeinworks/client/data/DataStore.h"

namespace {

using Pixel = std::array<std::uint8_t, 4>;

// A circuit board's look in one quad: traces on its left half, solder points on its right.
engine::ShaderSource BoardShader() {
    return {"circuit board", engine::Testing::kVertexShader, R"(#version 330 core
in vec2 texcoord;
uniform vec4 _LinesColor;
uniform vec4 _WeldingColor;
out vec4 fragment;
void main() { fragment = texcoord.x < 0.5 ? _LinesColor : _WeldingColor; })"};
}

// An orthographic camera at one world unit a pixel looking at the origin over a black
// background, with an empty store.
class OrthographicScenery : public engine::Testing::OffscreenGlTest {
protected:
    void SetUp() override {
        OffscreenGlTest::SetUp();
        if (!device) {
            return;
        }
        Skein::DataStore::Instance().Clear();
        camera = engine::Testing::AddCamera("main", {0, 0, -10});
        camera->orthographic = true;
        camera->orthographicSize = kHeight / 2.0f;
        camera->backgroundColor = {0, 0, 0, 1};
    }
    void TearDown() override {
        Skein::DataStore::Instance().Clear();
        OffscreenGlTest::TearDown();
    }

    // A quad of that size at (x, 0), drawn by a mesh renderer without a material of its own.
    static engine::MeshRenderer* Quad(const char* name, float x, engine::Vector2 size) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform().SetPosition({x, 0, 0});
        object->transform().SetLocalScale({size.x, size.y, 1});
        auto* drawer = object->AddComponent<engine::MeshRenderer>();
        drawer->mesh = engine::Mesh::Quad();
        return drawer;
    }

    // A view of type View on `drawer`'s object, tinting it with a copy of `look`.
    template <class View>
    static View* Tint(engine::MeshRenderer* drawer, std::shared_ptr<engine::Material> look) {
        auto* view = drawer->gameObject().AddComponent<View>();
        view->material = std::move(look);
        view->meshRenderers = {drawer};
        return view;
    }

    engine::RgbaImage Draw(const std::string& screenshot) {
        Frame();
        engine::RenderPipeline::Render(*device);
        engine::RgbaImage image = ReadScreen();
        EXPECT_EQ(
            engine::Testing::WritePng(image, engine::Testing::TestOutputFolder() / screenshot), "");
        return image;
    }

    static void ExpectPixel(const engine::RgbaImage& image, int x, int y, Pixel expected) {
        const Pixel seen = PixelAt(image, x, y);
        for (int i = 0; i < 3; ++i) {
            EXPECT_LE(std::abs(seen[i] - expected[i]), 1)
                << "at (" << x << ", " << y << ") channel " << i << ": " << int(seen[i]);
        }
    }

    engine::Camera* camera = nullptr;
};

// A plain tinted quad on the left of the screen and a circuit board on the right.
class TintedSceneryOnScreen : public OrthographicScenery {
protected:
    void SetUp() override {
        OrthographicScenery::SetUp();
        if (!device) {
            return;
        }
        // One scene build: the views are set up before they are created.
        engine::World::Instance().BeginConstruction();
        Tint<MaterialColorChangeView>(
            Quad("Plain", -16, {24, 24}),
            std::make_shared<engine::Material>(
                std::make_shared<engine::Shader>(engine::Testing::ColorShader())));
        auto boardLook =
            std::make_shared<engine::Material>(std::make_shared<engine::Shader>(BoardShader()));
        boardLook->SetColor(PcbColorView::kWeldingColor, {2, 2, 2, 1});
        Tint<PcbColorView>(Quad("Board", 16, {24, 24}), boardLook);
        engine::World::Instance().EndConstruction();
    }
};

TEST_F(TintedSceneryOnScreen, SceneryShowsTheSelectedColour) {
    constexpr int kPlainX = 32 - 16;
    constexpr int kTracesX = 32 + 10;
    constexpr int kSolderX = 32 + 22;
    constexpr int kY = 24;
    Vars::SetColorSelected({0.25f, 0.5f, 0.75f, 1});
    engine::RgbaImage image = Draw("tinted_scenery_selected.png");
    ExpectPixel(image, kPlainX, kY, {64, 128, 191, 255});
    ExpectPixel(image, kTracesX, kY, {64, 128, 191, 255});
    // Twice as bright, the blue clipped.
    ExpectPixel(image, kSolderX, kY, {128, 255, 255, 255});
    ExpectPixel(image, 2, 2, {0, 0, 0, 255});

    Vars::SetColorSelected({0.4f, 0.1f, 0.2f, 1});
    image = Draw("tinted_scenery_changed.png");
    ExpectPixel(image, kPlainX, kY, {102, 26, 51, 255});
    ExpectPixel(image, kTracesX, kY, {102, 26, 51, 255});
    ExpectPixel(image, kSolderX, kY, {204, 51, 102, 255});
}

// The game's own scenery shaders: the frame that hugs a rectangle and the circuit board.
class ShippedSceneryShaders : public OrthographicScenery {
protected:
    void SetUp() override {
        OrthographicScenery::SetUp();
        engine::Services::SetResources(
            std::make_shared<engine::FileResources>(TINTWAVE_ASSETS_DIR));
        engine::Shader::ClearCache();
    }
    void TearDown() override {
        engine::Shader::ClearCache();
        engine::Services::SetResources(nullptr);
        OrthographicScenery::TearDown();
    }

    static std::shared_ptr<engine::Material> Look(const char* shader) {
        auto look = std::make_shared<engine::Material>(engine::Shader::Find(shader));
        EXPECT_NE(look->shader(), nullptr) << shader;
        return look;
    }

    // How many pixels differ from `color`.
    static int PixelsOtherThan(const engine::RgbaImage& image, Pixel color) {
        int count = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const Pixel seen = PixelAt(image, x, y);
                count += std::equal(seen.begin(), seen.begin() + 3, color.begin()) ? 0 : 1;
            }
        }
        return count;
    }
};

TEST_F(ShippedSceneryShaders, TheFrameLiesInABandAroundItsRectangleInTheSelectedColour) {
    // A 24 x 16 rectangle centred on the screen: pixels 20-43 across, 16-31 up.
    constexpr float kWidthOfFrame = 6;
    auto look = Look("Scenery");
    look->SetFloat("_FrameWidth", kWidthOfFrame);
    look->renderState.blend = engine::BlendMode::Alpha;
    look->renderState.depthWrite = false;
    engine::World::Instance().BeginConstruction();
    Tint<MaterialColorChangeView>(Quad("Frame", 0, {24, 16}), look);
    engine::World::Instance().EndConstruction();
    // Until the selection changes, the band stays white and the rim takes the colour.
    Vars::SetColorSelected({0, 0, 1, 1});
    const engine::RgbaImage first = Draw("scenery_frame_first.png");
    Vars::SetColorSelected({1, 0.5f, 0, 1});
    const engine::RgbaImage image = Draw("scenery_frame.png");

    for (const auto& [x, y] : {std::pair{32, 24}, std::pair{20, 16}, std::pair{43, 31}}) {
        ExpectPixel(first, x, y, {0, 0, 0, 255});
        ExpectPixel(image, x, y, {0, 0, 0, 255});
    }
    // Just outside each edge (the rim) and half way across the band: the colour, brighter
    // at the inner edge; past the band, nothing.
    struct Edge {
        int x, y, dx, dy;
    };
    for (const Edge& edge :
         {Edge{19, 24, -1, 0}, Edge{44, 24, 1, 0}, Edge{32, 15, 0, -1}, Edge{32, 32, 0, 1}}) {
        SCOPED_TRACE(testing::Message() << "outside (" << edge.x << ", " << edge.y << ")");
        const int bandX = edge.x + 3 * edge.dx;
        const int bandY = edge.y + 3 * edge.dy;
        const Pixel firstRim = PixelAt(first, edge.x, edge.y);
        const Pixel firstBand = PixelAt(first, bandX, bandY);
        EXPECT_TRUE(firstRim[0] == 0 && firstRim[1] == 0 && firstRim[2] > 0) << "blue";
        EXPECT_TRUE(firstBand[0] > 0 && firstBand[0] == firstBand[1] &&
                    firstBand[1] == firstBand[2])
            << "grey";

        const Pixel rim = PixelAt(image, edge.x, edge.y);
        const Pixel band = PixelAt(image, bandX, bandY);
        for (const Pixel& lit : {rim, band}) {
            EXPECT_GT(lit[0], 0);
            EXPECT_NEAR(lit[1], lit[0] / 2, 1) << "the selected orange";
            EXPECT_EQ(lit[2], 0);
        }
        EXPECT_GT(rim[0], band[0]);
        ExpectPixel(image, edge.x + 7 * edge.dx, edge.y + 7 * edge.dy, {0, 0, 0, 255});
    }
    // The outer corners are rounded: the band's corner square is cut.
    ExpectPixel(image, 14, 10, {0, 0, 0, 255});
}

TEST_F(ShippedSceneryShaders, TheCircuitBoardShowsItsTracesUpCloseAndOnlyItsSubstrateFarAway) {
    constexpr engine::Color kSubstrate{0.2f, 0.2f, 0.2f, 1};
    const Pixel substrate{51, 51, 51, 255};
    auto look = Look("Pcb");
    look->SetColor("_SubstrateColor", kSubstrate);
    look->SetColor(PcbColorView::kWeldingColor, {1.5f, 1.5f, 1.5f, 1});
    engine::World::Instance().BeginConstruction();
    Tint<PcbColorView>(Quad("Circuit", 0, {100000, 100000}), look);
    engine::World::Instance().EndConstruction();
    Vars::SetColorSelected({0, 1, 0, 1});

    // Near: 100 world units across the screen show a few of its cells.
    camera->orthographicSize = 50;
    const engine::RgbaImage near = Draw("scenery_circuit_near.png");
    EXPECT_GT(PixelsOtherThan(near, substrate), 20) << "traces show";
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Pixel seen = PixelAt(near, x, y);
            EXPECT_TRUE(seen[0] == seen[2] && seen[1] >= seen[0]) << "green at " << x << ", " << y;
        }
    }
    // Far: its cells would be a few pixels wide, and shimmer; it is plain.
    camera->orthographicSize = 2000;
    EXPECT_EQ(PixelsOtherThan(Draw("scenery_circuit_far.png"), substrate), 0);
}

// On the game's dark backdrop, the frame's rim and the circuit's traces show every colour of
// the shipped levels, the darkest too: a dark selected colour still reads as selected.
TEST_F(ShippedSceneryShaders, TheFrameAndTheCircuitShowEveryShippedColourOnTheDarkBackdrop) {
    constexpr engine::Color kBackdrop{0.10f, 0.11f, 0.14f, 1};
    // The rim stands out from the backdrop by a fifth of the range; the traces, which stay
    // calm behind the board, by a sixteenth.
    constexpr int kRimApart = 48;
    constexpr int kTraceApart = 16;
    const Pixel backdrop = engine::ToBytes(kBackdrop);
    camera->backgroundColor = kBackdrop;
    const auto apart = [&backdrop](const Pixel& seen) {
        int most = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            most = std::max(most, std::abs(seen[k] - backdrop[k]));
        }
        return most;
    };

    auto frame = Look("Scenery");
    frame->SetFloat("_FrameWidth", 6);
    frame->renderState.blend = engine::BlendMode::Alpha;
    frame->renderState.depthWrite = false;
    auto circuit = Look("Pcb");
    circuit->SetColor("_SubstrateColor", kBackdrop);
    circuit->SetColor(PcbColorView::kWeldingColor, {1.3f, 1.3f, 1.3f, 1});
    engine::World::Instance().BeginConstruction();
    Tint<MaterialColorChangeView>(Quad("Frame", 0, {24, 16}), frame);
    engine::World::Instance().EndConstruction();
    Vars::SetColorSelected({1, 1, 1, 1});
    for (const engine::Color& colour : LevelTesting::ShippedColours(TINTWAVE_ASSETS_DIR)) {
        Vars::SetColorSelected(colour);
        const Pixel rgb = engine::ToBytes(colour);
        SCOPED_TRACE(testing::Message()
                     << "colour " << int(rgb[0]) << ", " << int(rgb[1]) << ", " << int(rgb[2]));
        const engine::RgbaImage image = Draw("scenery_frame_shipped.png");
        // Just outside the rectangle's left edge.
        EXPECT_GE(apart(PixelAt(image, 19, 24)), kRimApart);
    }
    engine::World::Instance().Find("Frame")->SetActive(false);

    engine::World::Instance().BeginConstruction();
    Tint<PcbColorView>(Quad("Circuit", 0, {100000, 100000}), circuit);
    engine::World::Instance().EndConstruction();
    camera->orthographicSize = 50;
    const auto traces = [&](const engine::Color& colour) {
        Vars::SetColorSelected(colour);
        const engine::RgbaImage image = Draw("scenery_circuit_shipped.png");
        int count = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                count += apart(PixelAt(image, x, y)) >= kTraceApart ? 1 : 0;
            }
        }
        return count;
    };
    // Half a trace's length across a cell (20 world units, 13 pixels here) at the least.
    constexpr int kTracePixels = 13;
    for (const engine::Color& colour : LevelTesting::ShippedColours(TINTWAVE_ASSETS_DIR)) {
        const Pixel rgb = engine::ToBytes(colour);
        EXPECT_GE(traces(colour), kTracePixels)
            << "colour " << int(rgb[0]) << ", " << int(rgb[1]) << ", " << int(rgb[2]);
    }
}

}  // namespace
