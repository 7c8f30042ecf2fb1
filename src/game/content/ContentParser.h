#pragma once

#include <string_view>

#include "ContentParseError.h"
#include "InsertionOrderedMap.h"
#include "Sheet.h"

namespace TessaroContent {

using SheetMap = InsertionOrderedMap<Sheet>;

// Reads the content text: a series of tab-separated sheets. A sheet starts at a header line,
// a line that starts with '#' and holds no tab; its name is the rest of the line, trimmed.
// The body that follows, up to the next header, has a line of column names, a line of
// column types and one line per data row; empty lines (LF, CR LF, blank lines) are dropped
// and cells are kept exactly as written. Text before the first header, and a UTF-8
// byte-order mark at the very start, are ignored.
//
// Failures are ContentParseError naming the sheet and the line (line numbers count line
// feeds, from 1): a repeated sheet name, column name or row id, fewer types than names, a
// data line with more cells than columns, a sheet without a types line or without data
// rows. A data line with fewer cells than columns gets empty cells for the missing ones and
// a warning on the console naming the sheet and the line.
class ContentParser {
public:
    static constexpr char DELIMITER = '\t';

    // The sheets of the whole content text, by name, in text order.
    static SheetMap ParseFull(std::string_view concatonatedTSVs);
    // One sheet's body. `sheetName` and `firstLineNumber` (the line the body starts on) only
    // place the sheet in errors and warnings.
    static Sheet ParseSheet(std::string_view sheetContents, std::string_view sheetName = {},
                            int firstLineNumber = 1);
};

}  // namespace TessaroContent
