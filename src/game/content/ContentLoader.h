#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ContentParser.h"
#include "Sheet.h"
#include "TypeInfo.h"
#include "skeinworks/client/data/DataStore.h"

namespace TessaroContent {

// Stores parsed content sheets in a data store, one path per cell below
// <root>.<sheet>.<rowId>, with the list of a sheet's row ids at <root>.<sheet>.
//
// A data sheet stores every cell at <root>.<sheet>.<rowId>.<column>; a config sheet stores
// one value per row at <root>.<sheet>.<rowId>, typed by the row's own type cell. A cell is
// stored by its type word: plain text, a list of texts, a link to a row of another sheet, or
// a list of such links.
//
// Sheets that cannot be stored (no "id" column, a config sheet without its type or value
// column) are left out with a logged error, as are links that would make a cycle; the rest
// of the content is stored. A type word that cannot be read ends the expansion with a
// ContentParseError naming the sheet and the column or row.
class ContentLoader {
public:
    static constexpr const char* DataPath = "content";
    static constexpr const char* PointerDecoration = "@";
    static constexpr const char* ArrayStartIndicator = "[";
    static constexpr const char* ArrayEndIndicator = "]";

    // The sheets the game knows by name.
    class ContentSchema {
    public:
        static constexpr const char* IMAGES_SHEET = "images";
        static constexpr const char* STRING_SHEET = "strings";
        static constexpr const char* LANGUAGES_SHEET = "languages";
        static constexpr const char* LEVELS_SHEET = "levels";
        static constexpr const char* COLORS_SHEET = "colors";
        static constexpr const char* ACHIEVEMENTS_SHEET = "achievements";
        static constexpr const char* CONFIGS_SHEET = "configs";
        static constexpr const char* NUF_STEPS = "nuf_steps";
    };

    static constexpr const char* kErrorLoadingSheet = "Error loading sheet ";
    static constexpr const char* kMissingIdColumn = ": Missing id column";
    static constexpr const char* kMissingTypeColumn = ": Missing type column";
    static constexpr const char* kMissingConfigColumn = ": Missing config column";

    // Reads a column type word: an optional leading "@" makes a pointer, a part "[" text "]"
    // makes an array split at that text, and what is left before the "[" is the pointer's
    // target sheet. A "]" before the first "[" is a ContentParseError.
    static TypeInfo GetTypeInfo(std::string_view type);

    // Stores every sheet in text order inside one batch: each listener of a changed path is
    // called once, when the whole content is stored (also when an error ends the expansion;
    // what was stored before the error stays).
    static void ExpandInDataStore(Skein::DataStore& datastore, const SheetMap& sheets,
                                  std::string_view root);
    static void LoadSheet(Skein::DataStore& datastore, std::string_view root,
                          std::string_view sheetId, const Sheet& sheet);
    // False, with a logged error and nothing stored, when the sheet has no column typed
    // "type" or none typed "config" (with several, the last of each counts).
    static bool LoadConfigSheet(Skein::DataStore& datastore, std::string_view root,
                                std::string_view sheetId, const Sheet& sheet);
    static void LoadDataSheet(Skein::DataStore& datastore, std::string_view root,
                              std::string_view sheetId, const Sheet& sheet);
    // Stores one cell at <root>.<sheetId>.<elementId>. A pointer links that path to
    // <root>.<target>.<cell> (the cell untrimmed); an empty pointer cell points at no row and
    // stores nothing. A pointer array links <path>.<i> to <root>.<target>.<item i trimmed>
    // for every item that is not blank and stores the positions "0" to "m-1" at the path.
    static void SetValueInDataStore(Skein::DataStore& datastore, const TypeInfo& typeInfo,
                                    std::string_view root, std::string_view sheetId,
                                    std::string_view elementId, std::string_view value);
    // The cell split at every occurrence of the delimiter (empty items kept, nothing
    // trimmed); none for a column that is no array.
    static std::optional<std::vector<std::string>> AsArray(const TypeInfo& typeInfo,
                                                           std::string_view value);
};

}  // namespace TessaroContent
