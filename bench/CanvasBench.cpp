/*
 * Times how long it takes to render a user interface canvas and close the recorded frame. The
 * scene is built once on a freshly reset engine, and each iteration then draws it again through a
 * FrameRecorder in front of a RecordingRenderDevice. Neither the clock nor the scene changes
 * between iterations. Engine, font and resources are process-wide state, so they are set before
 * the scene is built and replaced or cleared at the end.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/platform/SdlTtfFont.h"
#include "engine/render/FrameRecorder.h"
#include "engine/render/RecordingRenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/services/MemoryResources.h"
#include "engine/services/Services.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// With both anchors and the pivot at (0, 0), x and y are the offset of the panel's own corner from
// the parent's, and the size delta is the panel's full size, whatever the parent measures.
RectTransform& Panel(Transform& parent, float x, float y, float size) {
    auto& rect = *GameObject::Create<RectTransform>("panel")->GetComponent<RectTransform>();
    rect.SetParent(&parent, false);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({x, y});
    rect.SetSizeDelta({size, size});
    return rect;
}

// The interface of a busy game frame: a colour wheel's 24 images and 1000 spot digits on a
// 1280 × 720 overlay canvas, drawn through the frame recorder as the game draws.
void BM_CanvasFrame(benchmark::State& state) {
    Engine::Instance().Reset(std::make_shared<ManualClock>());
    Screen::Set(1280, 720, 96);
    auto resources = std::make_shared<MemoryResources>();
    resources->AddText("Shaders/Unlit.vert", "vertex");
    resources->AddText("Shaders/Unlit.frag", "fragment");
    Services::SetResources(resources);
    std::string error;
    Text::InstallFont(SdlTtfFont::Open(SdlTtfFont::kDefaultPath, error));
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    GameObject* root = GameObject::Create<RectTransform>("canvas");
    root->AddComponent<Canvas>();
    for (int i = 0; i < 24; ++i) {
        Image& led = *Panel(root->transform(), 20.0f * static_cast<float>(i), 0, 16)
                          .gameObject()
                          .AddComponent<Image>();
        led.color = {1, 0.5f, 0.2f, 1};
    }
    // Integer division gives the row: digit 999 is in column 39, row 24, at x 1170 and y 664, so
    // its 24-unit box still fits within 1280 x 720. Rows start at y 40, clear of the images.
    for (int i = 0; i < 1000; ++i) {
        Text& digit = *Panel(root->transform(), static_cast<float>(i % 40) * 30,
                             40 + static_cast<float>(i / 40) * 26, 24)
                           .gameObject()
                           .AddComponent<Text>();
        digit.SetText(std::to_string(i % 9));
        digit.fontSize = 18;
    }
    RecordingRenderDevice target;
    FrameRecorder frames(target);
    // One frame is drawn before the loop, so work done only on the first draw is not timed.
    RenderPipeline::Render(frames);
    frames.EndFrame();
    for (auto _ : state) {
        RenderPipeline::Render(frames);
        benchmark::DoNotOptimize(frames.EndFrame());
    }
    Engine::Instance().Reset(std::make_shared<ManualClock>());
    Text::InstallFont(nullptr);
    Services::SetResources(nullptr);
}
BENCHMARK(BM_CanvasFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
