// Reads arbitrary bytes as the content text and stores what parses in a fresh store: the
// only failures allowed are the parser's and the store's own errors; nothing may crash,
// leak, hang or leave the store's batch open.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "QuietConsole.h"
#include "QuietLogger.h"
#include "engine/services/Services.h"
#include "game/content/ContentLoader.h"
#include "game/content/ContentParser.h"
#include "skeinworks/client/data/DataStore.h"
#include "skeinworks/client/data/ListenerTarget.h"
#include "skeinworks/client/data/Platform.h"

namespace {

// The parser gives every column one cell per data row and every row an id when there is an
// id column.
void CheckShape(const TessaroContent::Sheet& sheet) {
    std::size_t rows = 0;
    bool first = true;
    for (const auto& [name, column] : sheet.Columns) {
        if (!first && column.Contents.size() != rows) {
            std::abort();
        }
        rows = column.Contents.size();
        first = false;
    }
    if (rows == 0 || (sheet.Ids && sheet.Ids->size() != rows)) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Services::SetConsole(std::make_shared<QuietConsole>());
        Skein::Platform::Instance().logger = std::make_shared<QuietLogger>();
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Skein::DataStore store("fuzz");
    try {
        const TessaroContent::SheetMap sheets = TessaroContent::ContentParser::ParseFull(text);
        for (const auto& [name, sheet] : sheets) {
            CheckShape(sheet);
        }
        TessaroContent::ContentLoader::ExpandInDataStore(store, sheets,
                                                         TessaroContent::ContentLoader::DataPath);
        for (const auto& [name, sheet] : sheets) {
            const std::string path =
                std::string(TessaroContent::ContentLoader::DataPath) + "." + name;
            for (const std::string& id : store.GetElementIds(path)) {
                (void)store.Get<std::string>(path + "." + id);
                (void)store.GetElementIds(path + "." + id);
            }
        }
    } catch (const TessaroContent::ContentParseError&) {
        // Content that cannot be read: expected for most inputs.
    } catch (const Skein::DataStoreError&) {
        // Refused by the store: expected for some inputs.
    }
    if (Skein::ListenerTarget::PauseDepth() != 0) {
        std::abort();
    }
    return 0;
}
