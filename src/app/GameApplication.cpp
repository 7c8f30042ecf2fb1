/*
 * Starts the game on SDL and OpenGL, runs its frame loop and takes everything down again. Run
 * installs the services first, then hands the engine hooks for events, pointer dispatch, layout
 * and rendering, and loads the first scene; after that each turn of the loop is one engine frame
 * followed by a pause from the pacer. The hooks hold references to locals of Run, so frames may
 * only run while those are alive. Taking down follows a fixed order: engine objects, settings,
 * devices and fonts, rendering, window, and the services last.
 */
#include "GameApplication.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "SkeinConsoleLogger.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/FramePacer.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/GamepadPlayer.h"
#include "engine/input/Input.h"
#include "engine/platform/DesktopApplication.h"
#include "engine/platform/FileResources.h"
#include "engine/platform/SdlGamepadHaptics.h"
#include "engine/platform/SdlMixerAudioDevice.h"
#include "engine/platform/SdlScreen.h"
#include "engine/platform/SdlSystemCursor.h"
#include "engine/platform/SdlTtfFont.h"
#include "engine/platform/SdlWindow.h"
#include "engine/platform/SqliteStoredSettings.h"
#include "engine/render/FrameRecorder.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/gl/GlRenderDevice.h"
#include "engine/services/ResourcePaths.h"
#include "engine/services/Services.h"
#include "engine/services/SystemConsole.h"
#include "engine/services/UserFiles.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/Text.h"
#include "game/controllers/GameInputBindings.h"
#include "scenes/GameScenes.h"
#include "skeinworks/client/data/Platform.h"

