/*
 * Builds the theme pages and their level cells. AddLevelToPage finds or makes the page, then
 * AddNewLevel works out the level's state from the catalogue's progress, fills a new cell and
 * wires its buttons. The state is read once, when the cell is made, and decides the name, the
 * overlay and whether the cell can be pressed.
 */
#include "UIThemePageLevel.h"

#include <fmt/format.h>

#include "LevelPicture.h"
#include "LocalStrings.h"
#include "UILevelController.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/controllers/level/LevelCatalogue.h"
#include "game/views/options/DefaultButtonVB.h"

namespace {

// Children are found by position, so reordering them in the prefab breaks the k...Child constants.
engine::GameObject& Child(const engine::GameObject& cell, int index) {
    return cell.transform().GetChild(index)->gameObject();
}

}  // namespace

engine::GameObject* UIThemePageLevel::AddLevelToPage(int level, const std::string& theme) {
    auto found = pages.find(theme);
    // An entry whose page is gone counts as missing: it gets a new page and its first level starts
    // over.
    if (found == pages.end() || !found->second.first) {
        engine::GameObject* page =
            engine::Instantiate(pagePrefab, pageContainer ? &pageContainer->transform() : nullptr);
        page->SetName(theme);
        page->SetActive(false);
        found = pages.insert_or_assign(theme, std::pair{engine::Ref(page), kNoFirstLevel}).first;
    }
    // Needs the map entry made above, because AddNewLevel looks the theme up with at(), which
    // throws when it is absent.
    AddNewLevel(level, theme);
    return found->second.first.get();
}

void UIThemePageLevel::AddNewLevel(int level, const std::string& theme) {
    auto& [pageRef, firstLevel] = pages.at(theme);
    engine::GameObject* page = pageRef.get();
    const auto info = LevelCatalogue::LoadLevelInfo(level);
    const int number = info->Number;
    // Cells already made are not revisited, so the order of adding matters: with neither
    // completed, adding 7 and then 5 leaves both Playable, as each was the smallest when added.
    if (firstLevel == kNoFirstLevel || number < firstLevel) {
        firstLevel = number;
    }
    const LevelState state = GetImageLevelState(number, firstLevel);

    std::string name = info->Name;
    std::string previewTitle = name;
    if (state != LevelState::Unlocked) {
        previewTitle = fmt::format("{} {}", LocalStrings::GetOrId(kLevelWordId), number);
        name = kUnknownName;
    }

    engine::GameObject* cell = engine::Instantiate(levelPrefab, &page->transform());
    if (auto* text = Child(*cell, kNameChild).GetComponent<engine::Text>()) {
        text->SetText(name);
    }
    auto* picture = cell->GetComponent<engine::Image>();
    if (picture != nullptr) {
        picture->sprite = LevelPicture::Load(kPicturesFolder + info->Filename);
    }
    ShowLockedOrBlurred(*cell, state);
    // The new cell is already counted, so 1 means it is the page's first; only that one gets the
    // component.
    if (page->transform().childCount() == 1) {
        cell->AddComponent<DefaultButtonVB>();
    }

    if (auto* open = cell->GetComponent<engine::Button>()) {
        // The texts are captured by value, because the handler runs long after this function's
        // locals are gone.
        open->onClick.Add([this, number, previewTitle, difficulty = info->Difficulty] {
            if (UILevelController* controller = levelController.get()) {
                controller->PreviewLevel(number, previewTitle, difficulty);
            }
        });
    }
    engine::GameObject& cover = Child(*cell, kCoverChild);
    if (auto* lift = cover.GetComponentInChildren<engine::Button>(true)) {
        // References are captured instead of raw pointers and tested on each press, as the objects
        // may be gone by then.
        lift->onClick.Add([coverRef = engine::Ref<engine::GameObject>(&cover),
                           cellRef = engine::Ref<engine::GameObject>(cell),
                           picture = engine::Ref<engine::Image>(picture)] {
            engine::EventSystem* events = engine::EventSystem::current();
            // The keyboard's focus passes from the cover to the picture it uncovers.
            const bool focused = events != nullptr && coverRef &&
                                 events->currentSelectedGameObject() == coverRef.get();
            if (coverRef) {
                coverRef->SetActive(false);
            }
            if (picture) {
                // Drops the obscuring material, so the picture shows plainly.
                picture->SetMaterial(nullptr);
            }
            if (focused && cellRef) {
                events->SetSelectedGameObject(cellRef.get());
            }
        });
    }
}

// For a page starting at 5, with 5 completed and 6 and 7 following in the catalogue, 5 is
// Unlocked, 6 Playable and 7 Locked.
UIThemePageLevel::LevelState UIThemePageLevel::GetImageLevelState(int level, int firstLevelId) {
    if (LevelCatalogue::IsLevelComplete(std::to_string(level))) {
        return LevelState::Unlocked;
    }
    if (level == firstLevelId) {
        return LevelState::Playable;
    }
    if (!LevelCatalogue::HasPrevLevel(level)) {
        return LevelState::Locked;
    }
    return LevelCatalogue::IsLevelComplete(std::to_string(LevelCatalogue::GetPreviousLevel(level)))
               ? LevelState::Playable
               : LevelState::Locked;
}

// Exactly one of the three overlays is on for any state. Playable and Unlocked cells can both be
// pressed.
void UIThemePageLevel::ShowLockedOrBlurred(engine::GameObject& cell, LevelState state) {
    Child(cell, kLockChild).SetActive(state == LevelState::Locked);
    Child(cell, kCoverChild).SetActive(state == LevelState::Unlocked);
    Child(cell, kMarkerChild).SetActive(state == LevelState::Playable);
    if (auto* button = cell.GetComponent<engine::Button>()) {
        button->interactable = state != LevelState::Locked;
    }
}
