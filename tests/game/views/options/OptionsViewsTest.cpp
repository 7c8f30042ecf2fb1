/*
 * Each test builds a small object tree around one or more options views, changes the stored state
 * through Vars and OptionsController or operates a widget, and then reads back active objects,
 * labels, log lines and stored values. A view's references are filled in before it is created or
 * before the first Frame(), so that they are there once it starts. After that the views have to
 * follow a change of the store at once, which is why most checks come straight after a setter.
 * Frames are run where a view has to start or where a feedback needs time to pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/feedback/DelayStep.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/services/TestScreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/GameTestSupport.h"
#include "game/controllers/OptionsController.h"
#include "game/controllers/audio/AudioController.h"
#include "game/model/OptionsMenu.h"
#include "game/model/UIDataPaths.h"
#include "game/model/Vars.h"
#include "game/views/options/CodeInputView.h"
#include "game/views/options/DisableOnDesktop.h"
#include "game/views/options/HideOnMobileView.h"
#include "game/views/options/MainMenuPageView.h"
#include "game/views/options/OnOffButtonView.h"
#include "game/views/options/OptionCategoryPanelView.h"
#include "game/views/options/OptionsAudioView.h"
#include "game/views/options/OptionsGraphicsView.h"
#include "game/views/options/OptionsPageView.h"
#include "game/views/options/OptionsView.h"
#include "game/views/options/WholeNumberText.h"
#include "skeinworks/client/data/DataStore.h"

namespace {

using engine::GameObject;
using GameTesting::ListenerScope;

// Views are made through these helpers and never deleted by a test, so in a test that loops, the
// views of earlier rows stay in the world and still hear the store.
class OptionsViews : public GameTesting::GameTest {
protected:
    static GameObject* Object(const char* name) { return GameObject::Create(name); }
    // Objects made in `build` are created once it has set them up, as in a scene build.
    static void Build(const std::function<void()>& build) {
        // A component added between these two calls is not created until EndConstruction, so the
        // fields set after AddComponent are in place when it first reads them. Outside the bracket
        // a view could only be wired after its creation.
        engine::World::Instance().BeginConstruction();
        build();
        engine::World::Instance().EndConstruction();
    }
    // The path, the inversion and both objects must be set inside the build, because the tests
    // expect the right object to be shown as soon as this returns, with no frame in between.
    static OnOffButtonView* AddSwitch(const char* path, bool invert) {
        OnOffButtonView* view = nullptr;
        Build([&] {
            view = Object("Switch")->AddComponent<OnOffButtonView>();
            view->dataPath = path;
            view->invert = invert;
            view->Enabled = Object("On");
            view->Disabled = Object("Off");
        });
        return view;
    }

    // Holds the selection that the switch tests set and read. As a fixture member it is made anew
    // for each test.
    engine::EventSystem events;
};

// An operation has to notify listeners even if it stores the value that is already there: "show
// while open" and "codes again" change nothing and must still count as one write.
TEST_F(OptionsViews, EveryOperationWritesItsValueAtEachCall) {
    struct Case {
        const char* what;
        void (*operation)();
        bool open;
        // The menu outlives closing: after "hide" the page is closed but the menu still reads
        // Codes, so the rows cannot be reordered without changing their expected values.
        OptionsMenu menu;
    };
    // Applied in order: each row is the state after its operation.
    const std::vector<Case> cases = {
        {"show", &OptionsController::ShowOptions, true, OptionsMenu::None},
        {"show while open", &OptionsController::ShowOptions, true, OptionsMenu::None},
        {"toggle", &OptionsController::ToggleOptions, false, OptionsMenu::None},
        {"toggle back", &OptionsController::ToggleOptions, true, OptionsMenu::None},
        {"audio", &OptionsController::ShowAudioOptions, true, OptionsMenu::Audio},
        {"graphics", &OptionsController::ShowGraphicsOptions, true, OptionsMenu::Graphics},
        {"codes", &OptionsController::ShowCodesOptions, true, OptionsMenu::Codes},
        {"codes again", &OptionsController::ShowCodesOptions, true, OptionsMenu::Codes},
        {"hide", &OptionsController::HideOptions, false, OptionsMenu::Codes},
        {"hide while closed", &OptionsController::HideOptions, false, OptionsMenu::Codes},
    };
    // Given to Wrap with each callback. The callbacks capture the local counter by reference, so
    // they must not be called once the test has returned.
    ListenerScope scope;
    int writes = 0;
    auto& store = Skein::DataStore::Instance();
    // One counter serves both paths. A count of exactly one more therefore also shows that an
    // operation writes only one of them: "audio" stores the menu and leaves the open flag as the
    // earlier rows set it.
    for (const char* path : {UIDataPaths::OPTIONS_OPEN, UIDataPaths::OPTIONS_MENU}) {
        store.AddListener(path, Skein::Callback<>::Wrap([&] { ++writes; }, &scope), false);
    }
    EXPECT_FALSE(Vars::IsOptionsOpen()) << "nothing stored reads as closed";
    EXPECT_EQ(Vars::OptionsMenu(), OptionsMenu::None) << "nothing stored reads as None";
    for (const Case& c : cases) {
        const int before = writes;
        c.operation();
        EXPECT_EQ(writes, before + 1) << c.what;
        EXPECT_EQ(Vars::IsOptionsOpen(), c.open) << c.what;
        EXPECT_EQ(Vars::OptionsMenu(), c.menu) << c.what;
    }
}

// Of the three panels exactly one is active in each row: the main menu while closed, otherwise the
// page of the platform.
TEST_F(OptionsViews, OpeningShowsThePlatformsPageInPlaceOfTheMainMenu) {
    struct Case {
        bool mobile;
        bool open;
        bool mobilePage, desktopPage, menu;
    };
    const std::vector<Case> cases = {
        {false, false, false, false, true},
        {false, true, false, true, false},
        {true, false, false, false, true},
        {true, true, true, false, false},
    };
    for (const Case& c : cases) {
        // The platform has to be stored before the page runs its first frame, because the page
        // picks its variant there and later changes of the flag do not move it.
        Vars::SetIsMobile(c.mobile);
        // The row before may have left the options open. Starting closed makes the later write a
        // real opening in the open rows.
        Vars::SetIsOptionsOpen(false);
        // Every row has its own panels, so the views left from earlier rows switch only their own
        // objects and cannot disturb these checks.
        GameObject* menu = Object("MainMenu");
        GameObject* desktop = Object("Desktop");
        GameObject* mobile = Object("Mobile");
        auto* page = Object("Page")->AddComponent<OptionsPageView>();
        page->uiMainMenuPanel = menu;
        page->desktopOptions = desktop;
        page->mobileOptions = mobile;
        // The main menu's own view switches the same panel.
        Object("Menu")->AddComponent<MainMenuPageView>()->uiMainMenuPanel = menu;
        Frame();
        Vars::SetIsOptionsOpen(c.open);
        const std::string what =
            std::string(c.mobile ? "mobile" : "desktop") + (c.open ? " open" : " closed");
        EXPECT_EQ(mobile->activeSelf(), c.mobilePage) << what;
        EXPECT_EQ(desktop->activeSelf(), c.desktopPage) << what;
        EXPECT_EQ(menu->activeSelf(), c.menu) << what;
    }
}

// Two ways of following the platform are set against each other: the page decides once, while the
// two helper views go on listening to the flag.
TEST_F(OptionsViews, ThePageKeepsItsVariantWhileThePlatformHelpersFollowTheFlag) {
    Vars::SetIsMobile(false);
    GameObject* desktop = Object("Desktop");
    GameObject* mobile = Object("Mobile");
    auto* page = Object("Page")->AddComponent<OptionsPageView>();
    page->desktopOptions = desktop;
    page->mobileOptions = mobile;
    GameObject* desktopOnly = Object("DesktopOnly");
    // The helper sits on the very object it hides, so it has to keep hearing the flag while that
    // object is inactive; otherwise nothing would show the object again when the flag turns back.
    desktopOnly->AddComponent<HideOnMobileView>();
    GameObject* mobileOnly = Object("MobileOnly");
    mobileOnly->AddComponent<DisableOnDesktop>();
    Frame();
    EXPECT_TRUE(desktopOnly->activeSelf());
    EXPECT_FALSE(mobileOnly->activeSelf());

    // Begins with the value opposite to the stored one, so each pass is a change, and ends on
    // true, which leaves the platform mobile when the page is opened below.
    for (bool flag : {true, false, true}) {
        Vars::SetIsMobile(flag);
        EXPECT_EQ(desktopOnly->activeSelf(), !flag) << "mobile " << flag;
        EXPECT_EQ(mobileOnly->activeSelf(), flag) << "mobile " << flag;
    }
    // The flag says mobile by now, yet the desktop page must open, since the page was started
    // while the flag was false.
    OptionsController::ShowOptions();
    EXPECT_TRUE(desktop->activeSelf()) << "the variant was chosen before the first frame";
    EXPECT_FALSE(mobile->activeSelf());
}

// The open flag is never set here: a category page depends on the stored menu alone, whether or
// not the options are open.
TEST_F(OptionsViews, ACategoryPageShowsWhileItsMenuIsStored) {
    std::vector<GameObject*> pages;
    for (OptionsMenu menu :
         {OptionsMenu::None, OptionsMenu::Audio, OptionsMenu::Graphics, OptionsMenu::Codes}) {
        auto* view = Object("Category")->AddComponent<OptionCategoryPanelView>();
        // The page is an object of its own and not the view's, so hiding it leaves the view
        // active.
        view->page = Object("Page");
        view->menu = menu;
        pages.push_back(view->page);
    }
    Frame();
    // Gives the pages in the order in which they were made: None, Audio, Graphics, Codes.
    // Comparing the whole list also catches a page that was left on after a change.
    const auto shown = [&] {
        std::vector<bool> active;
        for (GameObject* page : pages) {
            active.push_back(page->activeSelf());
        }
        return active;
    };
    // A missing value reads as None, so the page for None is the one shown before any menu has
    // been chosen.
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false})) << "nothing stored";
    OptionsController::ShowGraphicsOptions();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, false}));
    OptionsController::ShowCodesOptions();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, true}));
}

// These tabs are local to the view: a click switches panels without storing a menu, so the stored
// one still reads None at the end.
TEST_F(OptionsViews, ATabShowsItsPanelAloneAndLeavesTheStoreAlone) {
    auto* view = Object("Options")->AddComponent<OptionsView>();
    std::vector<engine::Button*> tabs;
    std::vector<GameObject*> panels;
    // The pairs hold the addresses of the view's own fields, so assigning through them wires the
    // view. The same order goes into both lists, which makes the tab at an index belong to the
    // panel at that index.
    for (auto [button, panel] : {std::pair{&view->audioMenuButton, &view->audioPanel},
                                 std::pair{&view->graphicsMenuButton, &view->graphicsPanel},
                                 std::pair{&view->languageMenuButton, &view->languagePanel},
                                 std::pair{&view->controlsMenuButton, &view->controlsPanel}}) {
        *button = Object("Tab")->AddComponent<engine::Button>();
        *panel = Object("Panel");
        tabs.push_back(*button);
        panels.push_back(*panel);
    }
    Frame();
    // Every panel is checked after every click, so the panel of the tab before must have been
    // hidden and not merely covered by the new one.
    for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
        tabs[tab]->Click();
        for (std::size_t panel = 0; panel < panels.size(); ++panel) {
            EXPECT_EQ(panels[panel]->activeSelf(), panel == tab) << "tab " << tab;
        }
    }
    EXPECT_EQ(Vars::OptionsMenu(), OptionsMenu::None);
}

// The Enabled object is shown exactly when the value equals `invert`. With "music.disabled" not
// inverted, a stored true means the music is off, so Disabled is shown.
TEST_F(OptionsViews, AnOnOffButtonShowsTheObjectOfItsFlagAndKeepsTheFocusOnIt) {
    struct Case {
        bool invert;
        bool value;
        bool enabledShown;
    };
    const std::vector<Case> cases = {
        {false, false, true}, {false, true, false}, {true, false, false}, {true, true, true}};
    for (const Case& c : cases) {
        const std::string what = std::string("invert ") + (c.invert ? "true" : "false") +
                                 ", value " + (c.value ? "true" : "false");
        // Starts from the opposite value, so that the write further down flips the switch and has
        // to move both the objects and the selection.
        Vars::SetMusicDisabled(!c.value);
        OnOffButtonView* view = AddSwitch("music.disabled", c.invert);
        GameObject* enabled = view->Enabled;
        GameObject* disabled = view->Disabled;
        ASSERT_EQ(enabled->activeSelf(), !c.enabledShown) << what << ": shown at creation";
        // This is the object shown before the flip, the one about to be hidden. Its selection
        // would be left on an inactive object if the view did not pass it on.
        GameObject* focused = c.enabledShown ? disabled : enabled;
        focused->SetActive(true);
        // Switches from earlier rows react to the same path, but the selection is now on an object
        // of this row, so only this row's view has a reason to move it.
        events.SetSelectedGameObject(focused);
        Vars::SetMusicDisabled(c.value);
        EXPECT_EQ(enabled->activeSelf(), c.enabledShown) << what;
        EXPECT_EQ(disabled->activeSelf(), !c.enabledShown) << what;
        EXPECT_EQ(events.currentSelectedGameObject(), c.enabledShown ? enabled : disabled) << what;
    }
}

// The selection may move only if it was on one of the switch's own objects. Without that condition
// any change of the flag would pull the focus away from whatever the player had selected.
TEST_F(OptionsViews, AnOnOffButtonLeavesASelectionElsewhereAlone) {
    GameObject* other = Object("Other");
    events.SetSelectedGameObject(other);
    OnOffButtonView* view = AddSwitch("sfx.disabled", false);
    Vars::SetSfxDisabled(true);
    EXPECT_FALSE(view->Enabled->activeSelf());
    EXPECT_EQ(events.currentSelectedGameObject(), other);
}

// The audio page's widgets and its view, made as a scene makes them; with `audio` the sound
// controller is there too.
struct AudioPage {
    // Does by hand what the fixture's Build does. All widgets are assigned before EndConstruction,
    // so the view finds its sliders and labels in place when it is created.
    explicit AudioPage(bool audio) {
        engine::World::Instance().BeginConstruction();
        // The controller is made in the same construction as the page, so it exists by the time
        // the first frame runs. Leaving it out gives the page that can only label its music
        // slider.
        if (audio) {
            GameObject::Create("Sounds")->AddComponent<AudioController>();
        }
        view = GameObject::Create("Audio")->AddComponent<OptionsAudioView>();
        view->musicSlider = GameObject::Create("Music")->AddComponent<engine::Slider>();
        view->sfxSlider = GameObject::Create("Effects")->AddComponent<engine::Slider>();
        view->ttsSlider = GameObject::Create("Speech")->AddComponent<engine::Slider>();
        view->ttsToggle = GameObject::Create("SpeechOn")->AddComponent<engine::Toggle>();
        view->musicValueText = GameObject::Create("MusicValue")->AddComponent<engine::Text>();
        view->sfxValueText = GameObject::Create("EffectsValue")->AddComponent<engine::Text>();
        view->ttsValueText = GameObject::Create("SpeechValue")->AddComponent<engine::Text>();
        engine::World::Instance().EndConstruction();
    }
    OptionsAudioView* view;
};

// Volumes are stored from 0 to 1 and shown in hundredths: 0.5 puts the slider at 50 and the label
// at "50". Placing the slider must not come back as a change made by the player and store the
// volume again.
TEST_F(OptionsViews, TheAudioPageStartsAtTheStoredVolumesWithoutWritingThem) {
    Vars::SetMusicVolume(0.5f);
    Vars::SetSfxVolume(0.25f);
    // The listener is added after the two volumes are stored and is not called on being added, so
    // the count of 0 covers just the building and the first frame.
    ListenerScope scope;
    int musicWrites = 0;
    Skein::DataStore::Instance().AddListener(
        "music.volume", Skein::Callback<>::Wrap([&] { ++musicWrites; }, &scope), false);
    AudioPage page(true);
    Frame();
    EXPECT_EQ(page.view->musicSlider->value(), 50);
    EXPECT_EQ(page.view->musicValueText->text(), "50");
    EXPECT_EQ(page.view->sfxSlider->value(), 25);
    EXPECT_EQ(page.view->sfxValueText->text(), "25");
    EXPECT_EQ(musicWrites, 0);
    EXPECT_EQ(Vars::SfxVolume(), 0.25f);
}

// The stored volume keeps the slider's fraction while the label rounds: 33.4 stores 0.334 and
// shows "33", and 32.5 stores 0.325 and shows "33".
TEST_F(OptionsViews, TheVolumeSlidersSetAHundredthOfTheirValueAndLabelIt) {
    AudioPage page(true);
    Frame();
    struct Case {
        engine::Slider* slider;
        engine::Text* label;
        // Getter of the volume that the slider drives, so that music and effects go through the
        // same loop.
        float (*volume)();
        float value;
        const char* text;
    };
    OptionsAudioView& view = *page.view;
    for (const Case& c : std::vector<Case>{
             {view.musicSlider, view.musicValueText, &Vars::MusicVolume, 50, "50"},
             {view.musicSlider, view.musicValueText, &Vars::MusicVolume, 33.4f, "33"},
             {view.musicSlider, view.musicValueText, &Vars::MusicVolume, 0, "0"},
             {view.sfxSlider, view.sfxValueText, &Vars::SfxVolume, 50, "50"},
             {view.sfxSlider, view.sfxValueText, &Vars::SfxVolume, 32.5f, "33"},
         }) {
        c.slider->SetValue(c.value);
        // Compared with a tolerance of a few float steps, because hundredths such as 0.334 have no
        // exact binary form.
        EXPECT_FLOAT_EQ(c.volume(), c.value / 100) << c.value;
        EXPECT_EQ(c.label->text(), c.text) << c.value;
    }
    view.ttsSlider->SetValue(72.6f);
    EXPECT_EQ(view.ttsValueText->text(), "73");
    view.ttsToggle->SetIsOn(true);
    view.ttsToggle->SetIsOn(false);
    const auto& lines = console->Lines();
    // Guards the index below: size() is unsigned, so subtracting 2 from a shorter list would wrap
    // round. Just the last two lines are read, which lets other lines come before them.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2].message, "TTS is now enabled");
    EXPECT_EQ(lines.back().message, "TTS is now disabled");
}

// Without the controller nothing stores the music volume, so it stays at the 1 set here while the
// label follows each of the three moves and ends at "20".
TEST_F(OptionsViews, WithoutASoundControllerTheMusicSliderOnlyRelabelsAndWarnsOnce) {
    Vars::SetMusicVolume(1);
    AudioPage page(false);
    Frame();
    for (float value : {40.0f, 30.0f, 20.0f}) {
        page.view->musicSlider->SetValue(value);
    }
    EXPECT_EQ(Vars::MusicVolume(), 1);
    EXPECT_EQ(page.view->musicValueText->text(), "20");
    // The whole log is compared, so a second warning from the later moves would fail here, as
    // would any other line.
    EXPECT_EQ(console->Lines(),
              (std::vector<engine::MemoryConsole::Line>{
                  {engine::LogLevel::Warning, OptionsAudioView::kNoAudioControllerLog}}));
}

// The list has full screen at index 0 and windowed at 1. Each pass takes a new screen and a new
// view, starting in one of the two modes.
TEST_F(OptionsViews, TheDisplayModeShowsTheCurrentModeAndAnyIndexButTheFirstIsWindowed) {
    for (bool fullScreen : {false, true}) {
        auto screen = std::make_shared<engine::TestScreen>();
        // The mode is optional and stays empty in the windowed pass. This lets the check below
        // tell a view that only reads the mode from one that writes it back.
        if (fullScreen) {
            screen->fullScreenMode = engine::FullScreenMode::FullScreenWindow;
        }
        // The screen is replaced before the view is made, so that the view's first reading comes
        // from this one.
        engine::Services::SetScreen(screen);
        auto* view = Object("Graphics")->AddComponent<OptionsGraphicsView>();
        view->displayModeDropdown = Object("Mode")->AddComponent<engine::Dropdown>();
        view->displayModeDropdown->SetOptions({"Full screen", "Windowed"});
        Frame();
        EXPECT_EQ(view->displayModeDropdown->value(), fullScreen ? 0 : 1);
        EXPECT_EQ(screen->fullScreenMode.has_value(), fullScreen)
            << "showing the mode does not set it";

        struct Case {
            int index;
            engine::FullScreenMode mode;
        };
        // The indices alternate so that each call has to change the mode left by the one before.
        // Index 2 stands for no entry of the list and still means windowed.
        for (const Case& c : std::vector<Case>{{0, engine::FullScreenMode::FullScreenWindow},
                                               {1, engine::FullScreenMode::Windowed},
                                               {0, engine::FullScreenMode::FullScreenWindow},
                                               {2, engine::FullScreenMode::Windowed}}) {
            view->ChangeDisplayMode(c.index);
            EXPECT_EQ(screen->fullScreenMode, c.mode) << c.index;
        }
        engine::Dropdown& dropdown = *view->displayModeDropdown;
        // The direct calls above ended in windowed mode. Without putting the starting mode back,
        // the full-screen pass would find the screen windowed already and could not tell whether
        // the dropdown had changed it.
        screen->fullScreenMode = fullScreen ? engine::FullScreenMode::FullScreenWindow
                                            : engine::FullScreenMode::Windowed;
        dropdown.SetValue(1 - dropdown.value());
        EXPECT_EQ(screen->IsFullScreen(), !fullScreen) << "choosing the other mode changes it";
        // In the windowed pass the dropdown is already at 0 here and the screen must simply stay
        // full screen. In both passes it leaves 0 as the starting point, so the 2 below is a
        // change to the last option.
        dropdown.SetValue(0);
        EXPECT_TRUE(screen->IsFullScreen());
        dropdown.SetValue(2);
        EXPECT_EQ(screen->fullScreenMode, engine::FullScreenMode::Windowed)
            << "the dropdown takes 2 as its last option";
    }
}

// The code entry over a catalogue of one level, 7, whose code is "Gem"; its good feedback
// plays `goodSeconds`, the frames are 0.1 s apart.
struct CodeEntry {
    explicit CodeEntry(float goodSeconds) {
        auto& store = Skein::DataStore::Instance();
        // The list holds ids as strings, and each id is then a part of the path to its level's
        // fields. The id and the number have to agree with the 7 that the tests expect.
        store.Set("content.levels", std::vector<std::string>{"7"});
        store.Set("content.levels.7.number", 7);
        store.Set("content.levels.7.unlock", std::string("Gem"));
        // Opening a level makes "game" the active scene, so it has to be in the build list. The
        // empty functions build nothing, which keeps the loaded scene bare.
        engine::SceneManager::SetBuildList({{"Intro", [] {}}, {"game", [] {}}});
        engine::World::Instance().BeginConstruction();
        GameObject* object = GameObject::Create("CodeField");
        // The field shares the view's object and is never assigned to the view, unlike the button
        // and the two feedbacks.
        field = object->AddComponent<engine::InputField>();
        view = object->AddComponent<CodeInputView>();
        view->submitButton = GameObject::Create("Open")->AddComponent<engine::Button>();
        view->goodCode = GameObject::Create("Good")->AddComponent<engine::FeedbackPlayer>();
        // The delay is the whole length of the good feedback, so it decides how many frames pass
        // before the level opens.
        view->goodCode->AddStep<engine::DelayStep>(goodSeconds);
        view->badCode = GameObject::Create("Bad")->AddComponent<engine::FeedbackPlayer>();
        engine::World::Instance().EndConstruction();
        // The level starts at a value other than 7 and the options start open, so that both the
        // change of level and the closing can be seen.
        Vars::Level = 1;
        OptionsController::ShowOptions();
    }
    // The level is a global that a good code changes to 7, so it is put back for whatever runs
    // next.
    ~CodeEntry() { Vars::Level = 1; }
    engine::InputField* field;
    CodeInputView* view;
};

// Covers empty text, blanks, a longer word and a space inside the word. Spaces around a code are
// ignored, but "g em" must not be taken for "Gem".
TEST_F(OptionsViews, ABlankOrUnknownCodePlaysTheBadFeedbackOnly) {
    // With a good feedback of no length, an accepted code would open its level in the first frame,
    // so the three frames run for each text are enough to notice one.
    CodeEntry entry(0);
    Frame();
    for (const char* code : {"", "   ", "\t", "gems", "g em"}) {
        entry.view->HandleSubmit(code);
        EXPECT_TRUE(entry.view->badCode->IsPlaying()) << '"' << code << '"';
        EXPECT_FALSE(entry.view->goodCode->IsPlaying()) << '"' << code << '"';
        for (int i = 0; i < 3; ++i) {
            Frame();
        }
        EXPECT_EQ(Vars::Level, 1) << '"' << code << '"';
        EXPECT_TRUE(Vars::IsOptionsOpen()) << '"' << code << '"';
    }
}

TEST_F(OptionsViews, AGoodCodeOpensItsLevelAtTheEndOfTheFirstFrameWithoutItsFeedback) {
    struct Case {
        float goodSeconds;
        // With 0.1 s frames a feedback of 0.25 s is still playing after 0.1 and 0.2 s and over at
        // 0.3 s, hence frame 3. One of no length is over in frame 1.
        int loadFrame;          // counted from the frame of the submission, 1
        bool confirmedInField;  // else sent with the button
    };
    for (const Case& c : std::vector<Case>{{0, 1, false}, {0.25f, 3, true}}) {
        CodeEntry entry(c.goodSeconds);
        Frame();
        // Typed with spaces and in other letters: the catalogue compares without them.
        entry.field->SetText(" GEM ");
        // Confirming in the field and pressing the button must lead to the same result. The event
        // is raised by hand with the field's text.
        if (c.confirmedInField) {
            entry.field->onSubmit.Raise(entry.field->text());
        } else {
            ASSERT_TRUE(entry.view->submitButton->Click());
        }
        EXPECT_TRUE(entry.view->goodCode->IsPlaying());
        int frame = 0;
        // The limit ends the loop if the level never changes; the count is then 10 and fails the
        // comparison below.
        while (Vars::Level == 1 && frame < 10) {
            Frame();
            ++frame;
        }
        EXPECT_EQ(frame, c.loadFrame) << c.goodSeconds;
        EXPECT_EQ(Vars::Level, 7);
        EXPECT_FALSE(Vars::IsOptionsOpen());
        EXPECT_EQ(entry.field->text(), " GEM ") << "the field keeps the text";
        // One more frame passes between the change of level and the reading of the active scene.
        Frame();
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "game");
    }
}

// The code is accepted and its feedback has run for 0.1 of 0.25 s when the object is hidden. The
// five frames after that pass the moment at which the level would have opened.
TEST_F(OptionsViews, ACodeEntryHiddenWhileItsFeedbackPlaysOpensNoLevel) {
    CodeEntry entry(0.25f);
    Frame();
    entry.view->HandleSubmit("gem");
    Frame();
    entry.view->gameObject().SetActive(false);
    for (int i = 0; i < 5; ++i) {
        Frame();
    }
    EXPECT_EQ(Vars::Level, 1);
    EXPECT_TRUE(Vars::IsOptionsOpen());
}

// The halves are exact in binary, so they are true ties. 32.5 giving "33" rules out rounding to
// the even neighbour, and -2.5 giving "-3" rules out adding a half and rounding down, which would
// give -2.
TEST_F(OptionsViews, LabelsShowWholeNumbersWithHalvesAwayFromZero) {
    struct Case {
        float value;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{50, "50"},
                                           {33.4f, "33"},
                                           {32.5f, "33"},
                                           {33.5f, "34"},
                                           {0.49f, "0"},
                                           {0, "0"},
                                           {100, "100"},
                                           {-2.5f, "-3"}}) {
        EXPECT_EQ(WholeNumberText(c.value), c.text) << c.value;
    }
}

}  // namespace