namespace {

// A variable that is set but empty counts as not set.
bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// Where there is no display, SDL falls back to its offscreen driver and the game would run
// unseen: it needs a display, or a video driver asked for by name (the offscreen one for a
// run without a display).
bool HasDisplay() {
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("SDL_VIDEODRIVER");
}

// Logs before the reset, because the console is itself one of the services. The 1 is handed on as
// the result of Run, where a normal end gives 0.
int FailToStart(const std::string& error) {
    engine::Services::Console().Error(error);
    engine::Services::Reset();
    return 1;
}

void SleepFor(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace

int GameApplication::Run(const Options& options) {
    // The console comes before everything else, so that the failures below have somewhere to be
    // reported.
    engine::Services::SetConsole(
        std::make_shared<engine::SystemConsole>(engine::UserFiles::LogFile()));
    Skein::Platform::Instance().logger = std::make_shared<SkeinConsoleLogger>();

    if (!HasDisplay()) {
        return FailToStart(
            "No display to show the game on: neither DISPLAY nor WAYLAND_DISPLAY is set "
            "(SDL_VIDEODRIVER=offscreen runs it without one)");
    }
    std::string error;
    auto window = engine::SdlWindow::Open(
        {.width = options.width, .height = options.height, .hidden = options.hiddenWindow}, error);
    // Both failing exits lie before the audio, haptics, cursor and font installs, which the end of
    // Run undoes one by one, so FailToStart has none of them to undo.
    if (!window) {
        return FailToStart(error);
    }
    engine::Services::SetStoredSettings(
        std::make_shared<engine::SqliteStoredSettings>(engine::UserFiles::SettingsDatabase()));
    const std::filesystem::path assets = engine::ResourcePaths::BesideExecutable();
    engine::Services::SetResources(std::make_shared<engine::FileResources>(assets));
    auto application = std::make_shared<engine::DesktopApplication>(assets);
    engine::Services::SetApplication(application);
    auto screen = std::make_shared<engine::SdlScreen>();
    screen->AttachWindow(window->native());
    engine::Services::SetScreen(screen);
    engine::AudioDevice::Install(std::make_shared<engine::SdlMixerAudioDevice>());
    engine::Haptics::Install(std::make_unique<engine::SdlGamepadHaptics>());
    engine::SystemCursor::Install(std::make_shared<engine::SdlSystemCursor>());
    // Without a font the game goes on, the texts of its typeface not drawn.
    for (const auto& [path, typeface] :
         {std::pair{engine::SdlTtfFont::kDefaultPath, engine::Text::Typeface::Sans},
          std::pair{engine::SdlTtfFont::kMonoPath, engine::Text::Typeface::Mono}}) {
        // Both names live through the else branch as well, which is how the reason for a null font
        // can be read there. Each font starts with an empty error of its own.
        if (std::string fontError; auto font = engine::SdlTtfFont::Open(path, fontError)) {
            engine::Text::InstallFont(std::move(font), typeface);
        } else {
            engine::Services::Console().Error(fontError);
        }
    }

    engine::Engine& engine = engine::Engine::Instance();
    engine.Reset(std::make_shared<engine::SteadyClock>());
    engine.hooks.pollEvents = [&window, &screen] {
        // Events are taken before the size is read, so that a resize in this poll reaches Screen,
        // and with it the layout, without waiting for another poll.
        window->PollEvents();
        engine::Screen::Set(screen->Width(), screen->Height(), screen->Dpi());
        engine::Screen::SetSafeArea(screen->SafeArea());
    };
    // The device needs the OpenGL context of the window, and the recorder below keeps a reference
    // to the device. This order of creation is reversed at the end of Run.
    auto device = std::make_unique<engine::GlRenderDevice>();
    // A frame equal to the one on screen is neither drawn nor presented again.
    auto frames = std::make_unique<engine::FrameRecorder>(*device);
    engine.hooks.render = [&window, &frames, &options] {
        const bool screenshot = options.wantsScreenshot && options.wantsScreenshot();
        // TakeNeedsRedraw stands first so that it is called on every frame; behind the screenshot
        // test it would be skipped whenever a screenshot is wanted. Invalidating for a screenshot
        // makes sure that an unchanged picture is drawn too, since the read back below depends on
        // EndFrame returning true.
        if (window->TakeNeedsRedraw() || screenshot) {
            frames->Invalidate();
        }
        engine::RenderPipeline::Render(*frames);
        if (frames->EndFrame()) {
            if (screenshot && options.onScreenshot) {
                // The pixels are read before Present, as the content of the back buffer is not
                // defined after a swap.
                options.onScreenshot(frames->ReadPixels({.x = 0,
                                                         .y = 0,
                                                         .width = engine::Screen::width(),
                                                         .height = engine::Screen::height()}));
            }
            window->Present();
        }
    };
    engine::Input::SetBindings(GameInputBindings::Table());
    engine::GamepadPlayer::SetActions(GameInputBindings::GamepadTable());
    engine::EventSystem eventSystem;
    eventSystem.AddRaycaster(std::make_shared<engine::CanvasRaycaster>());
    eventSystem.AddRaycaster(std::make_shared<engine::PhysicsRaycaster>());
    engine.hooks.dispatchPointerEvents = [&eventSystem] { eventSystem.Process(); };
    engine.hooks.layout = [] { engine::Canvas::LayoutAll(); };
    // The build list has to be set before the load, which names its scene by index only.
    engine::SceneManager::SetBuildList(GameScenes::BuildList());
    engine::SceneManager::LoadScene(0);

    engine::FramePacer pacer(std::make_shared<engine::SteadyClock>(), SleepFor,
                             window->RefreshRate());
    // A maxFrames of 0 means no limit; with 3 the loop ends once the frame count has reached 3.
    // The conditions are tested between frames, so a frame that has begun is always finished.
    while (!window->CloseRequested() && !application->QuitRequested() &&
           (options.maxFrames == 0 || engine::Time::frameCount() < options.maxFrames)) {
        if (options.beforeFrame) {
            options.beforeFrame();
        }
        engine.Frame();
        pacer.Pace();
    }

    // Every object goes while the services it may use on the way out are still there.
    engine.Reset(std::make_shared<engine::SteadyClock>());
    // Saved after the engine reset, so that a setting written by an object on its way out is still
    // included, and before the services are dropped.
    engine::Services::StoredSettings().Save();
    engine::AudioDevice::Install(nullptr);
    engine::Text::InstallFont(nullptr, engine::Text::Typeface::Sans);
    engine::Text::InstallFont(nullptr, engine::Text::Typeface::Mono);
    engine::Haptics::Install(nullptr);
    engine::SystemCursor::Install(nullptr);
    // The recorder goes before the device it refers to, and the device before the window whose
    // context it needs to release its OpenGL objects.
    frames.reset();
    device.reset();
    window.reset();
    engine::Services::Reset();
    return 0;
}
