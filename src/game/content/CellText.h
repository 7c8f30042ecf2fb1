#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace TessaroContent {

// The text operations of the content format.
class CellText {
public:
    // The pieces between the occurrences of `delimiter`, empty pieces kept: "a,,b" gives
    // "a", "" and "b", and "" gives one empty piece. An empty delimiter occurs nowhere, so
    // the whole text is the one piece.
    static std::vector<std::string> Split(std::string_view text, std::string_view delimiter);
    // The text without white space (blank, tab, line feed, carriage return, vertical tab,
    // form feed) at either end.
    static std::string_view Trim(std::string_view text);
    // Empty or white space only.
    static bool IsBlank(std::string_view text) { return Trim(text).empty(); }
};

}  // namespace TessaroContent
