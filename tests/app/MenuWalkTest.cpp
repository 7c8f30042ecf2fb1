/*
 * Walks a returning player from the main menu to level two and back at three window sizes,
 * comparing some screen colours and saving a picture of each screen reached. The route is a list
 * of Steps, and MenuWalker carries them out from the beforeFrame callback. For each step it waits
 * until the screen has settled, asks for a screenshot, and acts on a later frame. The game hands
 * the picture to Saved in between, which relies on the walker still standing on the same step. A
 * step that never becomes ready stalls the walk until maxFrames, and the list of reached steps
 * then shows where it stopped.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "GameRun.h"
#include "PngScreenshot.h"
#include "ScriptedInput.h"
#include "app/GameApplication.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/SqliteStoredSettings.h"
#include "engine/services/UserFiles.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/model/ConfigDataPaths.h"
#include "game/model/LevelDataPaths.h"
#include "game/model/StoredVariable.h"
#include "game/model/TutorialDataPaths.h"
#include "game/model/Vars.h"
#include "game/views/GameScreen.h"
#include "scenes/GameScenes.h"
#include "scenes/MenuLook.h"
#include "scenes/SceneHelpers.h"

namespace {

using AppTesting::GameRun;
using engine::Vector2;

// One screen of the walk: where the player is, what must show, what they do next.
struct Step {
    const char* name;
    const char* scene;
    const char* panel;
    // An extra condition for screens where scene and panel alone do not prove that the content is
    // there.
    std::function<bool()> ready = [] { return true; };
    // Has no default, unlike the functions around it, so a step must set it: calling an empty
    // std::function throws.
    std::function<void()> act;
    // Looks at the screen's picture (rows top first) before the step acts.
    std::function<void(const engine::RgbaImage&)> look = [](const engine::RgbaImage&) {};
};

// A returning player with the mouse and the keyboard, through SDL's event queue: each step
// waits until its scene and panel show and the screen has settled, keeps a picture of it and
// acts.
class MenuWalker {
public:
    MenuWalker(std::vector<Step> steps, std::string window)
        : steps_(std::move(steps)), window_(std::move(window)) {}

    std::vector<std::string> reached;   // the steps whose screen showed, in order
    std::vector<std::string> pictures;  // the screenshots written
    // Read by the game through wantsScreenshot, and cleared again when the picture arrives in
    // Saved.
    bool takePicture = false;

    void operator()() {
        const std::int64_t frame = engine::Time::frameCount();
        // Runs even while the walker is busy, since the later events of a key press are sent
        // during that pause.
        input_.Pump();
        if (frame < busyUntil_ || next_ >= steps_.size()) {
            return;
        }
        const Step& step = steps_[next_];
        if (engine::SceneManager::GetActiveScene().name != step.scene ||
            engine::World::Instance().Find(step.panel) == nullptr || !step.ready()) {
            // The 60 frames must be consecutive: a panel that vanishes for one frame starts the
            // count again.
            settledFor_ = 0;
            return;
        }
        // Cards, buttons and cameras finish moving first.
        if (++settledFor_ < 60) {
            return;
        }
        // The picture is asked for on one call and the step acts on the next, so that the
        // screenshot shows the screen before anything is clicked.
        if (!pictured_) {
            takePicture = true;
            pictured_ = true;
            return;
        }
        reached.emplace_back(step.name);
        ++next_;
        pictured_ = false;
        settledFor_ = 0;
        // The walker's state has already moved on, but `step` still refers to the old entry, as
        // the list does not change during the walk.
        step.act();
        busyUntil_ = frame + 20;
    }

    void Saved(const engine::RgbaImage& image) {
        takePicture = false;
        // The current step is not in `reached` yet, hence the + 1. The first picture at 1280 by
        // 720 is menu-walk-1280x720-1-main-menu.png.
        const std::string name = "menu-walk-" + window_ + "-" + std::to_string(reached.size() + 1) +
                                 "-" + steps_[next_].name + ".png";
        // Looks now, while the screen is still up, because the checks take their positions from
        // the live objects.
        steps_[next_].look(image);
        const std::string error =
            engine::Testing::WritePng(image, engine::Testing::TestOutputFolder() / name);
        EXPECT_EQ(error, "");
        pictures.push_back(name);
    }

    // The centre of the named object's rectangle on screen.
    static Vector2 CentreOf(const engine::GameObject& object) {
        // Corners 0 and 2 lie opposite each other, so their midpoint is the centre wherever the
        // pivot is. The object must have a RectTransform, as the cast does not check it.
        const auto corners =
            static_cast<const engine::RectTransform&>(object.transform()).GetWorldCorners();
        return engine::RectTransformUtility::WorldToScreenPoint(nullptr,
                                                                (corners[0] + corners[2]) * 0.5f);
    }
    void Click(const char* name) {
        const engine::GameObject* object = engine::World::Instance().Find(name);
        // A failure here leaves this function alone; the walk goes on without the click and does
        // not reach the next screen.
        ASSERT_NE(object, nullptr) << name;
        Click(CentreOf(*object));
    }
    void Click(Vector2 at) { input_.Click(at); }
    // The press goes out `after` frames from now and the release two frames later, so
    // Key(SDLK_RETURN, 6) is down at 6 and up at 8.
    void Key(SDL_Keycode key, int after = 0) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.keysym.sym = key;
        input_.Schedule(after, event);
        event.type = SDL_KEYUP;
        event.key.state = SDL_RELEASED;
        input_.Schedule(after + 2, event);
    }
    void Quit() {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        input_.Schedule(0, quit);
    }

private:
    std::vector<Step> steps_;
    std::string window_;
    std::size_t next_ = 0;
    int settledFor_ = 0;
    bool pictured_ = false;
    AppTesting::ScriptedInput input_;
    std::int64_t busyUntil_ = 0;
};

// The colour of the screen pixel `at` (origin bottom left) in a picture whose rows start at
// the top.
engine::Color PixelAt(const engine::RgbaImage& image, Vector2 at) {
    const int x = static_cast<int>(at.x);
    // Flips the row: in a picture 720 high, y = 2 is row 717. At a width of 1280, the point (2, 2)
    // then starts at byte (717 * 1280 + 2) * 4 = 3671048. The point must lie inside the picture.
    const int y = image.height - 1 - static_cast<int>(at.y);
    const std::size_t offset = (static_cast<std::size_t>(y) * image.width + x) * 4;
    return {image.bytes[offset] / 255.0f, image.bytes[offset + 1] / 255.0f,
            image.bytes[offset + 2] / 255.0f, 1};
}

// `blueRise`: how far the blue may have risen above the expected one (the home backdrop's
// slow breath).
void ExpectNear(engine::Color actual, engine::Color expected, const char* what,
                float blueRise = 0) {
    // Three steps of an 8-bit channel either way.
    constexpr float kTolerance = 3 / 255.0f;
    EXPECT_NEAR(actual.r, expected.r, kTolerance) << what;
    EXPECT_NEAR(actual.g, expected.g, kTolerance) << what;
    EXPECT_GE(actual.b, expected.b - kTolerance) << what;
    EXPECT_LE(actual.b, expected.b + blueRise + kTolerance) << what;
}

// Just inside the left edge of the named object's rectangle, halfway up: clear of its label.
Vector2 InsideLeftEdge(const char* name) {
    // The named object must exist when this is called. For a rectangle from x = 400 to x = 600 the
    // point is at x = 420.
    const auto corners =
        static_cast<const engine::RectTransform&>(engine::World::Instance().Find(name)->transform())
            .GetWorldCorners();
    const Vector2 low = engine::RectTransformUtility::WorldToScreenPoint(nullptr, corners[0]);
    const Vector2 high = engine::RectTransformUtility::WorldToScreenPoint(nullptr, corners[2]);
    return {low.x + (high.x - low.x) * 0.1f, (low.y + high.y) / 2};
}

class MenuWalk : public GameRun, public ::testing::WithParamInterface<std::pair<int, int>> {};

// A player who finished the tutorial and level 1 starts on the main menu, opens the level
// selection, the first theme and level 2, pauses and goes back to the main menu.
TEST_P(MenuWalk, AReturningPlayerWalksFromTheMenuToLevelTwoAndBack) {
    const auto [width, height] = GetParam();
    {
        // The inner block closes this store before the game opens the same database.
        engine::SqliteStoredSettings settings(engine::UserFiles::SettingsDatabase());
        settings.SetString(
            StoredVariable::kKeyPrefix + std::string(TutorialDataPaths::CURRENT_STEP), "complete");
        // Asked about analytics in an earlier run, the player declined.
        settings.SetString(StoredVariable::kKeyPrefix + std::string(ConfigDataPaths::CONSENT_GIVEN),
                           "Denied");
        settings.SetString(StoredVariable::kKeyPrefix + LevelDataPaths::LevelCompleted("1"),
                           "True");
        settings.Save();
    }
    // The steps need the walker and the walker needs the steps. The lambdas therefore capture this
    // pointer by reference, and it is set before the run calls any of them.
    MenuWalker* walker = nullptr;
    auto page = [] { return engine::World::Instance().Find("theme_animals"); };
    std::vector<Step> steps = {
        {.name = "main-menu",
         .scene = GameScenes::kIntro,
         .panel = GameScenes::kMainMenuPanel,
         .act = [&] { walker->Click("LevelsButton"); },
         .look =
             [](const engine::RgbaImage& image) {
                 ExpectNear(PixelAt(image, InsideLeftEdge("PlayButton")), scenes::look::kAccent,
                            "the play button in the accent colour");
                 ExpectNear(PixelAt(image, {2, 2}), scenes::look::kBackdrop, "the backdrop",
                            scenes::kHomeBreath);
             }},
        {.name = "themes",
         .scene = GameScenes::kLevelSelector,
         .panel = GameScenes::kThemesPanel,
         .ready = [] { return engine::World::Instance().Find("ThemeCard") != nullptr; },
         // The first arrow takes the shown card; Enter opens it.
         .act =
             [&] {
                 walker->Key(SDLK_RIGHT);
                 // Six frames later, when the arrow key has been released and its selection has
                 // had time to take hold.
                 walker->Key(SDLK_RETURN, 6);
             }},
        {.name = "levels",
         .scene = GameScenes::kLevelSelector,
         .panel = GameScenes::kLevelsPanel,
         .ready = [&] { return page() != nullptr; },
         .act =
             [&] {
                 // Index 1 is the page's second child; the level-two step then confirms that level
                 // 2 was opened.
                 walker->Click(MenuWalker::CentreOf(page()->transform().GetChild(1)->gameObject()));
             }},
        {.name = "preview",
         .scene = GameScenes::kLevelSelector,
         .panel = GameScenes::kLevelPreviewPanel,
         .act = [&] { walker->Click("PlayLevelButton"); }},
        {.name = "level-two",
         .scene = GameScenes::kGame,
         .panel = "Board",
         .ready = [] { return Vars::Level == 2 && Vars::Board() != nullptr; },
         .act = [&] { walker->Key(SDLK_ESCAPE); }},
        {.name = "pause",
         .scene = GameScenes::kGame,
         .panel = GameScenes::kPausePanel,
         .ready = [] { return Vars::mode() == GameScreen::kPause; },
         .act = [&] { walker->Click("MainMenuButton"); },
         .look =
             [](const engine::RgbaImage& image) {
                 ExpectNear(PixelAt(image, InsideLeftEdge("ResumeButton")), scenes::look::kAccent,
                            "the resume button in the accent colour");
             }},
        {.name = "main-menu-again",
         .scene = GameScenes::kIntro,
         .panel = GameScenes::kMainMenuPanel,
         .act = [&] { walker->Quit(); }},
    };
    MenuWalker walk(std::move(steps), std::to_string(width) + "x" + std::to_string(height));
    walker = &walk;
    const int exit = GameApplication::Run(
        {.maxFrames = 3000,
         .hiddenWindow = true,
         .beforeFrame = [&walk] { walk(); },
         .width = width,
         .height = height,
         .wantsScreenshot = [&walk] { return walk.takePicture; },
         .onScreenshot = [&walk](const engine::RgbaImage& image) { walk.Saved(image); }});
    ASSERT_EQ(exit, 0);
    EXPECT_EQ(walk.reached, (std::vector<std::string>{"main-menu", "themes", "levels", "preview",
                                                      "level-two", "pause", "main-menu-again"}));
    // Each step that acted must have had its picture delivered first.
    EXPECT_EQ(walk.pictures.size(), walk.reached.size());
    EXPECT_EQ(LoggedErrors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Windows, MenuWalk,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1920, 1080},
                                           std::pair{720, 1280}),
                         [](const auto& window) {
                             // Names the runs by size, such as 1280x720. gtest allows letters,
                             // digits and underscores here, so the separator is a plain x.
                             return std::to_string(window.param.first) + "x" +
                                    std::to_string(window.param.second);
                         });

}  // namespace
