/*
 * Fills the level selection in one pass over the catalogue's ids: each listed level becomes a cell
 * on its theme's page, and a theme met for the first time also gets a carousel card tied to that
 * page.
 */
#include "UILevelPopulator.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "AddThemeToContainer.h"
#include "UIThemePageLevel.h"
#include "game/controllers/level/LevelCatalogue.h"
#include "game/model/Vars.h"

void UILevelPopulator::Start() {
    levelAmount = Vars::LevelFinal;
    UIThemePageLevel* pages = themePage.get();
    AddThemeToContainer* carousel = themeToContainer.get();
    if (pages == nullptr || carousel == nullptr) {
        return;
    }
    const auto ids = LevelCatalogue::LevelIds();
    // The count is raised to 0 before the cast, since -1 would become a huge unsigned number and
    // let every id through. With 12 ids and a count of 10, 10 are walked.
    const auto count = std::min(ids.size(), static_cast<std::size_t>(std::max(levelAmount, 0)));
    for (std::size_t i = 0; i < count; ++i) {
        int level = 0;
        const std::string& id = ids[i];
        if (std::from_chars(id.data(), id.data() + id.size(), level).ec != std::errc{}) {
            continue;  // the levels sheet's ids are numbers: the parser has said so
        }
        const std::string theme = LevelCatalogue::GetTheme(level);
        if (theme == kSecretTheme) {
            continue;
        }
        engine::GameObject* page = pages->AddLevelToPage(level, theme);
        const auto& names = carousel->themeNameList;
        if (std::find(names.begin(), names.end(), theme) == names.end()) {
            carousel->AddTheme(theme, page);
        }
    }
    // Comes last, once the cards it chooses from have been added.
    carousel->ShowCurrentTheme();
}
