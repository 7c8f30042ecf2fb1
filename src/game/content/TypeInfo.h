#pragma once

#include <string>

namespace TessaroContent {

// What a column type word says: "@strings" a pointer into the sheet strings, "@strings[,]" a
// list of such pointers separated by commas, "[;]" a plain list separated by semicolons.
class TypeInfo {
public:
    bool IsPointer = false;
    bool IsArray = false;
    // The text between the brackets; empty unless IsArray.
    std::string Delimiter;
    // The rest of the word: the target sheet of a pointer, unused otherwise.
    std::string PointerTarget;
};

}  // namespace TessaroContent
