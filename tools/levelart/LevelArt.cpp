/*
 * Turns the text form of a level picture into RGBA pixels. LevelArt's two entry points both end in
 * a SourceParser, which goes through the text once, line by line, moving from the search for the
 * legend to the legend and then to the rows. Legend lines fill a table indexed by symbol, and rows
 * are checked against that table before they are kept, so the final step only has to look colours
 * up. The first fault throws LevelArtError with the file and the current line, so no partial
 * picture is returned.
 */
#include "LevelArt.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/FileText.h"

#include "LevelArtError.h"

namespace levelart {
namespace {

constexpr std::string_view kColorsLine = "colors";
constexpr std::string_view kPictureLine = "picture";
constexpr char kCommentStart = '#';

// Moves forward only, one step at a time; the section decides how ParseLine reads a line.
enum class Section { BeforeColors, Colors, Picture };

// The line is kept so that a second definition of the symbol can point to the first.
struct LegendEntry {
    std::array<std::uint8_t, 4> rgba{};
    int line = 0;
};

// The range runs from '!' to '~', which leaves out the blank, control characters and bytes above
// ASCII.
bool IsSymbol(char c) {
    return c > ' ' && c <= '~';
}

// The symbol as the error messages show it: quoted when printable, else its byte value.
std::string Shown(char c) {
    if (c >= ' ' && c <= '~') {
        return std::string("'") + c + "'";
    }
    char text[16];
    // Without the cast a negative char would widen to an int with leading ones, and the byte C3
    // would print as FFFFFFC3.
    std::snprintf(text, sizeof text, "byte 0x%02X", static_cast<unsigned char>(c));
    return text;
}

// A line of blanks becomes empty and is then skipped. Leading blanks stay and count as content.
std::string_view TrimEnd(std::string_view line) {
    const std::size_t end = line.find_last_not_of(" \t\r");
    return end == std::string_view::npos ? std::string_view() : line.substr(0, end + 1);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// RRGGBB (alpha 255) or RRGGBBAA; none for anything else.
std::optional<std::array<std::uint8_t, 4>> ParseHex(std::string_view hex) {
    // An even length also guarantees that hex[i + 1] exists in the loop below.
    if (hex.size() != 6 && hex.size() != 8) {
        return std::nullopt;
    }
    std::array<std::uint8_t, 4> rgba = {0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexDigit(hex[i]);
        const int low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // "ff8000" gives 15 * 16 + 15 = 255, 8 * 16 + 0 = 128 and 0, while alpha keeps its preset
        // 255.
        rgba[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return rgba;
}

// Parses one source and is then used up: section, legend and rows are not reset between calls. It
// keeps only a view of the file name, so the name must outlive it.
class SourceParser {
public:
    explicit SourceParser(std::string_view fileName) : fileName_(fileName) {}

    engine::RgbaImage Parse(std::string_view text) {
        std::size_t start = 0;
        while (start < text.size()) {
            // For a last line without a newline, find returns npos and the minimum is the text's
            // end. A newline at the very end adds no extra line: "a\nb" and "a\nb\n" both have
            // two.
            const std::size_t end = std::min(text.find('\n', start), text.size());
            ++lineNumber_;
            ParseLine(TrimEnd(text.substr(start, end - start)));
            start = end + 1;
        }
        // Faults found at the end are reported at the last line.
        lineNumber_ = std::max(lineNumber_, 1);
        if (section_ == Section::BeforeColors) {
            Fail("the source has no line \"colors\" starting the legend");
        }
        if (section_ == Section::Colors) {
            Fail("the source has no line \"picture\" starting the picture");
        }
        if (rows_.empty()) {
            // The line that opened the picture is more useful to the reader than the last line of
            // the file.
            lineNumber_ = pictureLine_;
            Fail("the picture has no rows");
        }
        return Image();
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw LevelArtError(std::string(fileName_) + ":" + std::to_string(lineNumber_) + ": " +
                            what);
    }

    void ParseLine(std::string_view line) {
        // This comes before the section is looked at, so '#' cannot be defined as a symbol even
        // though IsSymbol accepts it: its legend line would be taken as a comment. The line
        // functions below can rely on a first character being there.
        if (line.empty() || line.front() == kCommentStart) {
            return;
        }
        switch (section_) {
            case Section::BeforeColors:
                if (line != kColorsLine) {
                    Fail(line == kPictureLine
                             ? "\"picture\" comes before the legend; write the line \"colors\" "
                               "and the colours first"
                             : "expected the line \"colors\", found \"" + std::string(line) + "\"");
                }
                section_ = Section::Colors;
                return;
            case Section::Colors:
                // Neither keyword can be mistaken for a colour, whose second character must be a
                // blank. After "picture" both words are read as ordinary rows.
                if (line == kColorsLine) {
                    Fail("a second line \"colors\"; a source has one legend");
                }
                if (line == kPictureLine) {
                    section_ = Section::Picture;
                    pictureLine_ = lineNumber_;
                    return;
                }
                ParseColor(line);
                return;
            case Section::Picture:
                ParseRow(line);
                return;
        }
    }

    void ParseColor(std::string_view line) {
        const char symbol = line.front();
        if (!IsSymbol(symbol)) {
            Fail(
                "a colour's symbol must be one printable ASCII character other than a blank, "
                "found " +
                Shown(symbol));
        }
        if (line.size() < 2 || line[1] != ' ') {
            Fail(
                "a colour line is a symbol, one blank and the colour as RRGGBB or RRGGBBAA, "
                "found \"" +
                std::string(line) + "\" (the rows come after a line \"picture\")");
        }
        const std::string_view hex = line.substr(2);
        const std::optional<std::array<std::uint8_t, 4>> rgba = ParseHex(hex);
        if (!rgba) {
            Fail("the colour \"" + std::string(hex) + "\" of " + Shown(symbol) +
                 " is not hexadecimal RRGGBB or RRGGBBAA");
        }
        // The cast keeps the index within 0 to 255 where char is signed. The entry is a reference,
        // so the assignment below fills the table itself.
        std::optional<LegendEntry>& entry = legend_[static_cast<unsigned char>(symbol)];
        if (entry) {
            Fail("the symbol " + Shown(symbol) + " is defined twice (first on line " +
                 std::to_string(entry->line) + ")");
        }
        entry = LegendEntry{*rgba, lineNumber_};
    }

    void ParseRow(std::string_view line) {
        // Unknown symbols are refused here, which is what lets Image read the legend entry without
        // testing it. The position in the message counts from 1.
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (!legend_[static_cast<unsigned char>(line[i])]) {
                Fail("unknown symbol " + Shown(line[i]) + " at character " + std::to_string(i + 1) +
                     " (not in the legend)");
            }
        }
        // The first row sets the width that later rows must match.
        if (rows_.empty()) {
            firstRowLine_ = lineNumber_;
        } else if (line.size() != rows_.front().size()) {
            Fail("the row is " + std::to_string(line.size()) +
                 " symbols wide, the first row (line " + std::to_string(firstRowLine_) + ") is " +
                 std::to_string(rows_.front().size()));
        }
        // Copies the row, since the line is only a view into the source text.
        rows_.emplace_back(line);
    }

    // Needs at least one row, which Parse has made sure of; rows are not empty either, as
    // ParseLine skips empty lines. Pixels are written row by row from the top, four bytes each, so
    // a picture 3 wide and 2 high takes 24 bytes.
    engine::RgbaImage Image() const {
        engine::RgbaImage image;
        image.width = static_cast<int>(rows_.front().size());
        image.height = static_cast<int>(rows_.size());
        image.bytes.reserve(rows_.size() * rows_.front().size() * 4);
        for (const std::string& row : rows_) {
            for (const char symbol : row) {
                const std::array<std::uint8_t, 4>& rgba =
                    legend_[static_cast<unsigned char>(symbol)]->rgba;
                image.bytes.insert(image.bytes.end(), rgba.begin(), rgba.end());
            }
        }
        return image;
    }

    std::string_view fileName_;
    int lineNumber_ = 0;
    Section section_ = Section::BeforeColors;
    std::array<std::optional<LegendEntry>, 256> legend_{};
    int pictureLine_ = 0;
    int firstRowLine_ = 0;
    std::vector<std::string> rows_;
};

}  // namespace

LevelArt LevelArt::Parse(std::string_view text, std::string_view fileName) {
    return LevelArt(SourceParser(fileName).Parse(text));
}

LevelArt LevelArt::ReadFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = engine::ReadFileText(file);
    if (!text) {
        throw LevelArtError(file.string() + ": cannot read the source: " + std::strerror(errno));
    }
    // The temporary file name lives until Parse has returned or thrown, long enough for the
    // parser's view of it.
    return Parse(*text, file.string());
}

}  // namespace levelart
