#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "OffscreenGlTest.h"
#include "PngScreenshot.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/Shader.h"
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

// A plain tinted quad on the left of the screen and a circuit board on the right, seen by
// an orthographic camera at one world unit a pixel over a black background.
class TintedSceneryOnScreen : public engine::Testing::OffscreenGlTest {
protected:
    void SetUp() override {
        OffscreenGlTest::SetUp();
        if (!device) {
            return;
        }
        Skein::DataStore::Instance().Clear();
        engine::Camera* camera = engine::Testing::AddCamera("main", {0, 0, -10});
        camera->orthographic = true;
        camera->orthographicSize = kHeight / 2.0f;
        camera->backgroundColor = {0, 0, 0, 1};

        // One scene build: the views are set up before they are created.
        engine::World::Instance().BeginConstruction();
        auto plainLook = std::make_shared<engine::Material>(
            std::make_shared<engine::Shader>(engine::Testing::ColorShader()));
        engine::MeshRenderer* plainDrawer = Quad("Plain", -16);
        plain = plainDrawer->gameObject().AddComponent<MaterialColorChangeView>();
        plain->material = plainLook;
        plain->meshRenderers = {plainDrawer};

        auto boardLook =
            std::make_shared<engine::Material>(std::make_shared<engine::Shader>(BoardShader()));
        boardLook->SetColor(PcbColorView::kWeldingColor, {2, 2, 2, 1});
        engine::MeshRenderer* boardDrawer = Quad("Board", 16);
        board = boardDrawer->gameObject().AddComponent<PcbColorView>();
        board->material = boardLook;
        board->meshRenderers = {boardDrawer};
        engine::World::Instance().EndConstruction();
    }
    void TearDown() override {
        Skein::DataStore::Instance().Clear();
        OffscreenGlTest::TearDown();
    }

    // A 24-pixel square at (x, 0), drawn by a mesh renderer without a material of its own.
    engine::MeshRenderer* Quad(const char* name, float x) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform().SetPosition({x, 0, 0});
        object->transform().SetLocalScale({24, 24, 1});
        auto* drawer = object->AddComponent<engine::MeshRenderer>();
        drawer->mesh = engine::Mesh::Quad();
        return drawer;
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

    MaterialColorChangeView* plain = nullptr;
    PcbColorView* board = nullptr;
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

}  // namespace
