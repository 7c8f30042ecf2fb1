/*
 * Turns parsed sheets into paths and values of a data store. ExpandInDataStore hands each sheet to
 * LoadSheet, which picks the config or the data layout; both read type words through TypeInfoAt
 * and end in SetValueInDataStore, where a cell becomes a text, a list or links. No state is kept
 * between calls, so each step is passed what it needs. A sheet or link that cannot be stored is
 * logged and skipped, while an unreadable type word is thrown to the caller.
 */
#include "ContentLoader.h"

#include <cassert>

#include "CellText.h"
#include "engine/services/Services.h"
#include "skeinworks/client/data/ListenerBatch.h"

namespace TessaroContent {
namespace {

// The parts may hold separators themselves: LoadDataSheet passes a joined row id and column name
// on as one element id.
std::string Join(std::string_view first, std::string_view second) {
    std::string path;
    path.reserve(first.size() + 1 + second.size());
    path += first;
    path += Skein::DataStore::kSeparator;
    path += second;
    return path;
}

std::string Join(std::string_view first, std::string_view second, std::string_view third) {
    return Join(Join(first, second), third);
}

void LogSheetError(std::string_view sheetId, std::string_view problem) {
    std::string message = ContentLoader::kErrorLoadingSheet;
    message += sheetId;
    message += problem;
    engine::Services::Console().Error(message);
}

// The type word read, its error placed at `place` of the sheet ("column "x"", "row "y"").
TypeInfo TypeInfoAt(std::string_view type, std::string_view sheetId, const std::string& place) {
    // GetTypeInfo sees only the word, so the place is added here and the error thrown anew.
    try {
        return ContentLoader::GetTypeInfo(type);
    } catch (const ContentParseError& error) {
        throw ContentParseError(ContentParseError::Where(sheetId) + ", " + place + ": " +
                                error.what());
    }
}

// A link that would make a cycle is left out with a logged error: the cell reads as empty
// and the rest of the content is stored.
void LinkCell(Skein::DataStore& datastore, const std::string& source, const std::string& alias,
              std::string_view sheetId, std::string_view elementId) {
    // Only a cycle is handled here; other errors of the store pass on to the caller.
    try {
        datastore.Link(source, alias);
    } catch (const Skein::LinkCycleError& error) {
        LogSheetError(sheetId, ", cell " + std::string(elementId) + ": " + error.what());
    }
}

}  // namespace

// Peels the word from the left. "@images[,]" loses its "@", then has "[" at 6 and "]" at 8, which
// gives the delimiter "," and the target "images".
TypeInfo ContentLoader::GetTypeInfo(std::string_view type) {
    TypeInfo info;
    std::string_view rest = type;
    if (rest.starts_with(PointerDecoration)) {
        info.IsPointer = true;
        rest.remove_prefix(std::string_view(PointerDecoration).size());
    }
    const std::size_t start = rest.find(ArrayStartIndicator);
    const std::size_t end = rest.find(ArrayEndIndicator);
    // A single bracket makes no array: "a[b" stays whole as the target. Text behind the "]" is
    // dropped.
    if (start != std::string_view::npos && end != std::string_view::npos) {
        if (end < start) {
            throw ContentParseError("the type word " + ContentParseError::Quoted(type) + " has " +
                                    ContentParseError::Quoted(ArrayEndIndicator) + " before " +
                                    ContentParseError::Quoted(ArrayStartIndicator));
        }
        info.IsArray = true;
        info.Delimiter = rest.substr(start + 1, end - start - 1);
        rest = rest.substr(0, start);
    }
    // Also filled for plain types, but SetValueInDataStore reads it only for pointers.
    info.PointerTarget = rest;
    return info;
}

void ContentLoader::ExpandInDataStore(Skein::DataStore& datastore, const SheetMap& sheets,
                                      std::string_view root) {
    const Skein::ListenerBatch batch;
    for (const auto& [sheetId, sheet] : sheets) {
        LoadSheet(datastore, root, sheetId, sheet);
    }
}

void ContentLoader::LoadSheet(Skein::DataStore& datastore, std::string_view root,
                              std::string_view sheetId, const Sheet& sheet) {
    if (!sheet.Ids) {
        LogSheetError(sheetId, kMissingIdColumn);
        return;
    }
    if (sheet.IsConfigs) {
        if (!LoadConfigSheet(datastore, root, sheetId, sheet)) {
            return;
        }
    } else {
        LoadDataSheet(datastore, root, sheetId, sheet);
    }
    // Comes after the cells and is not reached by a refused sheet, so a listed row id belongs to a
    // sheet that was loaded.
    datastore.Set(Join(root, sheetId), sheet.Ids->Keys());
}

bool ContentLoader::LoadConfigSheet(Skein::DataStore& datastore, std::string_view root,
                                    std::string_view sheetId, const Sheet& sheet) {
    const Column* typeColumn = nullptr;
    const Column* valueColumn = nullptr;
    for (const auto& [name, column] : sheet.Columns) {
        if (column.Type == Sheet::CONFIG_TYPE_COLUMN_TYPE) {
            typeColumn = &column;
        }
        if (column.Type == Sheet::CONFIG_VALUE_COLUMN_TYPE) {
            valueColumn = &column;
        }
    }
    if (!typeColumn || !valueColumn) {
        // When both columns are missing, the type column is the one reported.
        LogSheetError(sheetId, typeColumn ? kMissingConfigColumn : kMissingTypeColumn);
        return false;
    }
    assert(sheet.Ids && "ContentLoader::LoadConfigSheet: a sheet without row ids");
    // The mapped number is the row's index into the Contents of every column.
    for (const auto& [rowId, row] : *sheet.Ids) {
        assert(static_cast<std::size_t>(row) < typeColumn->Contents.size() &&
               static_cast<std::size_t>(row) < valueColumn->Contents.size() &&
               "ContentLoader::LoadConfigSheet: a column without a cell for every row");
        // Read row by row, unlike in a data sheet, so the rows before an unreadable type word are
        // already stored when the error is thrown.
        const TypeInfo typeInfo = TypeInfoAt(typeColumn->Contents[row], sheetId,
                                             "row " + ContentParseError::Quoted(rowId));
        SetValueInDataStore(datastore, typeInfo, root, sheetId, rowId, valueColumn->Contents[row]);
    }
    return true;
}

void ContentLoader::LoadDataSheet(Skein::DataStore& datastore, std::string_view root,
                                  std::string_view sheetId, const Sheet& sheet) {
    assert(sheet.Ids && "ContentLoader::LoadDataSheet: a sheet without row ids");
    // All type words are read before the first cell is stored, so an unreadable one leaves no cell
    // of this sheet behind. They are kept in the order of sheet.Columns.
    std::vector<TypeInfo> typeInfos;
    typeInfos.reserve(sheet.Columns.size());
    for (const auto& [name, column] : sheet.Columns) {
        assert(column.Contents.size() == sheet.Ids->size() &&
               "ContentLoader::LoadDataSheet: a column without a cell for every row");
        typeInfos.push_back(
            TypeInfoAt(column.Type, sheetId, "column " + ContentParseError::Quoted(name)));
    }
    for (const auto& [rowId, row] : *sheet.Ids) {
        // Counts along with the columns, which works because both loops walk the same unchanged
        // container.
        std::size_t c = 0;
        for (const auto& [name, column] : sheet.Columns) {
            SetValueInDataStore(datastore, typeInfos[c++], root, sheetId, Join(rowId, name),
                                column.Contents[row]);
        }
    }
}

void ContentLoader::SetValueInDataStore(Skein::DataStore& datastore, const TypeInfo& typeInfo,
                                        std::string_view root, std::string_view sheetId,
                                        std::string_view elementId, std::string_view value) {
    const std::string path = Join(root, sheetId, elementId);
    if (!typeInfo.IsPointer) {
        // An empty cell of an array column is stored as a list with one empty text, not as an
        // empty list.
        if (auto items = AsArray(typeInfo, value)) {
            datastore.Set(path, *items);
        } else {
            datastore.Set(path, std::string(value));
        }
        return;
    }
    const std::string target = Join(root, typeInfo.PointerTarget);
    const auto items = AsArray(typeInfo, value);
    if (!items) {
        if (!value.empty()) {
            // Sheets load in text order, so a link can be made before its target row is stored:
            // "achievements" comes ahead of "images".
            LinkCell(datastore, Join(target, value), path, sheetId, elementId);
        }
        return;
    }
    std::vector<std::string> positions;
    positions.reserve(items->size());
    for (std::size_t i = 0; i < items->size(); ++i) {
        // Blank items keep their position. "a,,b" split at "," lists 0, 1 and 2, but only 0 and 2
        // are linked.
        positions.push_back(std::to_string(i));
        const std::string_view item = (*items)[i];
        if (!CellText::IsBlank(item)) {
            LinkCell(datastore, Join(target, CellText::Trim(item)), Join(path, positions.back()),
                     sheetId, Join(elementId, positions.back()));
        }
    }
    // For an empty cell this is the single position "0" with no link below it.
    datastore.Set(path, positions);
}

std::optional<std::vector<std::string>> ContentLoader::AsArray(const TypeInfo& typeInfo,
                                                               std::string_view value) {
    if (!typeInfo.IsArray) {
        return std::nullopt;
    }
    return CellText::Split(value, typeInfo.Delimiter);
}

}  // namespace TessaroContent
