#include "game/CursorSwap.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/services/SystemCursor.h"
#include "game/GameTestSupport.h"
#include "game/model/Vars.h"

namespace {

using engine::InputEvent;
using engine::Vector2;

// The system cursor's backend: what it was asked to show, in order.
class RecordingCursor final : public engine::ISystemCursor {
public:
    void Show(bool visible) override { shown.push_back(visible); }
    std::vector<bool> shown;
};

// The cursor over a 1280 × 720 screen, placed with a camera at (0, 0, −50) looking along +z.
class CursorSwapTest : public GameTesting::GameTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::SystemCursor::Install(backend);
        engine::Screen::Set(1280, 720, 96);
        Vars::SetIsMobile(GetParam());
        Vars::SetControls(ControlsType::Mouse);
        engine::World& world = engine::World::Instance();
        world.BeginConstruction();
        engine::GameObject* eye = engine::GameObject::Create("Camera");
        eye->transform().SetPosition({0, 0, -50});
        camera = eye->AddComponent<engine::Camera>();
        swap = engine::GameObject::Create("CursorSwap")->AddComponent<CursorSwap>();
        swap->camera = camera;
        swap->cursor = engine::Prefab("Cursor", [](engine::GameObject& root) {
            engine::GameObject::Create("Dot")->transform().SetParent(&root.transform(), false);
        });
        world.EndConstruction();
        Mouse({640, 360});
    }
    void TearDown() override {
        engine::Input::Reset();
        GameTest::TearDown();
        engine::SystemCursor::Install(nullptr);
    }

    void Mouse(Vector2 at) {
        engine::Input::Push(InputEvent::MouseMotion(at));
        Frame();
    }
    bool DotShown() const {
        return swap->instantiatedObject->transform().GetChild(0)->gameObject().activeSelf();
    }

    std::shared_ptr<RecordingCursor> backend = std::make_shared<RecordingCursor>();
    engine::Camera* camera = nullptr;
    CursorSwap* swap = nullptr;
};

// The system cursor shows only while the mouse is outside the screen, and is only told when
// that changes; the 3D cursor follows the mouse 17 units in front of the camera.
TEST_P(CursorSwapTest, TheSystemCursorShowsOnlyOutsideTheScreen) {
    EXPECT_FALSE(engine::SystemCursor::visible());
    const struct {
        Vector2 at;
        bool systemCursor;
    } moves[] = {{{-1, 300}, true}, {{1280, 720}, false}, {{1281, 100}, true}, {{1290, 100}, true},
                 {{0, 0}, false},   {{640, 721}, true},   {{640, 360}, false}};
    for (const auto& move : moves) {
        Mouse(move.at);
        EXPECT_EQ(engine::SystemCursor::visible(), move.systemCursor)
            << move.at.x << "," << move.at.y;
    }
    // Shown at the start, hidden before the first frame, then one write per change.
    EXPECT_EQ(backend->shown,
              (std::vector<bool>{true, false, true, false, true, false, true, false}));
    const engine::Vector3 expected = camera->ScreenToWorldPoint({640, 360, 17});
    const engine::Vector3 placed = swap->instantiatedObject->transform().position();
    EXPECT_NEAR(placed.x, expected.x, 1e-4f);
    EXPECT_NEAR(placed.y, expected.y, 1e-4f);
    EXPECT_NEAR(placed.z, -33.0f, 1e-4f);
}

// Its visible part shows for the mouse alone, also on a mobile device once the mouse is in
// use, where it starts hidden.
TEST_P(CursorSwapTest, TheCursorShowsWhileTheMouseIsInUse) {
    EXPECT_EQ(DotShown(), !GetParam());
    for (const auto& [type, shown] :
         {std::pair{ControlsType::Gamepad, false}, std::pair{ControlsType::Mouse, true},
          std::pair{ControlsType::Touch, false}, std::pair{ControlsType::Mouse, true}}) {
        Vars::SetControls(type);
        Frame();
        EXPECT_EQ(DotShown(), shown);
    }
}

// Once the cursor is disabled or gone the system cursor shows again, so the screens after the
// board have one; enabled again, the 3D cursor takes over once more.
TEST_P(CursorSwapTest, DisabledOrGoneItGivesTheSystemCursorBack) {
    swap->SetEnabled(false);
    Frame();
    EXPECT_TRUE(engine::SystemCursor::visible());
    EXPECT_FALSE(swap->instantiatedObject->activeSelf());
    swap->SetEnabled(true);
    Frame();
    EXPECT_FALSE(engine::SystemCursor::visible());
    EXPECT_TRUE(swap->instantiatedObject->activeSelf());

    const engine::Ref<engine::GameObject> cursor = swap->instantiatedObject;
    engine::World::Instance().Destroy(&swap->gameObject());
    Frame();
    Frame();
    EXPECT_TRUE(engine::SystemCursor::visible());
    EXPECT_EQ(backend->shown.back(), true);
    EXPECT_EQ(cursor.get(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Desktop, CursorSwapTest, testing::Values(false));
INSTANTIATE_TEST_SUITE_P(Mobile, CursorSwapTest, testing::Values(true));

}  // namespace
