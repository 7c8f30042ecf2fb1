/*
 * Drives the real game into its board scene, places the mouse at a fixed point and reads single
 * pixels of the drawn frames to judge the cursor's look, first under mouse control and then under
 * gamepad control.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "GameSceneDrawing.h"
#include "engine/input/Input.h"
#include "engine/services/SystemCursor.h"
#include "game/model/Vars.h"
#include "game/tutorial/TutorialManager.h"

namespace {

using SceneTesting::GameSceneDrawing;
using Pixel = std::array<std::uint8_t, 4>;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

class BoardCursorLook : public GameSceneDrawing {
protected:
    int width() const override { return kWidth; }
    int height() const override { return kHeight; }

    static Pixel At(const engine::RgbaImage& image, int x, int y) {
        return engine::Testing::OffscreenGlTest::PixelAt(image, x, y);
    }
    // The strongest colour channel, with alpha left out: {250, 10, 10, 255} gives 250. An upper
    // bound on it therefore holds for red, green and blue alike, while a lower bound needs just
    // one bright channel.
    static int Brightness(Pixel p) { return std::max({p[0], p[1], p[2]}); }
};

// Over the board the mouse shows as a white dot in a dark ring, where the mouse is, in place
// of the system cursor; played by gamepad the dot goes.
TEST_F(BoardCursorLook, TheMouseShowsAsADotOverTheBoard) {
    ASSERT_TRUE(RunUntil([] {
        return engine::SceneManager::GetActiveScene().name == GameScenes::kGame && Vars::Board();
    }));
    TutorialManager::CompleteStep(TutorialSteps::selectcolor);
    TutorialManager::CompleteStep(TutorialSteps::startingpoint);
    // The heads-up canvas goes, so that none of its drawing can land on the sampled pixels.
    engine::World::Instance().Find("HudCanvas")->SetActive(false);
    constexpr int kX = 700;
    constexpr int kY = 300;
    // The same pair serves as mouse position and as pixel position, so input and image have to
    // count from the same corner.
    engine::Input::Push(engine::InputEvent::MouseMotion({kX, kY}));
    Frames(90);
    const engine::RgbaImage shown = Screenshot("board-cursor-mouse.png");
    EXPECT_FALSE(engine::SystemCursor::visible());
    EXPECT_GE(Brightness(At(shown, kX, kY)), 240) << "the dot's white core";
    EXPECT_LE(Brightness(At(shown, kX + 9, kY)), 60) << "its dark ring";

    Vars::SetControls(ControlsType::Gamepad);
    Frames(2);
    const engine::RgbaImage hidden = Screenshot("board-cursor-gamepad.png");
    EXPECT_LT(Brightness(At(hidden, kX, kY)), 240) << "no dot while the gamepad plays";
}

}  // namespace
