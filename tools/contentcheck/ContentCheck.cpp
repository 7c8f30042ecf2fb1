/*
 * Parses the content text into sheets and gathers the faults it finds as lines of text, going on
 * after most of them so that one run shows many. Check first compares the texts with the
 * languages, then walks the levels, loading each level's picture and handing it to CheckPicture.
 * The level checks reuse the game's own palette, board and colour selection code, so they judge a
 * picture by the same rules the game applies. All checks append to one shared problem list.
 */
#include "ContentCheck.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/math/Color.h"
#include "game/content/ContentParseError.h"
#include "game/content/ContentParser.h"
#include "game/controllers/level/LevelController.h"
#include "game/controllers/level/LevelVO.h"
#include "game/model/ColorEquality.h"
#include "skeinworks/client/data/TextForms.h"

namespace {

using TessaroContent::Sheet;
using Problems = std::vector<std::string>;

// Opaque black marks an empty spot. It is compared through ColorEquality rather than component by
// component.
const engine::Color kEmpty{0, 0, 0, 1};

// A sheet's cell by row id and column name; empty when either is missing.
std::string Cell(const Sheet& sheet, std::string_view row, std::string_view column) {
    // Ids turns the row id into an index that applies to each column's Contents. A column with
    // fewer cells than that index counts as having an empty cell there.
    const auto* index = sheet.Ids ? sheet.Ids->Find(row) : nullptr;
    const auto* cells = sheet.Columns.Find(column);
    if (!index || !cells || static_cast<std::size_t>(*index) >= cells->Contents.size()) {
        return {};
    }
    return cells->Contents[static_cast<std::size_t>(*index)];
}

// The ids come in the iteration order of Ids, and CheckLevels counts its expected level number
// along with that order.
std::vector<std::string> RowIds(const Sheet& sheet) {
    std::vector<std::string> ids;
    if (sheet.Ids) {
        for (const auto& entry : *sheet.Ids) {
            ids.push_back(entry.first);
        }
    }
    return ids;
}

// Lowers only A to Z and leaves other bytes alone, so UTF-8 text is not damaged. Codes that differ
// only in such letters become equal: "ABC" and "abc" both give "abc".
std::string Normalised(std::string_view code) {
    std::string lower(code);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return std::string(Skein::TextForms::TrimWhiteSpace(lower));
}

void CheckStrings(const TessaroContent::SheetMap& sheets, Problems& problems) {
    const Sheet* strings = sheets.Find("strings");
    const Sheet* languages = sheets.Find("languages");
    if (!strings || !languages) {
        problems.push_back("content: the sheets \"strings\" and \"languages\" are needed");
        return;
    }
    for (const std::string& language : RowIds(*languages)) {
        if (!strings->Columns.Find(language)) {
            // One line stands for the whole missing column; without the continue, each text id
            // would be reported as well.
            problems.push_back("strings: no column for the language " + language);
            continue;
        }
        for (const std::string& id : RowIds(*strings)) {
            if (Cell(*strings, id, language).empty()) {
                problems.push_back("strings, " + id + ": no text in " + language);
            }
        }
    }
}

// Runs from general to specific checks, and a return stops where later checks would have no valid
// data: the start's colour is read only once the start is known to lie inside the picture, and the
// tutorial checks only once it is known to lie on a coloured spot.
void CheckPicture(const std::string& level, const std::string& file, int xStart, int yStart,
                  const engine::RgbaImage& image, bool tutorial, Problems& problems) {
    const std::string where = "levels, " + level + " (" + file + "): ";
    LevelVO picture(image.height, image.width);
    picture.SetTexture(image);
    bool coloured = false;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const engine::Color color = picture.GetPixelColor(x, y);
            if (color.a != 1.0f) {
                // One line per picture is enough here; a fully transparent picture would otherwise
                // give a line for each pixel.
                problems.push_back(where + "a pixel that is not fully opaque at " +
                                   std::to_string(x) + "," + std::to_string(y));
                return;
            }
            coloured = coloured || !ColorEquality::AreEqual(color, kEmpty);
        }
    }
    if (!coloured) {
        problems.push_back(where + "no coloured spot");
    }
    const std::vector<engine::Color>& palette = *picture.GetColorPalette();
    // Exactly kMaxColors colours still pass. A larger palette is reported, but the remaining
    // checks go on.
    if (palette.size() > static_cast<std::size_t>(ContentCheck::kMaxColors)) {
        problems.push_back(where + std::to_string(palette.size()) + " colours");
    }
    // Zero is refused although it is a valid pixel index, because CheckLevels passes 0 for a cell
    // without a number. In a picture 10 wide, xStart may be 1 to 9.
    if (xStart < 1 || xStart >= picture.width || yStart < 1 || yStart >= picture.height) {
        problems.push_back(where + "the start " + std::to_string(xStart) + "," +
                           std::to_string(yStart) + " is no fixed start inside the picture");
        return;
    }
    const engine::Color start = picture.GetPixelColor(xStart, yStart);
    if (ColorEquality::AreEqual(start, kEmpty)) {
        problems.push_back(where + "the start lies on an empty spot");
        return;
    }
    if (!tutorial) {
        return;
    }
    // The tutorial asks for the third colour of the palette while another one is selected
    // first: the most frequent colour around the start, the earlier one on ties.
    if (palette.size() < 3) {
        // The return also protects palette[2] below from reading past the end.
        problems.push_back(where + "the tutorial needs at least three colours");
        return;
    }
    if (!ColorEquality::AreEqual(start, palette[2])) {
        problems.push_back(where + "the tutorial's start is not the third colour of the palette");
    }
    // Asks the game's own code which colour it would select first, so this check follows any
    // change in that rule.
    const std::shared_ptr<BoardState> board = LevelController::BuildBoard(picture);
    // The board takes the row first, the picture the column first, hence the swapped arguments
    // compared with GetPixelColor.
    const SpotData& startSpot = board->At(yStart, xStart);
    const std::int32_t best = LevelController::InitialColorIndex(startSpot, *board, palette);
    // Index 2 is the third colour; if it were selected already, the player would have nothing to
    // switch to.
    if (best == 2) {
        problems.push_back(where + "the tutorial selects the start's colour first");
    }
}

