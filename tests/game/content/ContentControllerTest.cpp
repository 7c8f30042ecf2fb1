/*
 * Checks what ContentController makes of a tab-separated text resource: entries in the default
 * data store, completion flags in the settings, and errors on the console. The fixture registers
 * the text, adds the component and steps the engine by hand, so a test can look at the state
 * before and after the first frame. Two parameterised suites repeat these steps over broken
 * content and over player languages, and the last test covers the language codes on their own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "ContentTestSupport.h"
#include "engine/core/GameObject.h"
#include "game/content/ContentController.h"
#include "game/content/LBDataPaths.h"
#include "game/model/SystemLanguageInfo.h"

namespace {

using ContentTesting::Texts;
using engine::LogLevel;
using engine::SystemLanguage;
using TessaroContent::ContentController;
using LoadingState = TessaroContent::ContentController::LoadingState;
using ::testing::HasSubstr;

const std::string kLevels =
    "#levels\n"
    "id\tnumber\tfilename\n"
    "int\tint\tstring\n"
    "1\t1\tlevel_001\n"
    "2\t2\tlevel_002\n"
    "3\t3\tlevel_003\n";

// A test name made of the case's words.
std::string CaseName(std::string_view what) {
    // A run of other characters becomes one underscore and a leading run is dropped, while a
    // trailing one stays: "Chinese (Simplified)" gives Chinese_Simplified_. GoogleTest needs these
    // names unique within a suite, so two cases must not differ in punctuation alone.
    std::string name;
    for (const char c : what) {
        // A plain char may be negative for a non-ASCII byte, and isalnum is undefined for such
        // values; the cast rules that out.
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += c;
        } else if (!name.empty() && name.back() != '_') {
            name += '_';
        }
    }
    return name;
}

class ContentControllerTest : public ContentTesting::ContentTest {
protected:
    // The controller as the kept object holds it: its creation work runs at once.
    ContentController* Create(const std::string& content) {
        // The text has to be registered first, because the component looks for it while it is
        // being created.
        resources->AddText("content", content);
        return engine::GameObject::Create("content")->AddComponent<ContentController>();
    }
    void Frame() {
        clock->Advance(0.1);
        engine::Engine::Instance().Frame();
    }
    LoadingState Loading() const { return store.Get<LoadingState>(LBDataPaths::LOADING); }
    std::string Text(const std::string& path) const { return store.Get<std::string>(path); }

    Skein::DataStore& store = Skein::DataStore::Instance();
};

// Creation and completion are two steps: the rows are readable as soon as Create returns, but the
// state stays LOADING until a frame has run. The state is read both as the enum and as its name,
// so the store must convert between them.
TEST_F(ContentControllerTest, CreationStoresTheContentAndTheFirstFrameCompletesIt) {
    ContentController* controller = Create(kLevels);
    EXPECT_TRUE(ContentController::Instance == controller);
    EXPECT_EQ(Loading(), LoadingState::LOADING);
    EXPECT_EQ(Text("content.levels.2.filename"), "level_002");
    EXPECT_EQ(Text(LBDataPaths::LOADING), "LOADING");
    Frame();
    EXPECT_EQ(Loading(), LoadingState::COMPLETE);
    EXPECT_EQ(Text(LBDataPaths::LOCALIZATION), "en");
    EXPECT_TRUE(console->Lines().empty());
}

TEST_F(ContentControllerTest, EveryLevelGetsAPersistedCompletionFlag) {
    // Saved before Create, so that registering the flag finds an earlier value under SETTING_ plus
    // the data path.
    settings->SetString("SETTING_level.2.completed", "True");
    Create(kLevels);
    Texts registered;
    for (const auto& mirror : StoredVariable::storedVariables()) {
        // The default stays False for level 2 although its saved value is True; default and
        // current value are separate.
        registered.push_back(mirror->dataPath + "=" + mirror->defaultValue);
    }
    EXPECT_EQ(registered, Texts({"level.1.completed=False", "level.2.completed=False",
                                 "level.3.completed=False"}));
    EXPECT_FALSE(store.Get<bool>("level.1.completed"));
    EXPECT_EQ(Text("level.1.completed"), "False");
    EXPECT_TRUE(store.Get<bool>("level.2.completed"));
    // Registering a flag must not write its default to the settings. The key appears once the
    // store value is set, as level 3 shows.
    EXPECT_EQ(settings->GetString("SETTING_level.1.completed", "<absent>"), "<absent>");

    store.Set("level.3.completed", true);
    EXPECT_EQ(settings->GetString("SETTING_level.3.completed", "<absent>"), "True");
}

struct BrokenContent {
    const char* what;
    std::string content;  // empty: no content resource at all
    std::string said;
};

class BrokenContentTest : public ContentControllerTest,
                          public ::testing::WithParamInterface<BrokenContent> {};

// The first two cases begin with the valid levels sheet, yet no completion flag may be registered:
// a failure in a later sheet stops that step for the levels too.
TEST_P(BrokenContentTest, IsLoggedOnceAndLeavesLoadingOpen) {
    const BrokenContent& c = GetParam();
    if (c.content.empty()) {
        engine::GameObject::Create("content")->AddComponent<ContentController>();
    } else {
        Create(c.content);
    }
    Frame();
    EXPECT_EQ(Loading(), LoadingState::LOADING);
    EXPECT_EQ(Text(LBDataPaths::LOCALIZATION), "en") << "the game goes on";
    EXPECT_TRUE(StoredVariable::storedVariables().empty());
    const Texts errors = Logged(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr(c.said));
}

INSTANTIATE_TEST_SUITE_P(
    Content, BrokenContentTest,
    ::testing::Values(BrokenContent{"a parse error",
                                    kLevels +
                                        "#strings\nid\ten\nstring\tstring\nhi\tHello\nhi\tHi\n",
                                    "content sheet \"strings\", line 11"},
                      BrokenContent{"an unreadable type word",
                                    kLevels + "#themes\nid\tname\nstring\t]@[\nt1\tx\n",
                                    "content sheet \"themes\", column \"name\""},
                      BrokenContent{"no content resource", "", "\"content\""}),
    [](const auto& testCase) { return CaseName(testCase.param.what); });

struct LanguageCase {
    const char* what;
    SystemLanguage language;
    std::string strings;
    std::string chosen;
    std::string menuText;
};

class LanguageTest : public ContentControllerTest,
                     public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageTest, IsThePlayersWhenItHasTextElseEnglish) {
    const LanguageCase& c = GetParam();
    application->language = c.language;
    ContentTesting::ListenerScope scope;
    Texts shown;
    store.AddListener("LocalStrings.menu",
                      Skein::Callback<std::string>::Wrap(
                          [&shown](std::string text) { shown.push_back(std::move(text)); }, &scope),
                      true);
    Create(c.strings);
    Frame();
    EXPECT_EQ(Text(LBDataPaths::LOCALIZATION), c.chosen);
    EXPECT_EQ(Text("LocalStrings.menu"), c.menuText);
    // back() needs at least one delivered value, so the listener must have been called even where
    // the expected text is empty.
    EXPECT_EQ(shown.back(), c.menuText) << "a view bound before the links follows them";
    EXPECT_EQ(Loading(), LoadingState::COMPLETE);
}

const std::string kStringsHeader = "#strings\nid\ten\tes\tzh-cn\nstring\tstring\tstring\tstring\n";

// The language is chosen as a whole, not text by text. With one Spanish cell filled (Jugar), es
// wins and the empty menu cell shows as empty text instead of Menu; with none filled, English is
// taken. Unknown ends in English although the Spanish column has text, as the header has no column
// for its code.
INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageTest,
    ::testing::Values(LanguageCase{"Spanish with a text", SystemLanguage::Spanish,
                                   kStringsHeader + "menu\tMenu\t\t\nplay\tPlay\tJugar\t\n", "es",
                                   ""},
                      LanguageCase{"Spanish without any text", SystemLanguage::Spanish,
                                   kStringsHeader + "menu\tMenu\t\t\nplay\tPlay\t\t\n", "en",
                                   "Menu"},
                      LanguageCase{"Spanish without its column", SystemLanguage::Spanish,
                                   "#strings\nid\ten\nstring\tstring\nmenu\tMenu\n", "en", "Menu"},
                      LanguageCase{"Unknown", SystemLanguage::Unknown,
                                   kStringsHeader + "menu\tMenu\tMen\xC3\xBA\t\n", "en", "Menu"},
                      LanguageCase{"Chinese (Simplified)", SystemLanguage::ChineseSimplified,
                                   kStringsHeader + "menu\tMenu\t\t\xE8\x8F\x9C\xE5\x8D\x95\n",
                                   "zh-cn", "\xE8\x8F\x9C\xE5\x8D\x95"},
                      LanguageCase{"no strings sheet", SystemLanguage::German, kLevels, "en", ""}),
    [](const auto& testCase) { return CaseName(testCase.param.what); });

TEST_F(ContentControllerTest, LanguageCodesAreDistinctAndNameTheStringColumns) {
    std::set<std::string> codes;
    for (const auto& [name, language] : Skein::EnumInfo<SystemLanguage>::kMembers) {
        const std::string code = ContentController::GetLanguageCode(language);
        EXPECT_FALSE(code.empty()) << name;
        EXPECT_TRUE(codes.insert(code).second) << name << " repeats " << code;
    }
    EXPECT_EQ(ContentController::GetLanguageCode(SystemLanguage::ChineseTraditional), "zh-tw");
    EXPECT_EQ(ContentController::GetLanguageCode(SystemLanguage::SerboCroatian), "sh");
    EXPECT_EQ(ContentController::GetLanguageCode(SystemLanguage::Hebrew), "he");
    EXPECT_EQ(ContentController::GetLanguageCode(SystemLanguage::Unknown), "unknown");
    // Unknown has a code of its own, whereas this cast value gets en.
    EXPECT_EQ(ContentController::GetLanguageCode(static_cast<SystemLanguage>(999)), "en");
}

}  // namespace
