/*
 * Checks which feedback player runs as the theme in the data store changes. Each player appends
 * its name to a shared list when played, so the tests compare that list with the names expected.
 * The theme is set before the view is made, because the view plays for the current theme in its
 * first frame.
 */
#include "game/views/ThemeFeedbackView.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/GameTestSupport.h"
#include "game/model/UIDataPaths.h"

namespace {

using engine::FeedbackPlayer;
using engine::GameObject;

// Feedback players that count their plays, and a view mapping themes a and b to one shared
// player, c to its own, with a default.
class ThemeFeedback : public GameTesting::GameTest {
protected:
    // The callback keeps its own copy of the name. Two calls with one name give two distinct
    // players.
    FeedbackPlayer* Player(const std::string& name) {
        auto* player = GameObject::Create(name)->AddComponent<FeedbackPlayer>();
        player->onPlay.Add([this, name] { plays.push_back(name); });
        return player;
    }

    // Default and Mappings must be filled before Frame(), where the view first uses them.
    ThemeFeedbackView* MakeView(std::vector<ThemeFeedbackView::FeedbackMapping> mappings) {
        auto* view = GameObject::Create("ThemeFeedback")->AddComponent<ThemeFeedbackView>();
        view->Default = Player("default");
        view->Mappings = std::move(mappings);
        Frame();
        return view;
    }

    // The view responds within this call: the tests read the plays straight afterwards, without
    // running a frame.
    void SetTheme(const char* theme) {
        Skein::DataStore::Instance().Set(UIDataPaths::THEME, theme);
    }

    std::vector<std::string> plays;
};

TEST_F(ThemeFeedback, AThemesFeedbackPlaysWhenItDiffersFromTheOnePlayedLast) {
    SetTheme("a");
    FeedbackPlayer* shared = Player("shared");
    MakeView({{"a", shared}, {"b", shared}, {"c", Player("c")}});
    EXPECT_EQ(plays, std::vector<std::string>{"shared"}) << "the current theme's at the start";
    struct Row {
        const char* theme;
        std::vector<std::string> played;
    };
    // Order matters, as each row starts from the player the row before left as the last one
    // played.
    const std::vector<Row> rows{
        {"b", {}},  // the same player as a's
        {"c", {"c"}},      {"unmapped", {"default"}},
        {"other", {}},  // the default again
        {"", {}},       // no theme at all: the default
        {"a", {"shared"}}, {"a", {}},
    };
    for (const Row& row : rows) {
        plays.clear();
        SetTheme(row.theme);
        EXPECT_EQ(plays, row.played) << "theme \"" << row.theme << "\"";
    }
}

TEST_F(ThemeFeedback, ARepeatedThemeIsReportedOnceAndItsFirstMappingWins) {
    SetTheme("a");
    FeedbackPlayer* first = Player("first");
    ThemeFeedbackView* view = MakeView({{"a", first}, {"b", Player("b")}, {"a", Player("second")}});
    EXPECT_EQ(plays, std::vector<std::string>{"first"});
    EXPECT_EQ(view->GetFeedback("a"), first);
    int duplicates = 0;
    for (const auto& line : console->Lines()) {
        duplicates += line.message == "Duplicate theme: a" ? 1 : 0;
    }
    EXPECT_EQ(duplicates, 1);
    // Counts warnings of any text, so the theme mapped once must cause none.
    EXPECT_EQ(console->Count(engine::LogLevel::Warning), 1);
}

}  // namespace
