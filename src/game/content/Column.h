#pragma once

#include <string>
#include <vector>

namespace TessaroContent {

// One column of a content sheet.
class Column {
public:
    // The column's type word as written.
    std::string Type;
    // The column's cells, one per data row, in row order.
    std::vector<std::string> Contents;
};

}  // namespace TessaroContent
