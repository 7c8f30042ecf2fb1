#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace TessaroContent {

// Content text that cannot be read: the message says where (sheet and line, or sheet and
// column or row) and what is wrong.
class ContentParseError : public std::runtime_error {
public:
    explicit ContentParseError(const std::string& message) : std::runtime_error(message) {}
    ContentParseError(std::string_view sheetName, int lineNumber, std::string_view problem)
        : std::runtime_error(Where(sheetName) + ", line " + std::to_string(lineNumber) + ": " +
                             std::string(problem)) {}

    // "content sheet "<name>"", the start of every message about a sheet.
    static std::string Where(std::string_view sheetName) {
        return "content sheet " + Quoted(sheetName);
    }
    // The text in double quotes, as messages show names, ids and type words.
    static std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }
};

}  // namespace TessaroContent
