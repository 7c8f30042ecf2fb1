/*
 * Carries the content text from a resource into the data store, then points the localized strings
 * at one language. Awake parses and expands the sheets and registers a flag for each level row;
 * Start picks the language and then reports completion. The two share their results through store
 * paths, and contentStored_ tells Start whether the first half succeeded. The order matters,
 * because both the flags and the language choice work from row ids that the expansion stores.
 */
#include "ContentController.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "ContentLoader.h"
#include "ContentParser.h"
#include "LBDataPaths.h"
#include "engine/services/Services.h"
#include "game/model/ConfigDataPaths.h"
#include "game/model/LevelDataPaths.h"
#include "game/model/StoredVariable.h"
#include "skeinworks/client/data/ListenerBatch.h"

namespace TessaroContent {
namespace {

// This root has to match ContentLoader::DataPath, which InitializeContent expands into, or lookups
// here would miss the stored sheets.
std::string ContentPath(std::string_view sheet) {
    return std::string(LBDataPaths::CONTENT) + Skein::DataStore::kSeparator + std::string(sheet);
}

std::string StringText(const std::string& stringId, const std::string& lang) {
    return ContentPath(ContentLoader::ContentSchema::STRING_SHEET) + Skein::DataStore::kSeparator +
           stringId + Skein::DataStore::kSeparator + lang;
}

// The language codes of the content's string columns.
constexpr std::array<std::pair<engine::SystemLanguage, std::string_view>, 44> kLanguageCodes = {{
    {engine::SystemLanguage::Afrikaans, "af"},
    {engine::SystemLanguage::Arabic, "ar"},
    {engine::SystemLanguage::Basque, "eu"},
    {engine::SystemLanguage::Belarusian, "be"},
    {engine::SystemLanguage::Bulgarian, "bg"},
    {engine::SystemLanguage::Catalan, "ca"},
    {engine::SystemLanguage::Chinese, "zh"},
    {engine::SystemLanguage::Czech, "cs"},
    {engine::SystemLanguage::Danish, "da"},
    {engine::SystemLanguage::Dutch, "nl"},
    {engine::SystemLanguage::English, "en"},
    {engine::SystemLanguage::Estonian, "et"},
    {engine::SystemLanguage::Faroese, "fo"},
    {engine::SystemLanguage::Finnish, "fi"},
    {engine::SystemLanguage::French, "fr"},
    {engine::SystemLanguage::German, "de"},
    {engine::SystemLanguage::Greek, "el"},
    {engine::SystemLanguage::Hebrew, "he"},
    {engine::SystemLanguage::Hungarian, "hu"},
    {engine::SystemLanguage::Icelandic, "is"},
    {engine::SystemLanguage::Indonesian, "id"},
    {engine::SystemLanguage::Italian, "it"},
    {engine::SystemLanguage::Japanese, "ja"},
    {engine::SystemLanguage::Korean, "ko"},
    {engine::SystemLanguage::Latvian, "lv"},
    {engine::SystemLanguage::Lithuanian, "lt"},
    {engine::SystemLanguage::Norwegian, "no"},
    {engine::SystemLanguage::Polish, "pl"},
    {engine::SystemLanguage::Portuguese, "pt"},
    {engine::SystemLanguage::Romanian, "ro"},
    {engine::SystemLanguage::Russian, "ru"},
    {engine::SystemLanguage::SerboCroatian, "sh"},
    {engine::SystemLanguage::Slovak, "sk"},
    {engine::SystemLanguage::Slovenian, "sl"},
    {engine::SystemLanguage::Spanish, "es"},
    {engine::SystemLanguage::Swedish, "sv"},
    {engine::SystemLanguage::Thai, "th"},
    {engine::SystemLanguage::Turkish, "tr"},
    {engine::SystemLanguage::Ukrainian, "uk"},
    {engine::SystemLanguage::Vietnamese, "vi"},
    {engine::SystemLanguage::ChineseSimplified, "zh-cn"},
    {engine::SystemLanguage::ChineseTraditional, "zh-tw"},
    {engine::SystemLanguage::Hindi, "hi"},
    {engine::SystemLanguage::Unknown, "unknown"},
}};

}  // namespace

void ContentController::Awake() {
    Instance = this;
    auto& store = Skein::DataStore::Instance();
    store.Set(LBDataPaths::LOADING, LoadingState::LOADING);
    contentStored_ = InitializeContent(store);
    if (contentStored_) {
        LoadLevelCompletition();
    }
}

void ContentController::Start() {
    // Not tied to contentStored_: an expansion that failed midway may already have stored the
    // strings sheet, and its texts are then still linked.
    SetLanguage(GetLanguageCode(engine::Services::Application().GetSystemLanguage()));
    if (contentStored_) {
        // Set after SetLanguage, so that a reader who sees COMPLETE finds the string links already
        // made.
        Skein::DataStore::Instance().Set(LBDataPaths::LOADING, LoadingState::COMPLETE);
    }
}

bool ContentController::InitializeContent(Skein::DataStore& datastore) {
    auto& console = engine::Services::Console();
    const auto text = engine::Services::Resources().LoadText(kContentResource);
    if (!text) {
        console.Error(text.Error());
        return false;
    }
    try {
        // Parsing finishes before anything is stored, so a parse error leaves no content paths
        // behind, while an error during the expansion keeps what was stored up to then.
        const SheetMap sheets = ContentParser::ParseFull(text.Value());
        ContentLoader::ExpandInDataStore(datastore, sheets, ContentLoader::DataPath);
        return true;
    } catch (const ContentParseError& error) {
        // Both the parser and the expansion can end here, the latter on a type word it cannot
        // read.
        console.Error(error.what());
    } catch (const Skein::DataStoreError& error) {
        // The store's message names the path, and so the sheet and the row.
        console.Error(error.what());
    }
    return false;
}

void ContentController::LoadLevelCompletition() {
    const auto levelIds = Skein::DataStore::Instance().GetElementIds(
        ContentPath(ContentLoader::ContentSchema::LEVELS_SHEET));
    for (const std::string& id : levelIds) {
        StoredVariable::Register(LevelDataPaths::LevelCompleted(id), kCompletedDefault);
    }
}

void ContentController::SetLanguage(const std::string& lang) {
    auto& store = Skein::DataStore::Instance();
    const std::vector<std::string> stringIds =
        store.GetElementIds(ContentPath(ContentLoader::ContentSchema::STRING_SHEET));
    std::string chosen = kFallbackLanguage;
    for (const std::string& id : stringIds) {
        // One text is enough to choose the language for all strings. If only the row "title" has a
        // German text, "de" is chosen and the other rows are linked to their empty German cells,
        // not to the English ones.
        if (!store.Get<std::string>(StringText(id, lang)).empty()) {
            chosen = lang;
            break;
        }
    }
    store.Set(LBDataPaths::LOCALIZATION, chosen);

    // Holds listeners back until all links are made, so that they do not run on a mix of two
    // languages.
    const Skein::ListenerBatch batch;
    for (const std::string& id : stringIds) {
        store.Link(StringText(id, chosen),
                   std::string(ConfigDataPaths::LOCAL_STRINGS) + Skein::DataStore::kSeparator + id);
    }
}

// Searches the table from the top. Unknown has its own entry and gives "unknown", which
// SetLanguage replaces with "en" unless a column of that name holds a text.
std::string ContentController::GetLanguageCode(engine::SystemLanguage language) {
    for (const auto& [known, code] : kLanguageCodes) {
        if (known == language) {
            return std::string(code);
        }
    }
    return kFallbackLanguage;
}

}  // namespace TessaroContent