// Each level row is checked on its own, while three things carry over from row to row: the codes
// seen so far, the next expected number and whether a level outside the secret theme has turned
// up.
void CheckLevels(const TessaroContent::SheetMap& sheets, const engine::IResources& resources,
                 Problems& problems) {
    const Sheet* levels = sheets.Find("levels");
    const Sheet* themes = sheets.Find("themes");
    if (!levels || !themes) {
        problems.push_back("content: the sheets \"levels\" and \"themes\" are needed");
        return;
    }
    std::map<std::string, std::string> codes;
    int expectedNumber = 1;
    bool listedTheme = false;
    for (const std::string& id : RowIds(*levels)) {
        const std::string where = "levels, " + id + ": ";
        if (id != std::to_string(expectedNumber) || Cell(*levels, id, "number") != id) {
            problems.push_back(where +
                               "levels are numbered from 1 without gaps, id and number alike");
        }
        // Counts rows, not ids, so a gap shows up in all rows after it: with the ids 1, 2, 4, 5
        // both 4 and 5 are reported.
        ++expectedNumber;
        const std::string theme = Cell(*levels, id, "theme");
        if (!themes->Ids || !themes->Ids->Find(theme)) {
            problems.push_back(where + "the theme \"" + theme + "\" does not exist");
        }
        listedTheme = listedTheme || theme != ContentCheck::kSecretTheme;
        const std::string code = Normalised(Cell(*levels, id, "unlock"));
        // When the code is already in the map, emplace leaves the old entry in place and returns
        // it, which gives the message the earlier level's id. Empty codes stay out of the map, so
        // two levels without a code are not reported as duplicates of each other.
        if (code.empty()) {
            problems.push_back(where + "no level code");
        } else if (const auto [existing, added] = codes.emplace(code, id); !added) {
            problems.push_back(where + "the code \"" + code + "\" is also level " +
                               existing->second + "'s");
        }
        const std::string file = Cell(*levels, id, "filename");
        const auto image = resources.LoadImage("Levels/" + file);
        if (!image) {
            problems.push_back(where + image.Error());
            // Without pixels there is nothing to compare the start with; the row's other faults
            // are already noted.
            continue;
        }
        const auto xStart = Skein::TextForms::ParseInteger(Cell(*levels, id, "xStart"));
        const auto yStart = Skein::TextForms::ParseInteger(Cell(*levels, id, "yStart"));
        // A start that is not a number becomes 0, which CheckPicture reports as no fixed start.
        // Level 1 is the one checked as the tutorial.
        CheckPicture(id, file, xStart ? static_cast<int>(*xStart) : 0,
                     yStart ? static_cast<int>(*yStart) : 0, image.Value(), id == "1", problems);
    }
    if (!listedTheme) {
        problems.push_back("levels: no level of a listed theme");
    }
}

}  // namespace

// The list lives outside the try block, so a parse error is added as one more line instead of
// losing the result. Other exception types pass through to the caller.
std::vector<std::string> ContentCheck::Check(std::string_view contentText,
                                             const engine::IResources& resources) {
    Problems problems;
    try {
        const TessaroContent::SheetMap sheets =
            TessaroContent::ContentParser::ParseFull(contentText);
        CheckStrings(sheets, problems);
        CheckLevels(sheets, resources, problems);
    } catch (const TessaroContent::ContentParseError& error) {
        problems.push_back(error.what());
    }
    return problems;
}
