/*
 * Turns the theme's id into a player by a search through the mappings, and plays it only if it
 * differs from the player chosen last.
 */
#include "ThemeFeedbackView.h"

#include <set>

#include "engine/services/Services.h"
#include "game/model/UIDataPaths.h"
#include "skeinworks/client/data/DataStore.h"

void ThemeFeedbackView::Start() {
    std::set<std::string, std::less<>> seen;
    for (const FeedbackMapping& mapping : Mappings) {
        if (!seen.insert(mapping.theme).second) {
            engine::Services::Console().Warning(kDuplicateTheme + mapping.theme);
        }
    }
    Skein::DataStore::Instance().AddListener(
        UIDataPaths::THEME, Skein::Callback<std::string>::Of<&ThemeFeedbackView::OnIdChanged>(this),
        true);
}

engine::FeedbackPlayer* ThemeFeedbackView::GetFeedback(const std::string& id) const {
    for (const FeedbackMapping& mapping : Mappings) {
        // The first match decides even when its player is gone: the result is then null, not
        // `Default`.
        if (mapping.theme == id) {
            return mapping.feedbacks.get();
        }
    }
    return Default.get();
}

void ThemeFeedbackView::OnIdChanged(std::string id) {
    engine::FeedbackPlayer* player = GetFeedback(id);
    if (player == prevEffect) {
        return;
    }
    // Null is remembered too. Going from a theme with a player to one without and back plays the
    // first player again.
    prevEffect = player;
    if (player) {  // a mapping whose player is gone plays nothing
        player->Play();
    }
}
