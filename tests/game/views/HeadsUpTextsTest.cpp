/*
 * Checks the texts drawn over the game: first the function that fills numbered placeholders, then
 * the components that write into a label. The component tests put values into Vars or the data
 * store and read the label back. Views listening to the store must show a change at once, while
 * the name-driven labels and the marquee need Frame() to advance them. Fields set between
 * BeginConstruction and EndConstruction are in place before the view first reads them, which is
 * why every configured view is built inside such a pair.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/TextRenderer.h"
#include "game/GameTestSupport.h"
#include "game/model/Vars.h"
#include "game/views/CompositeFormat.h"
#include "game/views/FText.h"
#include "game/views/ScoreView.h"
#include "game/views/TextDigitalNavigateView.h"
#include "game/views/TextVB.h"
#include "skeinworks/client/data/Platform.h"
#include "skeinworks/client/data/StoreTestSupport.h"

namespace {

using engine::GameObject;

TEST(CompositeFormat, FillsPlaceholdersByIndexWithAlignmentAndEscapedBraces) {
    struct Row {
        const char* format;
        std::vector<std::string> values;
        const char* result;
    };
    // The width after the comma is a minimum: 4 puts three spaces before "7", -3 puts two after
    // it, and 2 leaves "long" uncut. It counts characters, not bytes: "Zürich" has six characters
    // in seven UTF-8 bytes, so width 7 must still add one space. What follows a colon is accepted
    // without effect, since the values are already text: D3 leaves "12" as it is.
    const std::vector<Row> rows{
        {"{0} of {1}", {"3", "10"}, "3 of 10"},
        {"{1}/{0}/{1}", {"a", "b"}, "b/a/b"},
        {"{{x}} is {0}", {"7"}, "{x} is 7"},
        {"[{0,4}]", {"7"}, "[   7]"},
        {"[{0,-3}]", {"7"}, "[7  ]"},
        {"[{0 , -3 }]", {"7"}, "[7  ]"},
        {"[{0,2}]", {"long"}, "[long]"},
        {"[{0,5}]", {"Zürich"}, "[Zürich]"},
        {"[{0,7}]", {"Zürich"}, "[ Zürich]"},
        {"{0:D3} pts", {"12"}, "12 pts"},
        {"{0,3:N}|", {"5"}, "  5|"},
        {"no placeholder", {"x"}, "no placeholder"},
        {"", {"x"}, ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(FormatComposite(row.format, row.values), row.result) << row.format;
    }
}

TEST(CompositeFormat, RefusesFormatsItCannotFill) {
    // Two values are passed, so index 2 is the first one out of range. The others are unbalanced
    // or nested braces, an index or width that is missing or no number, and numbers too large to
    // accept. A space before the index is refused, although spaces around the width are allowed.
    for (const char* format : {"{2}", "{0", "0}", "{}", "{x}", "{-1}", "{0,}", "{0,x}", "{0:{1}}",
                               "{0,1000000}", "{99999999999}", "{ 0}", "}"}) {
        EXPECT_THROW(FormatComposite(format, {"a", "b"}), CompositeFormatError) << format;
    }
}

// The game scene's heads-up labels: each an interface text with the component under test,
// the framework's log recorded.
class HeadsUpTexts : public GameTesting::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The platform object outlives the test, so its logger is kept here and put back in
        // TearDown; otherwise later tests would go on writing into this fixture's recorder.
        previousLogger_ = Skein::Platform::Instance().logger;
        Skein::Platform::Instance().logger = log;
    }
    void TearDown() override {
        Skein::Platform::Instance().logger = previousLogger_;
        // Level is shared by the whole process and is changed by a test below, so it is set back
        // by hand.
        Vars::Level = 1;
        GameTest::TearDown();
    }

    // Kind selects the text component, so one helper serves both TextLabel and TextRenderer. The
    // authored text is set before a test adds its view, because some views build on the text they
    // find.
    template <class Kind = engine::TextLabel>
    static Kind* Label(const std::string& name, const std::string& authored = "") {
        GameObject* object = GameObject::Create<engine::RectTransform>(name);
        auto* text = object->AddComponent<Kind>();
        text->SetText(authored);
        return text;
    }

    Skein::DataStore& store = Skein::DataStore::Instance();
    std::shared_ptr<Skein::Testing::RecordingLogger> log =
        std::make_shared<Skein::Testing::RecordingLogger>();

private:
    std::shared_ptr<Skein::ISkeinLogger> previousLogger_;
};

TEST_F(HeadsUpTexts, ALabelShowsTheGameValueItsNameSelects) {
    Vars::SetScore(120);
    Vars::Level = 3;
    Vars::guessRemaining = 7;
    Vars::timeElapsedText = "01:05";
    application->version = "1.2.0";
    struct Row {
        const char* name;
        const char* authored;
        const char* shown;
    };
    // Names must match exactly, case included: "txtscore" and the unknown "txtTitle" keep their
    // authored text. For a known name the value either replaces the authored text, as "Score"
    // becomes "120", or is appended to it, as "Level " becomes "Level 3". Mistakes, creator and
    // matrix sizes are not set by this test, so those rows expect the values already in place when
    // it starts.
    const std::vector<Row> rows{
        {"txtScore", "Score", "120"},
        {"txtLevel", "Level ", "Level 3"},
        {"txtVersion", "version", "v: 1.2.0"},
        {"txtGuessRemaining", "", "7"},
        {"txtMistakes", "Mistakes: ", "Mistakes: 0"},
        {"txtLevelCreator", "Creator ", "Creator 0"},
        {"txtMatrixXSize", "", "19"},
        {"txtMatrixYSize", "", "11"},
        {"txtTimeLapse", "", "01:05"},
        {"txtTitle", "Tintwave", "Tintwave"},
        {"txtscore", "Score", "Score"},
    };
    std::vector<engine::TextLabel*> labels;
    for (const Row& row : rows) {
        engine::TextLabel* label = Label(row.name, row.authored);
        label->gameObject().AddComponent<FText>();
        labels.push_back(label);
    }
    Frame();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(labels[i]->text(), rows[i].shown) << rows[i].name;
    }
    // The label already reads "Level 3" here. A view that took its prefix from the current text
    // would now show "Level 34".
    Vars::Level = 4;
    Vars::SetScore(150);
    Frame();
    EXPECT_EQ(labels[0]->text(), "150") << "rewritten every frame";
    EXPECT_EQ(labels[1]->text(), "Level 4") << "the authored prefix once";
}

TEST_F(HeadsUpTexts, AScoreViewFollowsItsPathAsText) {
    store.Set("game.score", 120);
    engine::TextLabel* built = Label("Score", "0");
    engine::World::Instance().BeginConstruction();
    auto* later = built->gameObject().AddComponent<ScoreView>();
    later->path = "game.score";
    engine::World::Instance().EndConstruction();
    // No frame has run: the stored integer must appear as text as soon as construction ends, and
    // each later Set must reach the label directly.
    EXPECT_EQ(built->text(), "120");
    store.Set("game.score", 135);
    EXPECT_EQ(built->text(), "135");
}

TEST_F(HeadsUpTexts, AFormatTextIsFilledInFromTheStoreAndABadFormatIsLoggedOnce) {
    store.Set("hud.format", std::string("{0} of {1}"));
    store.Set("hud.found", 3);
    store.Set("hud.total", 10);
    auto* label = Label<engine::TextRenderer>("Progress", "authored");
    engine::World::Instance().BeginConstruction();
    auto* view = label->gameObject().AddComponent<TextVB>();
    view->variable = "hud.format";
    view->replacements = {"hud.found", "hud.total"};
    engine::World::Instance().EndConstruction();
    EXPECT_EQ(label->text(), "3 of 10");
    store.Set("hud.found", 4);
    EXPECT_EQ(label->text(), "4 of 10");

    // Index 2 asks for a third value where only two are given, so filling fails and the label
    // keeps its last good text.
    store.Set("hud.format", std::string("{0} of {2}"));
    EXPECT_EQ(label->text(), "4 of 10") << "kept";
    // Changing a replacement makes the view try the same broken format again. The label cannot
    // change and the exception count must stay at one.
    store.Set("hud.found", 5);
    EXPECT_EQ(log->exceptions.size(), 1u) << "logged once while it stays broken";
    // The value 5 arrived while the format was broken, yet it is used now, so values are read when
    // the text is filled. This success also lets the next failure be logged again.
    store.Set("hud.format", std::string("{0}/{1}"));
    EXPECT_EQ(label->text(), "5/10");
    store.Set("hud.format", std::string("{0"));
    EXPECT_EQ(log->exceptions.size(), 2u) << "a new failure after a success";
    EXPECT_EQ(label->text(), "5/10");

    // Without replacements the format is the text, braces and all; so is a bad one.
    auto* plain = Label<engine::TextRenderer>("Plain");
    engine::World::Instance().BeginConstruction();
    plain->gameObject().AddComponent<TextVB>()->variable = "hud.format";
    engine::World::Instance().EndConstruction();
    EXPECT_EQ(plain->text(), "{0");
}

// A marquee over `text` on a label, stepping every quarter second (exact in binary).
class Marquee : public HeadsUpTexts {
protected:
    // The gap between repeats is left at the view's default, which Tape() takes to be four spaces.
    // The label member is replaced on every call, so a test making several marquees has to destroy
    // the earlier object first.
    TextDigitalNavigateView* MakeMarquee(const std::string& text, int window = 14) {
        label = Label("Sign", "authored");
        engine::World::Instance().BeginConstruction();
        auto* view = label->gameObject().AddComponent<TextDigitalNavigateView>();
        view->textStart = text;
        view->charsCount = window;
        view->time = kStep;
        engine::World::Instance().EndConstruction();
        return view;
    }

    // Characters `from` to `from + count - 1` of the tape: the gap, then text and gap again
    // and again.
    static std::string Tape(const std::string& text, std::size_t from, std::size_t count) {
        // For "HI", from 1 and count 14, the tape grows from 4 to 10 to 16 characters. The result
        // is three spaces, HI, four spaces, HI, three spaces.
        std::string tape = "    ";
        while (tape.size() < from + count) {
            tape += text + "    ";
        }
        return tape.substr(from, count);
    }

    static constexpr float kStep = 0.25f;
    engine::TextLabel* label = nullptr;
};

TEST_F(Marquee, ShowsTheTapeOneCharacterFurtherEveryStepForShortAndLongTexts) {
    // One round of the tape is the text plus four spaces: 15, 33, 6, 10 and 11 characters here.
    // The window of 14 is thus shorter than some rounds and longer than others, where it must show
    // parts of the text twice. Sixty steps take even the longest text past its wrap.
    for (const std::string text :
         {"HELLO WORLD", "A LONGER TEXT THAN THE WINDOW", "HI", "OK!!!!", "SEVEN!!"}) {
        SCOPED_TRACE(text);
        MakeMarquee(text);
        Frame(0);
        Frame(kStep / 2);
        EXPECT_EQ(label->text(), "authored") << "nothing written before the first step";
        for (std::size_t step = 1; step <= 60; ++step) {
            // Half a step has already passed, so the first pass adds only the other half and lands
            // exactly on the step. Step n shows the tape from character n, which means the full
            // four-space gap is never the first thing written.
            Frame(step == 1 ? kStep / 2 : kStep);
            ASSERT_EQ(label->text(), Tape(text, step, 14)) << "step " << step;
        }
        engine::DestroyImmediate(&label->gameObject());
    }
}

TEST_F(Marquee, TheFirstFramesOfAnElevenCharacterText) {
    MakeMarquee("HELLO WORLD");
    // Three spaces and eleven letters fill the window of 14. In the sixth frame the window covers
    // characters 6 to 19, and 19 is the H of the next round.
    const std::vector<std::string> frames{"   HELLO WORLD", "  HELLO WORLD ", " HELLO WORLD  ",
                                          "HELLO WORLD   ", "ELLO WORLD    ", "LLO WORLD    H"};
    Frame(0);
    EXPECT_EQ(label->typeface, engine::Text::Typeface::Mono) << "characters keep their places";
    EXPECT_EQ(label->horizontalAlignment, engine::HorizontalAlignment::Left);
    for (const std::string& expected : frames) {
        Frame(kStep);
        EXPECT_EQ(label->text(), expected);
    }
}

TEST_F(Marquee, AWindowOfNoCharactersAndAnEmptyTapeShowNothing) {
    MakeMarquee("HELLO", 0);
    Frame(kStep);
    Frame(kStep);
    EXPECT_EQ(label->text(), "");
    engine::DestroyImmediate(&label->gameObject());

    auto* empty = MakeMarquee("");
    empty->textEndSpace = "";
    for (int step = 0; step < 4; ++step) {
        Frame(kStep);
    }
    EXPECT_EQ(label->text(), "");
}

}  // namespace
