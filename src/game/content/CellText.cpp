/*
 * Splits and trims text by searching for positions; Split copies its pieces, while Trim returns a
 * view into the caller's text.
 */
#include "CellText.h"

namespace TessaroContent {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\r\v\f";

}  // namespace

std::vector<std::string> CellText::Split(std::string_view text, std::string_view delimiter) {
    if (delimiter.empty()) {
        return {std::string(text)};
    }
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // Searching resumes behind the whole delimiter, so matches do not overlap: "aaa" split at "aa"
    // gives "" and "a".
    for (std::size_t found = text.find(delimiter); found != std::string_view::npos;
         found = text.find(delimiter, start)) {
        pieces.emplace_back(text.substr(start, found - start));
        start = found + delimiter.size();
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

std::string_view CellText::Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

}  // namespace TessaroContent
