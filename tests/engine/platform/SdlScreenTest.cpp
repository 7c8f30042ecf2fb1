/*
 * Runs SdlScreen against SDL's dummy video driver in three situations: no window, no usable
 * display, and a window attached later. Sizes come from the desktop until AttachWindow is called
 * and from the window after that. SDL's video subsystem is shared state, so the tests also check
 * that the screen stops video only if it started it.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "PlatformTestFolder.h"
#include "engine/platform/SdlScreen.h"

namespace engine {
namespace {

class SdlScreenTest : public PlatformTestFolder {
protected:
    // SDL reads this variable when video starts, so it is set before a test creates a screen or a
    // window.
    SdlScreenTest() { SetVariable("SDL_VIDEODRIVER", "dummy"); }
};

TEST_F(SdlScreenTest, WithoutAWindowTheDesktopIsReportedAndVideoIsStoppedAgain) {
    {
        // The inner scope destroys the screen before the check that video has stopped.
        SdlScreen screen;
        EXPECT_GT(screen.Width(), 0);
        EXPECT_GT(screen.Height(), 0);
        EXPECT_GE(screen.Dpi(), 0.0f);
        EXPECT_TRUE(SDL_WasInit(SDL_INIT_VIDEO));
    }
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_VIDEO));
    EXPECT_EQ(Console().Lines().size(), 0u);
}

TEST_F(SdlScreenTest, WithoutADisplayEverythingReadsZeroWithOneWarning) {
    SetVariable("SDL_VIDEODRIVER", "no-such-driver");
    SdlScreen screen;
    EXPECT_EQ(screen.Width(), 0);
    EXPECT_EQ(screen.Height(), 0);
    EXPECT_EQ(screen.Dpi(), 0.0f);
    EXPECT_EQ(screen.SafeArea(), (Rect{0, 0, 0, 0}));
    screen.SetFullScreenMode(FullScreenMode::FullScreenWindow);
    // Several readings and a mode change have met the missing display by now, yet it is reported
    // once.
    EXPECT_EQ(Console().Count(LogLevel::Warning), 1);
}

TEST_F(SdlScreenTest, TheWindowGivesTheSizeAndTakesTheFullScreenMode) {
    // Video is started by the test and not by the screen, which decides who has to stop it at the
    // end.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 320, 200, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        SdlScreen screen;
        // Asked for before the window is there: applied when it comes.
        screen.SetFullScreenMode(FullScreenMode::FullScreenWindow);
        // The screen does not know the window yet, so the mode is only remembered and the window
        // stays as it was.
        EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
        EXPECT_TRUE(screen.IsFullScreen()) << "without a window, the mode asked for";
        screen.AttachWindow(window);
        // SDL_WINDOW_FULLSCREEN_DESKTOP consists of more than one bit, so the masked flags are
        // compared with the whole value and not just with zero.
        EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP,
                  static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP));
        EXPECT_TRUE(screen.IsFullScreen());

        screen.SetFullScreenMode(FullScreenMode::Windowed);
        EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
        EXPECT_FALSE(screen.IsFullScreen());
        // The window's own state counts, whoever changed it.
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        EXPECT_TRUE(screen.IsFullScreen());
        SDL_SetWindowFullscreen(window, 0);
        int width = 0;
        int height = 0;
        SDL_GetWindowSizeInPixels(window, &width, &height);
        EXPECT_EQ(screen.Width(), width);
        EXPECT_EQ(screen.Height(), height);
        // Nothing hides a part of a desktop window.
        EXPECT_EQ(screen.SafeArea(),
                  (Rect{0, 0, static_cast<float>(width), static_cast<float>(height)}));
    }
    // The screen did not start video, so it leaves it running.
    EXPECT_TRUE(SDL_WasInit(SDL_INIT_VIDEO));
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    EXPECT_EQ(Console().Lines().size(), 0u);
}

}  // namespace
}  // namespace engine
