/*
 * Builds the theme cards and turns between them, then hands over to a page of levels. AddTheme()
 * makes hidden cards, ShowCurrentTheme() reveals one, and the two buttons start a coroutine that
 * swaps the shown card for its neighbour. `currentTheme` ties these together: it is the index into
 * `themeList` that the turn changes and Update() reads to show or hide the buttons. Add the themes
 * before calling ShowCurrentTheme(), which otherwise only warns and hides the buttons.
 */
#include "AddThemeToContainer.h"

#include <algorithm>

#include "AnimatedTockController.h"
#include "LocalStrings.h"
#include "UILevelController.h"
#include "engine/animation/Animator.h"
#include "engine/feedback/ScaleStep.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/model/Vars.h"

namespace {

// Points the player's squash at `target`.
void AimSquash(engine::FeedbackPlayer* player, engine::GameObject* target) {
    if (player == nullptr || target == nullptr) {
        return;
    }
    // A player without a scale step is left unchanged.
    if (auto* squash = player->FindStep<engine::ScaleStep>()) {
        squash->SetTarget(&target->transform());
    }
}

}  // namespace

void AddThemeToContainer::Start() {
    const bool mobile = Vars::IsMobile();
    const engine::Prefab& prev = mobile ? prevButtonMobile : prevButton;
    const engine::Prefab& next = mobile ? nextButtonMobile : nextButton;
    prevButtonInstance = engine::Instantiate(prev, &transform());
    nextButtonInstance = engine::Instantiate(next, &transform());
    for (const auto& entry :
         {std::pair{prevButtonInstance.get(), -1}, std::pair{nextButtonInstance.get(), +1}}) {
        // Not a structured binding: clang 14 cannot capture one in the handler below.
        auto* const instance = entry.first;
        // Serves as both the button's side and its direction: -1 for previous, +1 for next.
        const int turn = entry.second;
        auto* button = instance != nullptr ? instance->GetComponent<engine::Button>() : nullptr;
        // An unset template or one without a Button is skipped, and the other button is still
        // wired.
        if (button == nullptr) {
            continue;
        }
        engine::Ref<engine::FeedbackPlayer> squash =
            turn < 0 ? prevButtonFeedback : nextButtonFeedback;
        // The feedback reference is captured by copy and tested at each press, so the page still
        // turns when there is no player.
        button->onClick.Add([this, turn, squash] {
            if (squash) {
                squash->Play();
            }
            turn < 0 ? PreviousPage() : NextPage();
        });
    }
    // Only possible now: the squash targets are the buttons made above, not their templates.
    AimSquash(prevButtonFeedback.get(), prevButtonInstance.get());
    AimSquash(nextButtonFeedback.get(), nextButtonInstance.get());
}

// Hides the page that LoadThemeLevels() left active, so when the carousel returns, the next choice
// does not show two pages at once.
void AddThemeToContainer::OnEnable() {
    if (engine::GameObject* viewport = viewportLevels.get()) {
        for (engine::Transform* page : viewport->transform().children()) {
            page->gameObject().SetActive(false);
        }
    }
}

void AddThemeToContainer::Update() {
    // With three cards, index 0 hides the previous button and index 2 the next one; a single card
    // hides both. This is worked out again in each update, so a state given by SetButtonsActive()
    // lasts only until the next one.
    const auto count = static_cast<int>(themeList.size());
    if (engine::GameObject* prev = prevButtonInstance.get()) {
        prev->SetActive(count > 0 && currentTheme != 0);
    }
    if (engine::GameObject* next = nextButtonInstance.get()) {
        next->SetActive(count > 0 && currentTheme + 1 != count);
    }
}

void AddThemeToContainer::AddTheme(const std::string& theme, engine::GameObject* themePage) {
    // Grows together with `themeList`, so one index finds both the name and the card.
    themeNameList.push_back(theme);
    engine::GameObject* card =
        engine::Instantiate(themePrefab, themeContainer ? &themeContainer->transform() : nullptr);
    if (auto* name = card->GetComponentInChildren<engine::Text>()) {
        name->SetText(LocalStrings::GetOrId(theme));
    }
    themeList.emplace_back(card);
    if (auto* mascot = card->GetComponentInChildren<AnimatedTockController>(true)) {
        // Works even if the mascot has not been woken, since its table is filled on demand.
        mascot->UseThemeController(theme);
    }
    card->SetActive(false);
    if (auto* open = card->GetComponent<engine::Button>()) {
        // Held as a reference and tested at the press, so a page that no longer exists is not
        // opened.
        engine::Ref<engine::GameObject> page = themePage;
        open->onClick.Add([this, page] {
            if (page) {
                LoadThemeLevels(page.get());
            }
        });
    }
}

