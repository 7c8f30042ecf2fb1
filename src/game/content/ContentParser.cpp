/*
 * Cuts one text holding many tab-separated sheets into a map of sheets. ParseFull finds the header
 * lines and gives ParseSheet the text between one header and the next; ParseSheet turns its rows
 * into columns and builds the index of row ids. Line numbers travel with headers and lines, so
 * errors give the place in the whole text. A short row is filled up with a warning, while the
 * other faults checked here end the parse, so that the caller gets the full map or none.
 */
#include "ContentParser.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "CellText.h"
#include "engine/services/Services.h"

namespace TessaroContent {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kDelimiter(&ContentParser::DELIMITER, 1);

struct Header {
    std::size_t start;  // the '#'
    std::size_t end;    // the line feed ending the line, or the end of the text
    int lineNumber;
    std::string name;
};

// Every line start (the text's start and the place after each line feed) where a '#' begins
// a line without a tab.
std::vector<Header> FindHeaders(std::string_view text) {
    std::vector<Header> headers;
    int lineNumber = 1;
    for (std::size_t start = 0; start < text.size(); ++lineNumber) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = text.substr(start, end - start);
        // The tab test keeps a data row whose first cell starts with '#' from being taken for a
        // header. A sheet with one column has no tabs, so such a cell begins a new sheet there.
        if (line.starts_with('#') &&
            line.find(ContentParser::DELIMITER) == std::string_view::npos) {
            // Trimming also removes the carriage return that a CRLF line ending leaves in the
            // line.
            headers.push_back(
                {start, end, lineNumber, std::string(CellText::Trim(line.substr(1)))});
        }
        start = end + 1;
    }
    return headers;
}

// The text is a view into the body, so a Line must not outlive it.
struct Line {
    std::string_view text;
    int number;
};

// The body cut at every line feed and carriage return, empty pieces dropped.
std::vector<Line> NonEmptyLines(std::string_view body, int firstLineNumber) {
    std::vector<Line> lines;
    int number = firstLineNumber;
    std::size_t start = 0;
    // Goes one past the last character so that a last line without a line feed is kept too.
    for (std::size_t i = 0; i <= body.size(); ++i) {
        const bool end = i == body.size();
        if (!end && body[i] != '\n' && body[i] != '\r') {
            continue;
        }
        if (i > start) {
            lines.push_back({body.substr(start, i - start), number});
        }
        // Only the line feed counts, so a CRLF pair raises the number once.
        if (!end && body[i] == '\n') {
            ++number;
        }
        start = i + 1;
    }
    return lines;
}

}  // namespace

SheetMap ContentParser::ParseFull(std::string_view concatonatedTSVs) {
    std::string_view text = concatonatedTSVs;
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    const std::vector<Header> headers = FindHeaders(text);
    SheetMap sheets;
    // Text ahead of the first header belongs to no sheet and is not read; without headers the map
    // stays empty.
    for (std::size_t k = 0; k < headers.size(); ++k) {
        const Header& header = headers[k];
        const std::size_t bodyEnd = k + 1 < headers.size() ? headers[k + 1].start : text.size();
        Sheet sheet = ParseSheet(text.substr(header.end, bodyEnd - header.end), header.name,
                                 header.lineNumber);
        if (!sheets.Insert(header.name, std::move(sheet))) {
            throw ContentParseError(header.name, header.lineNumber,
                                    "a second sheet of the same name");
        }
    }
    return sheets;
}

Sheet ContentParser::ParseSheet(std::string_view sheetContents, std::string_view sheetName,
                                int firstLineNumber) {
    const std::vector<Line> lines = NonEmptyLines(sheetContents, firstLineNumber);
    if (lines.size() < 2) {
        throw ContentParseError(sheetName, lines.empty() ? firstLineNumber : lines[0].number,
                                "a sheet needs a line of column names and a line of column types");
    }
    const std::vector<std::string> names = CellText::Split(lines[0].text, kDelimiter);
    const std::vector<std::string> types = CellText::Split(lines[1].text, kDelimiter);
    // Surplus types are accepted and not used, since the loops below run over the names.
    if (types.size() < names.size()) {
        throw ContentParseError(sheetName, lines[1].number,
                                std::to_string(types.size()) + " column types for " +
                                    std::to_string(names.size()) + " column names");
    }
    if (lines.size() == 2) {
        throw ContentParseError(sheetName, lines[1].number, "the sheet has no data rows");
    }
    // Before any cell is built: a header of many equal names would otherwise cost the cells
    // of every row before it is refused.
    std::unordered_set<std::string_view> seen;
    // The set holds views into names, which therefore has to stay unchanged while the set is in
    // use.
    for (const std::string& name : names) {
        if (!seen.insert(name).second) {
            throw ContentParseError(sheetName, lines[0].number,
                                    "a second column named " + ContentParseError::Quoted(name));
        }
    }

    std::vector<std::vector<std::string>> cells(names.size());
    // Data row k comes from lines[k + 2], which the duplicate id error below relies on. A line of
    // tabs alone is not empty and becomes a row of empty cells.
    for (std::size_t row = 2; row < lines.size(); ++row) {
        std::vector<std::string> rowCells = CellText::Split(lines[row].text, kDelimiter);
        const std::string counts = std::to_string(rowCells.size()) + " cells for " +
                                   std::to_string(names.size()) + " columns";
        if (rowCells.size() > names.size()) {
            throw ContentParseError(sheetName, lines[row].number, counts);
        }
        if (rowCells.size() < names.size()) {
            // Hand-edited text often loses trailing tabs; shifting the later rows of the short
            // columns up would put every following value in the wrong row.
            engine::Services::Console().Warning(
                ContentParseError(sheetName, lines[row].number,
                                  counts + "; the missing cells are empty")
                    .what());
            rowCells.resize(names.size());
        }
        for (std::size_t j = 0; j < names.size(); ++j) {
            cells[j].push_back(std::move(rowCells[j]));
        }
    }

    Sheet sheet;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        sheet.Columns.Insert(name, Column{types[i], std::move(cells[i])});
        // The cells were moved into the sheet, so they are read back from there and no longer from
        // cells[i].
        const Column& column = *sheet.Columns.Find(name);
        if (name == Sheet::ID_COLUMN_NAME) {
            // Ids stays unset without an id column, and ContentLoader then skips the sheet.
            sheet.Ids.emplace();
            for (std::size_t k = 0; k < column.Contents.size(); ++k) {
                if (!sheet.Ids->Insert(column.Contents[k], static_cast<std::int32_t>(k))) {
                    throw ContentParseError(sheetName, lines[k + 2].number,
                                            "a second row with the id " +
                                                ContentParseError::Quoted(column.Contents[k]));
                }
            }
        }
        // One column of this type makes the whole sheet a config sheet; whether a value column
        // exists is checked only on loading.
        if (column.Type == Sheet::CONFIG_TYPE_COLUMN_TYPE) {
            sheet.IsConfigs = true;
        }
    }
    return sheet;
}

}  // namespace TessaroContent
