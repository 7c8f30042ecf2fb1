#pragma once

#include <memory>

#include "EngineTestSupport.h"
#include "engine/core/Screen.h"
#include "engine/render/RecordingRenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/Shader.h"
#include "engine/services/MemoryResources.h"
#include "engine/services/Services.h"

namespace engine::Testing {

// An engine with a camera, the recording device and in-memory resources that hold the
// shader "Flat" (and whatever a test adds); the shader cache is empty at start and end.
class RenderObjectsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::Set(320, 200, 96);
        resources->AddText("Shaders/Flat.vert", kVertexShader);
        resources->AddText("Shaders/Flat.frag", ColorShader().fragment);
        Services::SetResources(resources);
        Shader::ClearCache();
        AddCamera("camera", {0, 0, -10});
    }
    void TearDown() override {
        Shader::ClearCache();
        Services::SetResources(nullptr);
        EngineTest::TearDown();
    }

    // One frame drawn: its draws.
    std::vector<RecordingRenderDevice::DrawCommand> Draws() {
        device.ClearCommands();
        RenderPipeline::Render(device);
        return device.draws();
    }

    std::shared_ptr<MemoryResources> resources = std::make_shared<MemoryResources>();
    RecordingRenderDevice device;
};

}  // namespace engine::Testing