void AddThemeToContainer::ShowCurrentTheme() {
    // Must come before the clamp below, whose upper bound would be -1 for an empty list, and
    // std::clamp requires the lower bound not to exceed the upper.
    if (themeList.empty()) {
        engine::Services::Console().Warning(kNoThemesWarning);
        SetButtonsActive(false);
        return;
    }
    // Brings a stale index back into range: 7 with three cards becomes 2.
    currentTheme = std::clamp(currentTheme, 0, static_cast<int>(themeList.size()) - 1);
    if (engine::GameObject* card = themeList[static_cast<std::size_t>(currentTheme)].get()) {
        card->SetActive(true);
    }
}

void AddThemeToContainer::NextPage() {
    StartCoroutine(Turn(+1));
}

void AddThemeToContainer::PreviousPage() {
    StartCoroutine(Turn(-1));
}

engine::Coroutine AddThemeToContainer::Turn(int direction) {
    if (themeList.empty()) {
        co_return;
    }
    engine::GameObject* shown =
        themeList[static_cast<std::size_t>(
                      std::clamp(currentTheme, 0, static_cast<int>(themeList.size()) - 1))]
            .get();
    // The wait happens only when the card's first child has an Animator; otherwise the cards swap
    // at once.
    if (shown != nullptr && shown->transform().childCount() > 0) {
        if (auto* mascot =
                shown->transform().GetChild(0)->gameObject().GetComponent<engine::Animator>()) {
            mascot->SetTrigger(kExitTrigger);
            co_yield engine::WaitForSeconds{transitionTime};
        }
    }
    // Counted again after the wait, because themes may have been added meanwhile.
    const auto count = static_cast<int>(themeList.size());
    currentTheme = std::clamp(currentTheme + direction, 0, count - 1);
    // Derived from the new index, not from the card seen before the wait, so overlapping turns
    // still hide the right card. From 0 by +1 this gives 0 to hide and 1 to show. At the last of
    // three cards, +1 clamps to 2 and gives 1, which is already hidden, so card 2 stays. With one
    // card it gives -1 or 1, and the turn ends here.
    const int previous = currentTheme - direction;
    if (previous < 0 || previous >= count) {
        co_return;
    }
    if (engine::GameObject* left = themeList[static_cast<std::size_t>(previous)].get()) {
        left->SetActive(false);
    }
    if (engine::GameObject* now = themeList[static_cast<std::size_t>(currentTheme)].get()) {
        now->SetActive(true);
    }
}

void AddThemeToContainer::EnablePrevNextButtons() {
    SetButtonsActive(true);
}

void AddThemeToContainer::DisablePrevNextButtons() {
    SetButtonsActive(false);
}

void AddThemeToContainer::SetButtonsActive(bool active) {
    for (engine::GameObject* button : {prevButtonInstance.get(), nextButtonInstance.get()}) {
        if (button != nullptr) {
            button->SetActive(active);
        }
    }
}

void AddThemeToContainer::LoadThemeLevels(engine::GameObject* themePage) {
    themePage->SetActive(true);
    if (engine::FeedbackPlayer* tock = tockToLevels.get()) {
        tock->Play();
    }
    // The page object's name doubles as the text id, so a page must be named after its theme for
    // the title to be found.
    UILevelController::SetTitle(LocalStrings::GetOrId(themePage->name()));
    if (engine::GameObject* viewport = viewportLevels.get()) {
        viewport->SetActive(true);
    }
    DisablePrevNextButtons();
    // Class-wide in UILevelController, so it must be updated whenever the carousel gives way to
    // the levels.
    UILevelController::inThemeSelection = false;
    // Comes last, after the level page and its title are in place.
    gameObject().SetActive(false);
}
