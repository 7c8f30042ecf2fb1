#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/feedback/FeedbackPlayer.h"

// Plays the feedback of the current theme (at "ui.theme") when the theme changes: the
// feedbacks of the first mapping for that theme, `Default` for a theme without one. A
// feedback just played is not played again for the next theme, so themes that share one
// play it once. Repeated themes in `Mappings` are reported before the first frame.
class ThemeFeedbackView : public engine::Behaviour {
public:
    static constexpr const char* kDuplicateTheme = "Duplicate theme: ";

    struct FeedbackMapping {
        std::string theme;
        engine::Ref<engine::FeedbackPlayer> feedbacks;
    };

    engine::Ref<engine::FeedbackPlayer> Default;
    std::vector<FeedbackMapping> Mappings;

    void OnIdChanged(std::string id);
    engine::FeedbackPlayer* GetFeedback(const std::string& id) const;

protected:
    void Start() override;

private:
    // The player played last; none at the start. Compared by identity only.
    const engine::FeedbackPlayer* prevEffect = nullptr;
};
