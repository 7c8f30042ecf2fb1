/*
 * Builds the options window and, for the main menu, a page holding two of them. AddOptionsWindow
 * stacks the tabs, an area shared by the four panels, a second area for the codes page, and the
 * buttons along the bottom. It hands the tab buttons and panels to the window's OptionsView and
 * shows the audio panel first; nothing here switches panels after that. AddPanelArea, AddOptionRow
 * and PlaceInRow are the pieces for filling a panel.
 */
#include "OptionsParts.h"

#include "MenuLook.h"
#include "engine/ui/Image.h"
#include "engine/ui/RowLayout.h"
#include "game/buttons/OptionsButtons.h"
#include "game/model/OptionsMenu.h"
#include "game/model/Vars.h"
#include "game/views/GameScreen.h"
#include "game/views/options/DefaultButtonVB.h"
#include "game/views/options/MainMenuPageView.h"
#include "game/views/options/OptionCategoryPanelView.h"
#include "game/views/options/OptionsPageView.h"
#include "game/views/options/OptionsView.h"

namespace scenes {
namespace {

using engine::GameObject;

// The window fits the reference screen's height and a portrait screen's width.
constexpr engine::Vector2 kWindowSize{look::Steps(84), look::Steps(80)};
constexpr float kMargin = look::Steps(3);
constexpr engine::Vector2 kTabSize{look::Steps(14), look::Steps(6)};
constexpr float kTabsTop = look::Steps(11);
// From the window's top edge, the tabs take 11 to 17 steps down and the panels start at 19; the
// mark of the tab in view sits in the gap between.
constexpr float kPanelsTop = look::Steps(19);
constexpr float kPanelsBottom = look::Steps(12);
constexpr float kRowHeight = look::Steps(7);
// The panels have 80 - 19 - 12 = 49 steps of height, so five rows fit: the fifth ends 4 * 9 + 7 =
// 43 steps down, while a sixth would end at 52.
constexpr float kRowPitch = look::Steps(9);

constexpr float kTabGap = look::Steps(1);
// MarkTab works out the width of the tab row from this, so it must equal the number of AddTab
// calls in AddOptionsWindow.
constexpr int kTabs = 4;

// A bar under tab `index` that shows with `panel`: the tab of the panel in view.
void MarkTab(GameObject* panel, int index) {
    // The bar is a child of the panel, not of the tab, so the tab's place in a centred row is
    // worked out again here. In steps, the tabs take 4 * 14 + 3 = 59 of 78, which centres tab 0 at
    // 9.5 + 7 = 16.5 and tab 1 at 31.5.
    const float tabsWidth = kTabs * kTabSize.x + (kTabs - 1) * kTabGap;
    const float panelWidth = kWindowSize.x - 2 * kMargin;
    const float centre = (panelWidth - tabsWidth) / 2 + kTabSize.x / 2 +
                         static_cast<float>(index) * (kTabSize.x + kTabGap);
    GameObject* bar = look::AddRect(panel, "TabMark");
    look::Place(bar, {0, 1}, {kTabSize.x - look::Steps(2), look::Steps(0.5f)},
                {centre, look::Steps(1)});
    // With the pivot at its bottom edge the bar lies 1 to 1.5 steps above the panel's top, clear
    // of the tabs, which end 2 steps above it.
    look::RectOf(bar).SetPivot({0.5f, 0});
    auto* image = bar->AddComponent<engine::Image>();
    image->color = look::kAccent;
    image->raycastTarget = false;
}

engine::Button* AddTab(GameObject* row, const char* name, const char* stringId) {
    engine::Button* tab = look::AddMenuButton(row, name, stringId);
    look::Resize(*tab, kTabSize);
    return tab;
}

// The area under the tabs that the panels and the code page fill.
GameObject* AddPanels(GameObject* window) {
    GameObject* area = look::AddRect(window, "Panels");
    look::Fill(area);
    look::RectOf(area).SetOffsetMin({kMargin, kPanelsBottom});
    look::RectOf(area).SetOffsetMax({-kMargin, -kPanelsTop});
    return area;
}

void AddClosingButton(GameObject* row, OptionsClose close) {
    if (close == OptionsClose::ClosePage) {
        engine::Button* button = look::AddMenuButton(row, "CloseButton", "ui_close", true);
        button->isCancelButton = true;
        button->gameObject().AddComponent<ToggleOptionsButton>();
        return;
    }
    engine::Button* button = look::AddMenuButton(row, "BackButton", "ui_back", true);
    // Escape steps back to the pause screen rather than pausing again on top of the page.
    button->isCancelButton = true;
    // The screen is looked up at the click, not captured when the button is built, and without one
    // the click does nothing.
    button->onClick.Add([] {
        if (GameScreen* screen = Vars::modeCode.get()) {
            screen->ChangeScreen(GameScreen::kSettings, "");
        }
    });
}

}  // namespace

GameObject* AddPanelArea(GameObject* area, const std::string& name) {
    return &look::AddFill(area, name, look::kSurface)->gameObject();
}

GameObject* AddOptionRow(GameObject* panel, const std::string& name, const std::string& labelId,
                         int index) {
    GameObject* row = look::AddRect(panel, name);
    engine::RectTransform& rect = look::RectOf(row);
    // Anchored along the panel's whole top edge, a width delta of 0 makes the row as wide as the
    // panel. The pivot at the top lets the offset place the upper edge: row 2 runs from 18 to 25
    // steps down.
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, kRowHeight});
    rect.SetAnchoredPosition({0, -kRowPitch * static_cast<float>(index)});
    engine::Text* label = look::AddLocalText(row, "Label", labelId, look::Type::Body);
    label->horizontalAlignment = engine::HorizontalAlignment::Left;
    PlaceInRow(&label->gameObject(), 0, {kOptionControlsLeft - look::Steps(1), kRowHeight});
    return row;
}

