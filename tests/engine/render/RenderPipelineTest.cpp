/*
 * Runs the render pipeline on a recording device and compares the clears and draws of a frame, in
 * their order, with the expected text lines. A test adds cameras and renderers through the
 * fixture, which notes each camera and each mesh's name, and Frame() then renders and turns the
 * recorded commands into lines by looking those notes up. A camera made without the fixture's
 * AddCamera would therefore read as "screen", and a mesh without NamedMesh would make the lookup
 * throw. The overlay test adds passes that draw straight to the device, after the cameras.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/IOverlayPass.h"
#include "engine/render/RecordingRenderDevice.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTestSupport.h"

namespace engine {
namespace {

using Testing::Lines;
using Testing::MeshDrawer;

// A frame drawn on the recording device, read back as lines such as "far draws board" or
// "screen clear colour depth" (a view that is no camera's is the screen's).
class Pipeline : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Viewer() expects this size of each recorded viewport, and TestOverlay sets the same
        // rectangle by hand, so the three have to change together.
        Screen::Set(320, 200, 96);
        program_ = device_.CreateProgram(Testing::ColorShader()).Value();
    }

    // The default mask ~0 has all 32 bits set, so such a camera takes layers 0 to 31.
    Camera* AddCamera(const std::string& name, float depth, int cullingMask = ~0,
                      CameraClearFlags clearFlags = CameraClearFlags::SolidColor) {
        // Each camera somewhere else, so that a view tells which camera made it.
        Camera* camera = Testing::AddCamera(name, {static_cast<float>(cameras_.size()), 0, -10});
        camera->depth = depth;
        camera->cullingMask = cullingMask;
        camera->clearFlags = clearFlags;
        // Entries stay here after their camera is destroyed. The count therefore keeps growing,
        // and the next camera gets an x that no earlier one had.
        cameras_.push_back(camera);
        return camera;
    }

    // A mesh of its own names its drawer in the recorded draws.
    MeshHandle NamedMesh(const std::string& name) {
        // The quads are all alike; a separate mesh is made for each name because the handle's id
        // is the key by which Frame() finds the name again.
        const MeshHandle mesh = device_.CreateMesh(MeshData::Quad(), MeshUsage::Static);
        names_[mesh.id] = name;
        return mesh;
    }

    MeshDrawer* AddRenderer(const std::string& name, int layer = 0, GameObject* parent = nullptr) {
        const MeshHandle mesh = NamedMesh(name);
        GameObject* object = GameObject::Create(name);
        object->SetLayer(layer);
        if (parent) {
            object->transform().SetParent(&parent->transform());
        }
        return object->AddComponent<MeshDrawer>(mesh, program_);
    }

    // Hides EngineTest::Frame(), which a test must call by its qualified name. This one only
    // renders; it does not carry out deferred destructions.
    Lines Frame() {
        device_.ClearCommands();
        RenderPipeline::Render(device_);
        Lines lines;
        for (const RecordingRenderDevice::Command& command : device_.commands()) {
            if (const auto* clear = std::get_if<RecordingRenderDevice::ClearCommand>(&command)) {
                // The colour is tested for presence, not for its value, so a clear to black also
                // reads as " colour".
                lines.push_back(Viewer(clear->view) + " clear" + (clear->color ? " colour" : "") +
                                (clear->depth ? " depth" : ""));
            } else {
                // A command that is neither a clear nor a draw makes std::get throw, so it fails
                // the test instead of being left out of the lines.
                const auto& draw = std::get<RecordingRenderDevice::DrawCommand>(command);
                lines.push_back(Viewer(draw.view) + " draws " + names_.at(draw.mesh.id));
            }
        }
        return lines;
    }

    RecordingRenderDevice device_;
    ProgramHandle program_;

private:
    // Finds the camera by exact comparison of both matrices, computed anew after the frame was
    // rendered. A camera that is moved or given another projection in between no longer matches,
    // and its commands read as "screen".
    std::string Viewer(const RenderView& view) const {
        EXPECT_EQ(view.viewport, (PixelRect{0, 0, 320, 200})) << "every view is the screen";
        for (const Camera* camera : cameras_) {
            if (camera->IsAlive() && view.worldToCamera == camera->worldToCameraMatrix() &&
                view.projection == camera->projectionMatrix()) {
                return camera->gameObject().name();
            }
        }
        return "screen";
    }

    std::vector<Camera*> cameras_;
    std::map<std::uint32_t, std::string> names_;
};

// The cameras are added against their depth order (2, 1, -1), so the expected lines hold only if
// the pipeline sorts them. The mask 1 << 0 lets "world" see just the board, 1 << 5 lets "effects"
// see the spark and the glow, and the disabled "late" adds no line.
TEST_F(Pipeline, CamerasDrawInOrderOfDepthEachTheRenderersOnItsLayers) {
    constexpr int kEffects = 5;
    AddCamera("overlay", 2, ~0, CameraClearFlags::Nothing);
    AddCamera("effects", 1, 1 << kEffects, CameraClearFlags::Depth);
    AddCamera("world", -1, 1 << 0);
    AddCamera("late", 2, ~0, CameraClearFlags::Nothing)->SetEnabled(false);
    AddRenderer("board");
    AddRenderer("spark", kEffects);
    AddRenderer("stray", 40);  // no camera draws a layer beyond the 32 a mask holds
    AddRenderer("glow", kEffects);

    EXPECT_EQ(Frame(), (Lines{"world clear colour depth", "world draws board",
                              "effects clear depth", "effects draws spark", "effects draws glow",
                              "overlay draws board", "overlay draws spark", "overlay draws glow"}));

    // A draw carries its object's place; the view carries the camera's matrices.
    const auto draws = device_.draws();
    // Stops the test here if nothing was drawn, because front() on an empty vector is undefined.
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws.front().objectToWorld,
              World::Instance().Find("board")->transform().localToWorldMatrix());
}

TEST_F(Pipeline, TheFrameStartsFromTheBackgroundWhereTheFirstCameraDoesNotClearIt) {
    struct Case {
        const char* name;
        std::optional<CameraClearFlags> firstCamera;  // none: no camera at all
        Lines expected;
    };
    const std::vector<Case> cases{
        {"no camera", std::nullopt, {"screen clear colour depth"}},
        {"solid colour",
         CameraClearFlags::SolidColor,
         {"main clear colour depth", "main draws board"}},
        {"depth only",
         CameraClearFlags::Depth,
         {"screen clear colour depth", "main clear depth", "main draws board"}},
        {"nothing", CameraClearFlags::Nothing, {"screen clear colour depth", "main draws board"}},
    };
    AddRenderer("board");
    for (const Case& c : cases) {
        // Without a value in the case no camera is made, and the null pointer skips the
        // destruction below.
        Camera* camera = c.firstCamera ? AddCamera("main", 0, ~0, *c.firstCamera) : nullptr;
        EXPECT_EQ(Frame(), c.expected) << c.name;
        if (camera) {
            // Destroyed at once, because Destroy() would wait for the end of an engine frame,
            // which this loop does not run, and the next case would then see two cameras.
            DestroyImmediate(&camera->gameObject());
        }
    }
    Camera* camera = AddCamera("main", 0);
    camera->backgroundColor = {0.25f, 0.5f, 0.75f, 1};
    Frame();
    // A solid colour camera clears for itself with no screen clear before it, so the first command
    // is its own.
    const auto& clear = std::get<RecordingRenderDevice::ClearCommand>(device_.commands().front());
    EXPECT_EQ(clear.color, camera->backgroundColor);
}

TEST_F(Pipeline, OnlyEnabledRenderersOnActiveObjectsDrawAndARendererBackRejoinsLast) {
    AddCamera("main", 0);
    GameObject* panel = GameObject::Create("panel");
    AddRenderer("first");
    AddRenderer("hidden", 0, panel);
    MeshDrawer* disabled = AddRenderer("disabled");
    MeshDrawer* destroyed = AddRenderer("destroyed");
    AddRenderer("last");
    // One clear and five draws: first, hidden, disabled, destroyed and last.
    EXPECT_EQ(Frame().size(), 6u);

    panel->SetActive(false);
    disabled->SetEnabled(false);
    Destroy(&destroyed->gameObject());
    EngineTest::Frame();  // the destruction is deferred to the end of a frame
    EXPECT_EQ(Frame(), (Lines{"main clear colour depth", "main draws first", "main draws last"}));

    // Brought back in the opposite order to their creation: "hidden" was added before "disabled"
    // but returns after it. The lines below thus follow the time of return, not the time of
    // creation.
    disabled->SetEnabled(true);
    panel->SetActive(true);
    EXPECT_EQ(Frame(), (Lines{"main clear colour depth", "main draws first", "main draws last",
                              "main draws disabled", "main draws hidden"}));
}

// Stands for a canvas: draws its mesh over the whole screen.
class TestOverlay final : public IOverlayPass {
public:
    TestOverlay(MeshHandle mesh, ProgramHandle program) : mesh_(mesh), program_(program) {}
    void DrawOverlay(IRenderDevice& device) override {
        // Sets only the viewport and leaves the matrices at their defaults. These match no camera
        // of the test, so Viewer() names the draw "screen".
        device.SetView({{0, 0, 320, 200}});
        DrawCall call;
        call.mesh = mesh_;
        call.program = program_;
        device.Draw(call);
    }

private:
    MeshHandle mesh_;
    ProgramHandle program_;
};

TEST_F(Pipeline, PostPassesThenOverlaysDrawAfterEveryCameraInTheOrderTheyWereAdded) {
    TestOverlay hud(NamedMesh("hud"), program_);
    TestOverlay menu(NamedMesh("menu"), program_);
    TestOverlay vignette(NamedMesh("vignette"), program_);
    RenderPipeline::AddOverlay(hud);
    RenderPipeline::AddOverlay(menu);
    RenderPipeline::AddPostPass(vignette);  // added last, drawn before the interface
    AddCamera("back", 0);
    AddCamera("front", 1, ~0, CameraClearFlags::Depth);
    AddRenderer("board");

    EXPECT_EQ(Frame(), (Lines{"back clear colour depth", "back draws board", "front clear depth",
                              "front draws board", "screen draws vignette", "screen draws hud",
                              "screen draws menu"}));
    // The passes are locals handed over by reference through static calls, so each is taken out
    // before the test ends. After both overlays are gone the vignette is the last line, which
    // shows that the hud went too.
    RenderPipeline::RemoveOverlay(hud);
    EXPECT_EQ(Frame().back(), "screen draws menu");
    RenderPipeline::RemoveOverlay(menu);
    EXPECT_EQ(Frame().back(), "screen draws vignette");
    RenderPipeline::RemovePostPass(vignette);
    EXPECT_EQ(Frame().back(), "front draws board");
}

}  // namespace
}  // namespace engine
