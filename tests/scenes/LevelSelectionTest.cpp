/*
 * Drives the real level selection scene through its buttons and keys and checks what the screen
 * shows and which scene loads next. The fixture fills the shared data store with levels and
 * themes, loads the scene through SceneManager and steps frames by hand, so time passes just as
 * far as a test says. Open has to run before the carousel, the pages or the controller are used,
 * because they are looked up in the built scene. The store, Vars and the controller's
 * inThemeSelection flag are static and outlast a scene, so tests set or reset what they depend on.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/platform/SdlInputEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRaycaster.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameTestSupport.h"
#include "game/model/LevelDataPaths.h"
#include "game/model/Vars.h"
#include "game/ui/AddThemeToContainer.h"
#include "game/ui/UILevelController.h"
#include "game/ui/UIThemePageLevel.h"
#include "scenes/GameScenes.h"
#include "skeinworks/client/data/DataStore.h"

namespace {

using engine::GameObject;
using engine::SceneManager;
using State = UIThemePageLevel::LevelState;

// One level of the content: its number is its row id.
struct Level {
    int number;
    std::string theme;
    std::string name;
};

// Three listed themes of three, three and one levels, and a secret level between them.
const std::vector<Level> kLevels = {
    {1, "theme_a", "Acorn"},    {2, "theme_a", "Birch"},   {3, "theme_a", "Cedar"},
    {4, "theme_b", "Dune"},     {5, "theme_b", "Echo"},    {6, "theme_b", "Fjord"},
    {7, "theme_secret", "Gem"}, {8, "theme_c", "Harbour"},
};

// The real level selection over content in the store as the content loader leaves it, in
// an otherwise empty build list (the main menu and the board are empty scenes).
class LevelSelection : public GameTesting::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Two pixels, one red and one blue. Open gives every level the filename "picture", so all
        // cells share this one image.
        resources->AddImage("Levels/picture", engine::RgbaImage{
                                                  .width = 2,
                                                  .height = 1,
                                                  .bytes = {255, 0, 0, 255, 0, 0, 255, 255},
                                              });
        // Vars is static and outlives a test. PlayStartsTheLatestPreviewedLevelOnce leaves Level
        // at 5, for example, so both values are set here and put back in TearDown.
        Vars::Level = 1;
        Vars::LevelFinal = 0;
    }
    void TearDown() override {
        Vars::Level = 1;
        Vars::LevelFinal = 0;
        GameTest::TearDown();
    }

    // Puts `levels` in the store, marks `completed` done and opens the level selection.
    void Open(const std::vector<Level>& levels, const std::vector<int>& completed = {}) {
        auto& store = Skein::DataStore::Instance();
        std::vector<std::string> ids;
        std::vector<std::string> themes;
        for (const Level& level : levels) {
            const std::string id = std::to_string(level.number);
            ids.push_back(id);
            // For level 1 the prefix is content.levels.1. and its number lands in
            // content.levels.1.number. The two links below tie its levelname to
            // content.strings.lvl1 and its theme to content.themes.theme_a.
            const std::string cell = "content.levels." + id + ".";
            store.Set(cell + "number", id);
            store.Set(cell + "filename", std::string("picture"));
            store.Set(cell + "difficulty", std::string("easy"));
            store.Set("content.strings.lvl" + id + ".id", "lvl" + id);
            store.Set("LocalStrings.lvl" + id, level.name);
            store.Link("content.strings.lvl" + id, cell + "levelname");
            // Levels that share a theme write the same theme row again with the same values, so
            // repeats change nothing.
            store.Set("content.themes." + level.theme + ".id", level.theme);
            store.Link("content.themes." + level.theme, cell + "theme");
            store.Set("LocalStrings." + level.theme, "Name of " + level.theme);
        }
        store.Set("content.levels", ids);
        store.Set("LocalStrings.level", std::string("Level"));
        // Completion is written before the scene loads, so the cells are built with it already in
        // the store.
        for (const int level : completed) {
            store.Set(LevelDataPaths::LevelCompleted(std::to_string(level)), true);
        }
        std::vector<engine::SceneDefinition> scenes;
        // The scene names of the real build list are kept, but just the level selector keeps its
        // builder. The others append their name to loaded, which shows a test where a button led.
        // The lambda holds its own copy of the name, since it runs long after this loop has ended.
        for (const engine::SceneDefinition& scene : GameScenes::BuildList()) {
            scenes.push_back(
                {scene.name, scene.name == GameScenes::kLevelSelector
                                 ? scene.build
                                 : [this, name = scene.name] { loaded.push_back(name); }});
        }
        SceneManager::SetBuildList(std::move(scenes));
        SceneManager::LoadScene(GameScenes::kLevelSelector);
        // LoadScene asks for a load that happens as frames run, so the lookup below has to wait
        // for them.
        Frame();
        Frame();
        carousel_ = engine::World::Instance()
                        .Find(GameScenes::kThemesPanel)
                        ->GetComponent<AddThemeToContainer>();
    }

    // Found while it shows; it hides while a theme's levels show.
    AddThemeToContainer& Carousel() const { return *carousel_; }
    // Looked up anew on each call, so the result belongs to the scene that is loaded now. Open
    // must have run first.
    static UIThemePageLevel& Pages() {
        return *engine::World::Instance().Find("Pages")->GetComponent<UIThemePageLevel>();
    }
    static UILevelController& Controller() {
        return *engine::World::Instance().Find("LevelSelection")->GetComponent<UILevelController>();
    }

    // The cell of `number` on its theme's page.
    static GameObject& Cell(const std::vector<Level>& levels, int number) {
        // A cell's child index is the count of levels in its theme with a smaller number, which
        // relies on a page holding its cells in number order. For level 5 of kLevels the theme is
        // theme_b and just level 4 is smaller, so the index is 1.
        std::string theme;
        int index = 0;
        for (const Level& level : levels) {
            if (level.number == number) {
                theme = level.theme;
                break;
            }
        }
        for (const Level& level : levels) {
            if (level.theme == theme && level.number < number) {
                ++index;
            }
        }
        // The level must belong to a listed theme. Level 7 has no cell to ask for, because
        // theme_secret gets no page.
        return Pages().pages.at(theme).first->transform().GetChild(index)->gameObject();
    }

    // What a cell shows: its state by its lock, cover and marker, and its name.
    struct Shown {
        State state;
        std::string name;
        // Taken from the cell's own button, not from the one on its cover. The expected values
        // have it false for locked cells alone.
        bool interactable;
        bool operator==(const Shown&) const = default;
    };
    static Shown ShownBy(GameObject& cell) {
        // Reads the child's own flag and not whether it is visible in the hierarchy, so a cell can
        // be judged while its page is closed.
        auto child = [&](int index) {
            return cell.transform().GetChild(index)->gameObject().activeSelf();
        };
        const bool lock = child(UIThemePageLevel::kLockChild);
        const bool cover = child(UIThemePageLevel::kCoverChild);
        const bool marker = child(UIThemePageLevel::kMarkerChild);
        // The three bools add as 0 or 1, so a sum of 1 means exactly one is on. The state below
        // leans on that: with neither lock nor cover showing, the marker must be, and the level is
        // Playable.
        EXPECT_EQ(lock + cover + marker, 1) << "one of lock, cover and marker";
        const State state = lock ? State::Locked : cover ? State::Unlocked : State::Playable;
        const auto* name = cell.transform()
                               .GetChild(UIThemePageLevel::kNameChild)
                               ->gameObject()
                               .GetComponent<engine::Text>();
        return {state, name->text(), cell.GetComponent<engine::Button>()->interactable};
    }

    // Turns the carousel to the card at `index` and opens its page, as the player does.
    void OpenTheme(int index) {
        AddThemeToContainer& carousel = Carousel();
        // Clicks whichever arrow leads towards the wanted card, one card per round. From card 0 to
        // index 2 that is two clicks on next. The loop ends when currentTheme reaches index, so
        // index has to be an existing card.
        while (carousel.currentTheme != index) {
            ButtonOf((carousel.currentTheme < index ? carousel.nextButtonInstance
                                                    : carousel.prevButtonInstance)
                         .get())
                .Click();
            // Outlasts one turn: the mascot test finds the cards swapped 0.65 seconds after the
            // click.
            Frame(0.7);
            Frame();
        }
        // The arrows turn the carousel, while a click on the card itself opens the theme's levels.
        ButtonOf(carousel.themeList.at(static_cast<std::size_t>(index)).get()).Click();
    }

    // The object must be non-null and carry the Button itself, as children are not searched.
    static engine::Button& ButtonOf(GameObject* object) {
        return *object->GetComponent<engine::Button>();
    }
    static std::string Title() {
        return engine::World::Instance()
            .FindWithTag("MenuTitle")
            ->GetComponent<engine::Text>()
            ->text();
    }

    // Names of the stubbed scenes in the order they were loaded. While it is empty, the player has
    // not left the level selection.
    std::vector<std::string> loaded;

private:
    // Not owned: the component belongs to the loaded scene. Open sets it, and a further Open
    // replaces it with the new scene's carousel.
    AddThemeToContainer* carousel_ = nullptr;
};

// A completed level is Unlocked and named. Otherwise it is Playable if it is its theme's first or
// follows a completed one there, and Locked if not. With 1, 2 and 4 completed, 3 follows 2 and 5
// follows 4, so both are Playable, while 6 follows the unfinished 5 and stays Locked.
TEST_F(LevelSelection, CellsShowTheirLevelsStateByWhatIsCompleted) {
    struct Case {
        std::vector<int> completed;
        // Expected cells by level number. Levels left out of the map are not checked.
        std::map<int, Shown> shown;
    };
    const std::vector<Case> cases = {
        {{},
         {{1, {State::Playable, "???", true}},
          {2, {State::Locked, "???", false}},
          {3, {State::Locked, "???", false}},
          {4, {State::Playable, "???", true}},
          {5, {State::Locked, "???", false}},
          {8, {State::Playable, "???", true}}}},
        // Level 4 opens the next theme: it is playable there as that theme's first level.
        {{3},
         {{1, {State::Playable, "???", true}},
          {2, {State::Locked, "???", false}},
          {3, {State::Unlocked, "Cedar", true}},
          {4, {State::Playable, "???", true}},
          {5, {State::Locked, "???", false}}}},
        // Within a theme the level after a completed one is playable.
        {{1, 2, 4},
         {{1, {State::Unlocked, "Acorn", true}},
          {2, {State::Unlocked, "Birch", true}},
          {3, {State::Playable, "???", true}},
          {4, {State::Unlocked, "Dune", true}},
          {5, {State::Playable, "???", true}},
          {6, {State::Locked, "???", false}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.completed));
        // Open adds to the store and removes nothing. Without the clear, level 3 would still be
        // completed from the second case and show Unlocked in the third, where Playable is
        // expected.
        Skein::DataStore::Instance().Clear();
        Open(kLevels, c.completed);
        for (const auto& [level, shown] : c.shown) {
            EXPECT_EQ(ShownBy(Cell(kLevels, level)), shown) << "level " << level;
        }
    }
}

TEST_F(LevelSelection, TheSecretThemeIsNeverListedAndCardsShowLocalisedNames) {
    Open(kLevels);
    // In the content, theme_secret comes between theme_b and theme_c, so this also shows that
    // skipping it does not cut off the themes after it.
    EXPECT_EQ(Carousel().themeNameList,
              (std::vector<std::string>{"theme_a", "theme_b", "theme_c"}));
    EXPECT_FALSE(Pages().pages.contains("theme_secret"));
    std::vector<std::string> titles;
    for (const auto& card : Carousel().themeList) {
        // The argument true includes inactive objects. Cards 1 and 2 are hidden at this point, and
        // their titles are wanted too.
        titles.push_back(card->GetComponentInChildren<engine::Text>(true)->text());
    }
    EXPECT_EQ(titles,
              (std::vector<std::string>{"Name of theme_a", "Name of theme_b", "Name of theme_c"}));
    EXPECT_TRUE(Carousel().themeList[0]->activeSelf());
    EXPECT_FALSE(Carousel().themeList[1]->activeSelf());
}

TEST_F(LevelSelection, ACompletedLevelsCoverLiftsOffItsPlainPicture) {
    Open(kLevels, {1});
    OpenTheme(0);
    GameObject& cell = Cell(kLevels, 1);
    auto* picture = cell.GetComponent<engine::Image>();
    // The material is what obscures the picture. It is asserted before the click, because finding
    // it null afterwards would prove nothing if it had never been set.
    ASSERT_NE(picture->material(), nullptr) << "obscured under the cover";
    ASSERT_NE(picture->sprite, nullptr);
    GameObject& cover = cell.transform().GetChild(UIThemePageLevel::kCoverChild)->gameObject();
    // The cover has a button apart from the cell's own: this one lifts the cover, and the cell's
    // opens the preview.
    cover.GetComponentInChildren<engine::Button>()->Click();
    EXPECT_FALSE(cover.activeSelf());
    EXPECT_EQ(picture->material(), nullptr);
}

TEST_F(LevelSelection, EachMascotMovesAsItsThemeAndLeavesBeforeTheNextCardShows) {
    // One level per theme gives one card per theme. The first two themes have a controller under
    // their own name, and theme_other stands for the fallback.
    Open({{1, "theme_food", "Apple"}, {2, "theme_animals", "Bee"}, {3, "theme_other", "Cog"}});
    auto mascot = [this](int card) {
        return Carousel()
            .themeList.at(static_cast<std::size_t>(card))
            ->transform()
            .GetChild(0)
            ->gameObject()
            .GetComponent<engine::Animator>();
    };
    EXPECT_EQ(mascot(0)->controllerName(), "theme_food");
    EXPECT_EQ(mascot(1)->controllerName(), "theme_animals");
    EXPECT_EQ(mascot(2)->controllerName(), "") << "a theme without moves keeps the mascot's own";

    ButtonOf(Carousel().nextButtonInstance.get()).Click();
    // The turn is cut in two to see its order. After 0.3 seconds the mascot is in Exit and its
    // card is still up, and after 0.65 seconds in total the next card has replaced it. One long
    // step would show just the end.
    Frame(0.3);
    EXPECT_EQ(mascot(0)->currentState(), "Exit");
    EXPECT_TRUE(Carousel().themeList[0]->activeSelf()) << "the card waits for its mascot";
    Frame(0.35);
    EXPECT_FALSE(Carousel().themeList[0]->activeSelf());
    EXPECT_TRUE(Carousel().themeList[1]->activeSelf());
}

// n themes of one level each: the previous and next buttons as the player turns through.
class CarouselButtons : public LevelSelection, public ::testing::WithParamInterface<int> {};

TEST_P(CarouselButtons, PreviousAndNextHideAtTheEnds) {
    const int count = GetParam();
    std::vector<Level> levels;
    for (int i = 1; i <= count; ++i) {
        levels.push_back({i, "theme_" + std::to_string(i), "L" + std::to_string(i)});
    }
    Open(levels);
    AddThemeToContainer& carousel = Carousel();
    // With one theme, card 0 is both first and last, so both buttons are hidden. With four,
    // previous is hidden at card 0 and next at card 3, and cards 1 and 2 show both.
    for (int shown = 0; shown < count; ++shown) {
        SCOPED_TRACE(shown);
        EXPECT_EQ(carousel.currentTheme, shown);
        EXPECT_EQ(carousel.prevButtonInstance->activeSelf(), shown != 0);
        EXPECT_EQ(carousel.nextButtonInstance->activeSelf(), shown != count - 1);
        // Called directly and not through the button, so that the last round can ask for a turn
        // although next is hidden there.
        carousel.NextPage();
        Frame(0.7);
        Frame();
    }
    // Turning past the last card (the button is hidden) changes nothing.
    EXPECT_EQ(carousel.currentTheme, count - 1);
    // Back and on again with no frame between, so the second call arrives before the first turn
    // has had time to finish.
    carousel.PreviousPage();
    carousel.NextPage();
    Frame(0.7);
    Frame();
    // Counts over all the cards and does not just look at the current one, so a card left up by an
    // interrupted turn is noticed.
    int active = 0;
    for (const auto& card : carousel.themeList) {
        active += card->activeSelf();
    }
    EXPECT_EQ(active, 1) << "one card shows";
}

// One card is both ends at once, two are ends with no middle, and four have middle cards with both
// buttons showing.
INSTANTIATE_TEST_SUITE_P(Cards, CarouselButtons, ::testing::Values(1, 2, 4));

TEST_F(LevelSelection, TwoQuickTapsOfNextOnTheSecondToLastCardEndOnTheLast) {
    std::vector<Level> levels;
    for (int i = 1; i <= 4; ++i) {
        levels.push_back({i, "theme_" + std::to_string(i), "L"});
    }
    Open(levels);
    AddThemeToContainer& carousel = Carousel();
    // Two full turns lead from card 0 to card 2, the second to last of four.
    for (int turn = 0; turn < 2; ++turn) {
        ButtonOf(carousel.nextButtonInstance.get()).Click();
        Frame(0.7);
    }
    Frame();
    ASSERT_EQ(carousel.currentTheme, 2);
    ButtonOf(carousel.nextButtonInstance.get()).Click();
    // Shorter than a turn, so the next click falls inside the running one. Counted blindly, the
    // two clicks would lead from card 2 to index 4, past the last index 3.
    Frame(0.2);
    ButtonOf(carousel.nextButtonInstance.get()).Click();
    Frame(0.7);
    // A second wait leaves room for another turn, so an overshoot would have happened before the
    // checks.
    Frame(0.7);
    EXPECT_EQ(carousel.currentTheme, 3);
    EXPECT_TRUE(carousel.themeList[3]->activeSelf());
    EXPECT_FALSE(carousel.themeList[2]->activeSelf());
    EXPECT_FALSE(carousel.nextButtonInstance->activeSelf());
}

TEST_F(LevelSelection, PlayStartsTheLatestPreviewedLevelOnce) {
    // With 1 and 4 completed, levels 2 and 5 are Playable, so their cells take the clicks below.
    Open(kLevels, {1, 4});
    OpenTheme(0);
    ButtonOf(&Cell(kLevels, 2)).Click();
    UILevelController& controller = Controller();
    EXPECT_TRUE(controller.previewLevelWindow->activeSelf());
    // A level not yet completed is previewed by its number, which keeps its name hidden. A
    // completed one is previewed by name, as "Cedar" is in the arrow key test.
    EXPECT_EQ(controller.previewLevelNameText->text(), "Level 2");
    ButtonOf(engine::World::Instance().Find("ClosePreviewButton")).Click();
    EXPECT_FALSE(controller.previewLevelWindow->activeSelf());

    ButtonOf(engine::World::Instance().Find("BackButton")).Click();
    OpenTheme(1);
    ButtonOf(&Cell(kLevels, 5)).Click();
    EXPECT_EQ(controller.previewLevelNameText->text(), "Level 5");
    engine::Button* play = controller.playLevelButton.get();
    play->Click();
    // The second click comes before any frame has run, so the load asked for by the first is still
    // pending. Vars::Level is set by the click itself and needs no frame.
    play->Click();
    EXPECT_EQ(Vars::Level, 5);
    // Enough frames for a second load to show up, which would put "game" in loaded twice.
    for (int frame = 0; frame < 20; ++frame) {
        Frame();
    }
    EXPECT_EQ(loaded, std::vector<std::string>{"game"});
}

TEST_F(LevelSelection, BackGoesFromTheLevelsToTheThemesToTheMainMenu) {
    // Left in a theme's levels on an earlier visit.
    UILevelController::inThemeSelection = false;
    // The flag set above is static and is still false when the scene loads. The screen must open
    // on the themes all the same, or OpenTheme would have no card showing to click.
    Open(kLevels);
    OpenTheme(1);
    Frame();
    GameObject* levels = Carousel().viewportLevels.get();
    EXPECT_TRUE(levels->activeSelf());
    EXPECT_TRUE(Pages().pages.at("theme_b").first->activeSelf());
    EXPECT_FALSE(Carousel().gameObject().activeSelf());
    EXPECT_EQ(Title(), "Name of theme_b");

    ButtonOf(engine::World::Instance().Find("BackButton")).Click();
    Frame();
    EXPECT_FALSE(levels->activeSelf());
    EXPECT_FALSE(Pages().pages.at("theme_b").first->activeSelf());
    EXPECT_TRUE(Carousel().gameObject().activeSelf());
    EXPECT_EQ(Title(), "Theme Selection");
    // The first Back stays inside this scene and loads nothing.
    EXPECT_EQ(loaded, std::vector<std::string>{});

    // The same button now leaves the scene, because the themes are showing.
    ButtonOf(engine::World::Instance().Find("BackButton")).Click();
    Frame();
    EXPECT_EQ(loaded, std::vector<std::string>{"Intro"});
}

TEST_F(LevelSelection, WithoutLevelsTheScreenShowsNoCardAndNoButtons) {
    Open({});
    EXPECT_TRUE(Carousel().themeList.empty());
    EXPECT_FALSE(Carousel().prevButtonInstance->activeSelf());
    EXPECT_FALSE(Carousel().nextButtonInstance->activeSelf());
    // The warning is counted and not just searched for, so giving it again on a later frame would
    // fail as well.
    const auto& lines = console->Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         engine::MemoryConsole::Line{engine::LogLevel::Warning,
                                                     AddThemeToContainer::kNoThemesWarning}),
              1);
}

// The level selection on a 1280 x 720 screen, played with SDL's key events alone.
class LevelSelectionKeys : public LevelSelection {
protected:
    void SetUp() override {
        LevelSelection::SetUp();
        engine::Screen::Set(kWidth, kHeight, 96);
        events.AddRaycaster(std::make_shared<engine::CanvasRaycaster>());
        // Connects the frame loop to this fixture: one hook passes input to events, the other lays
        // the canvases out. The first captures this, so it is tied to the fixture's lifetime.
        engine::Engine::Instance().hooks.dispatchPointerEvents = [this] { events.Process(); };
        engine::Engine::Instance().hooks.layout = [] { engine::Canvas::LayoutAll(); };
    }

    // Sends key down and then key up with a frame after each, so the press is handled before the
    // release arrives. The events go through the SDL translator, so its key mapping is exercised
    // too.
    void Press(SDL_Keycode key) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.type = type;
            event.key.keysym.sym = key;
            event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            // Window and drawable have the same size, so one window unit is one pixel.
            sdl.Translate(event, {.windowWidth = kWidth,
                                  .windowHeight = kHeight,
                                  .drawableWidth = kWidth,
                                  .drawableHeight = kHeight});
            Frame(0.02);
        }
    }
    GameObject* Selected() const { return events.currentSelectedGameObject(); }

    // Used for the screen in SetUp and for the translated events in Press, which have to agree.
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;
    engine::EventSystem events;
    engine::SdlInputEvents sdl;
};

TEST_F(LevelSelectionKeys, ArrowsSkipLockedCellsEnterPlaysAndEscapeGoesBack) {
    // Level 3 alone is completed, so the page reads Playable, Locked, Unlocked: a plain cell, one
    // to skip and one under a cover.
    Open(kLevels, {3});
    Press(SDLK_RIGHT);
    EXPECT_EQ(Selected(), Carousel().themeList[0].get()) << "the first arrow takes the card";
    Press(SDLK_RETURN);
    ASSERT_TRUE(Pages().pages.at("theme_a").first->activeSelf());

    Press(SDLK_RIGHT);
    EXPECT_EQ(Selected(), &Cell(kLevels, 1)) << "then the page's first cell";
    Press(SDLK_RIGHT);
    // A covered cell takes the focus through its cover. The first Return therefore lifts the
    // cover, and a second one reaches the cell and opens the preview.
    GameObject& cover =
        Cell(kLevels, 3).transform().GetChild(UIThemePageLevel::kCoverChild)->gameObject();
    EXPECT_EQ(Selected(), &cover) << "past the locked level 2, to level 3's cover";
    Press(SDLK_RETURN);
    EXPECT_FALSE(cover.activeSelf());
    EXPECT_EQ(Selected(), &Cell(kLevels, 3)) << "the focus stays on the level";

    Press(SDLK_RETURN);
    UILevelController& controller = Controller();
    ASSERT_TRUE(controller.previewLevelWindow->activeSelf());
    EXPECT_EQ(controller.previewLevelNameText->text(), "Cedar");
    EXPECT_EQ(Selected(), &controller.playLevelButton->gameObject())
        << "the preview takes the focus";
    Press(SDLK_ESCAPE);
    EXPECT_FALSE(controller.previewLevelWindow->activeSelf()) << "Escape closes the preview";
    EXPECT_EQ(Selected(), &Cell(kLevels, 3)) << "and gives the focus back to the level";

    // The first Return opens the preview again, which moves the focus to its play button, and the
    // second presses that button.
    Press(SDLK_RETURN);
    Press(SDLK_RETURN);
    for (int frame = 0; frame < 20; ++frame) {
        Frame();
    }
    EXPECT_EQ(Vars::Level, 3);
    EXPECT_EQ(loaded, std::vector<std::string>{"game"});
}

TEST_F(LevelSelectionKeys, EscapeGoesFromTheLevelsToTheThemesToTheMainMenu) {
    Open(kLevels);
    // The arrow puts the focus on the first card, and Return then opens it.
    Press(SDLK_RIGHT);
    Press(SDLK_RETURN);
    ASSERT_TRUE(Carousel().viewportLevels->activeSelf());
    Press(SDLK_ESCAPE);
    EXPECT_TRUE(Carousel().gameObject().activeSelf());
    EXPECT_FALSE(Carousel().viewportLevels->activeSelf());
    EXPECT_EQ(loaded, std::vector<std::string>{});
    Press(SDLK_ESCAPE);
    // Press has already run two frames, and this one gives the load time to happen.
    Frame();
    EXPECT_EQ(loaded, std::vector<std::string>{"Intro"});
}

}  // namespace
