/*
 * Renders animated objects offscreen through the real render pipeline and measures the resulting
 * pixels, so clips, animators, materials and camera are checked together. The fixture loads the
 * shaders and adds the camera; a test then builds an object with an Animator, advances time with
 * Frame and calls Draw, which saves a PNG and returns the lit box and the centre colour. One test
 * scales and recolours a mesh, the other fades an interface image. Drawing does not advance the
 * clips: the expected times add up from the Frame calls alone.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "OffscreenGlTest.h"
#include "PngScreenshot.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/platform/FileResources.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/services/ResourcePaths.h"
#include "engine/services/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestSupport.h"

namespace engine {
namespace {

using Pixel = std::array<std::uint8_t, 4>;

// What the screen shows over its black background: the box of lit pixels and the colour at
// the centre.
struct Shown {
    int left = 0;
    int right = -1;  // inclusive
    int bottom = 0;
    int top = -1;
    Pixel centre{};
};

// The game's shaders from the assets beside the test program; an orthographic camera that
// sees one world unit a pixel, the origin at the screen's centre.
class AnimatedDrawing : public Testing::OffscreenGlTest {
protected:
    void SetUp() override {
        OffscreenGlTest::SetUp();
        // Set before the cache is cleared, so that later shader lookups start empty and read from
        // this folder.
        Services::SetResources(std::make_shared<FileResources>(ResourcePaths::BesideExecutable()));
        Shader::ClearCache();
        Testing::AddPixelCamera(kHeight);
        Frame(0.125);  // the engine's first frame takes no time
    }
    void TearDown() override {
        // Undoes SetUp backwards: cached shaders are dropped before the resources and the base
        // fixture go.
        Shader::ClearCache();
        Services::SetResources(nullptr);
        OffscreenGlTest::TearDown();
    }

    Shown Draw(const std::string& screenshot) {
        RenderPipeline::Render(*device);
        const RgbaImage image = ReadScreen();
        EXPECT_EQ(Testing::WritePng(image, Testing::TestOutputFolder() / screenshot), "");
        // Starts as an inverted box, so the first lit pixel sets all four edges; on an empty
        // screen right and top stay -1.
        Shown shown{kWidth, -1, kHeight, -1, PixelAt(image, kWidth / 2, kHeight / 2)};
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                // An exact comparison, alpha included: even a faintly tinted pixel widens the box.
                if (PixelAt(image, x, y) != Pixel{0, 0, 0, 255}) {
                    shown.left = std::min(shown.left, x);
                    shown.right = std::max(shown.right, x);
                    shown.bottom = std::min(shown.bottom, y);
                    shown.top = std::max(shown.top, y);
                }
            }
        }
        return shown;
    }
};

TEST_F(AnimatedDrawing, ARevealPopsUpAndSettlesWhileItsColourTurns) {
    auto pop = std::make_shared<AnimationClip>("reveal", 0.5f);
    pop->SetScaleCurve(
        AnimationCurve({{0, 0}, {0.25f, 32}, {0.5f, 24}}, AnimationCurve::Interpolation::Linear));
    pop->SetCurve(AnimatedProperty::ColorG, AnimationCurve::Linear(0, 0, 0.5f, 1));

    auto shared = std::make_shared<Material>(Shader::Find("Unlit"));
    shared->SetTexture("_MainTex", Texture2D::whiteTexture());
    shared->SetColor("_Color", {1, 0, 0, 1});
    // Inactive until the renderer, material and state are in place; activating it then applies the
    // clip's first frame, scale 0.
    GameObject* effect = GameObject::Create("effect", false);
    auto* renderer = effect->AddComponent<MeshRenderer>();
    renderer->mesh = Mesh::Quad();
    renderer->SetMaterial(shared);
    effect->AddComponent<Animator>()->AddState("reveal", pop);
    effect->SetActive(true);

    const Shown start = Draw("animation-start.png");
    EXPECT_EQ(start.right, -1) << "nothing at scale 0";

    // Two frames of an eighth of a second before each look.
    struct Stage {
        const char* screenshot;
        std::array<int, 4> box;  // left, right, bottom, top
        Pixel centre;
    };
    // The boxes are centred on pixel (32, 24): 32 px reach from 32 - 16 = 16 to 32 + 16 - 1 = 47.
    // Green is 0.5 at 0.25 s, about 128 of 255.
    const std::array<Stage, 2> stages{{
        {"animation-peak.png", {16, 47, 8, 39}, {255, 128, 0, 255}},      // 32 px, half turned
        {"animation-settled.png", {20, 43, 12, 35}, {255, 255, 0, 255}},  // 24 px, yellow
    }};
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.screenshot);
        Frame(0.125);
        Frame(0.125);
        const Shown shown = Draw(stage.screenshot);
        EXPECT_EQ((std::array{shown.left, shown.right, shown.bottom, shown.top}), stage.box);
        for (std::size_t i = 0; i < shown.centre.size(); ++i) {
            EXPECT_NEAR(shown.centre[i], stage.centre[i], 1) << "channel " << i;
        }
    }
    EXPECT_EQ(shared->GetColor("_Color"), (Color{1, 0, 0, 1})) << "the shared material stays";
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(logger->errors.empty()) << logger->errors.front();
}

TEST_F(AnimatedDrawing, AnInterfaceImageFadesInByItsColour) {
    auto fadeIn = std::make_shared<AnimationClip>("fade in", 0.5f);
    fadeIn->SetCurve(AnimatedProperty::ColorA, AnimationCurve::Linear(0, 0, 0.5f, 1));
    Canvas& canvas = Testing::MakeCanvas("overlay");
    // Covers x 24 to 39 and y 16 to 31, so the sampled centre pixel (32, 24) lies inside it.
    GameObject& digit =
        Testing::MakePanel("digit", canvas.transform(), 24, 16, 16, 16).gameObject();
    digit.AddComponent<Image>();
    digit.AddComponent<Animator>()->AddState("fade in", fadeIn);

    // White over black by the image's alpha, at the image's centre; an eighth of a second
    // before each look but the first.
    const std::array<std::uint8_t, 4> greys{0, 64, 128, 255};
    for (std::size_t look = 0; look < greys.size(); ++look) {
        SCOPED_TRACE(look);
        if (look > 0) {
            // The looks fall at 0, 0.125, 0.25 and 0.5 s; the longer last frame lands on the
            // clip's end, where alpha reaches 1.
            Frame(look == 3 ? 0.25 : 0.125);
        }
        const Shown shown = Draw("animation-fade-" + std::to_string(look) + ".png");
        EXPECT_NEAR(shown.centre[0], greys[look], 1);
        // At alpha 0 no pixel is lit, so the first look has no box to compare.
        if (look > 0) {
            EXPECT_EQ((std::array{shown.left, shown.right, shown.bottom, shown.top}),
                      (std::array{24, 39, 16, 31}));
        }
    }
}

}  // namespace
}  // namespace engine