// Anchor and pivot both sit at the left middle, so `left` leads to the control's left edge, not
// its centre, and the control is centred in the row's height.
void PlaceInRow(GameObject* control, float left, engine::Vector2 size) {
    look::Place(control, {0, 0.5f}, size, {left, 0});
    look::RectOf(control).SetPivot({0, 0.5f});
}

GameObject* AddOptionsWindow(GameObject* parent, const std::string& name, OptionsClose close) {
    GameObject* window = look::AddWindow(parent, name, "ui_options", kWindowSize);

    GameObject* tabs = look::AddRect(window, "Tabs");
    look::Place(tabs, {0.5f, 1}, {kWindowSize.x - 2 * kMargin, kTabSize.y}, {0, -kTabsTop});
    tabs->AddComponent<engine::RowLayout>()->spacing = kTabGap;
    auto* view = window->AddComponent<OptionsView>();
    view->audioMenuButton = AddTab(tabs, "AudioTab", "ui_audio");
    view->audioMenuButton->gameObject().AddComponent<AudioOptionsButton>();
    view->audioMenuButton->gameObject().AddComponent<DefaultButtonVB>();
    view->graphicsMenuButton = AddTab(tabs, "GraphicsTab", "ui_graphics");
    view->graphicsMenuButton->gameObject().AddComponent<GraphicsOptionsButton>();
    view->languageMenuButton = AddTab(tabs, "LanguageTab", "ui_language");
    view->controlsMenuButton = AddTab(tabs, "ControlsTab", "ui_controls");

    GameObject* area = AddPanels(window);
    view->audioPanel = AddAudioPanel(area);
    view->graphicsPanel = AddGraphicsPanel(area);
    view->languagePanel = AddLanguagePanel(area);
    view->controlsPanel = AddControlsPanel(area);
    int tab = 0;
    // The panels must stand in the order in which the tabs were added, as the running index
    // decides which tab a panel's bar is under.
    for (GameObject* panel :
         {view->audioPanel, view->graphicsPanel, view->languagePanel, view->controlsPanel}) {
        MarkTab(panel, tab++);
        panel->SetActive(panel == view->audioPanel);
    }

    // The code page covers the tabs as well while the level codes are the options' menu.
    GameObject* codesArea = look::AddRect(window, "CodesArea");
    look::Fill(codesArea);
    // Reaches up to kTabsTop instead of kPanelsTop, which adds the 8 steps that hold the tabs and
    // their mark.
    look::RectOf(codesArea).SetOffsetMin({kMargin, kPanelsBottom});
    look::RectOf(codesArea).SetOffsetMax({-kMargin, -kTabsTop});
    // The view sits on the area, which stays active, while the page it holds starts hidden.
    auto* codes = codesArea->AddComponent<OptionCategoryPanelView>();
    codes->menu = OptionsMenu::Codes;
    codes->page = AddCodesPage(codesArea);
    codes->page->SetActive(false);

    GameObject* buttons = look::AddRect(window, "Buttons");
    look::Place(buttons, {0.5f, 0}, {kWindowSize.x - 2 * kMargin, look::kButtonSize.y},
                {0, kMargin});
    buttons->AddComponent<engine::RowLayout>()->spacing = look::Steps(2);
    look::AddMenuButton(buttons, "CodesButton", "ui_codes")
        ->gameObject()
        .AddComponent<CodesOptionButton>();
    AddClosingButton(buttons, close);
    return window;
}

void AddOptionsPage(GameObject* canvas, GameObject* mainMenuPanel) {
    GameObject* page = look::AddRect(canvas, "OptionsPage");
    look::Fill(page);
    auto* view = page->AddComponent<OptionsPageView>();
    view->uiMainMenuPanel = mainMenuPanel;
    view->desktopOptions = AddOptionsWindow(page, "DesktopOptions", OptionsClose::ClosePage);
    view->mobileOptions = AddOptionsWindow(page, "MobileOptions", OptionsClose::ClosePage);
    view->desktopOptions->SetActive(false);
    view->mobileOptions->SetActive(false);
    page->AddComponent<MainMenuPageView>()->uiMainMenuPanel = mainMenuPanel;
}

}  // namespace scenes
