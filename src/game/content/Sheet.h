#pragma once

#include <cstdint>
#include <optional>

#include "Column.h"
#include "InsertionOrderedMap.h"

namespace TessaroContent {

// One parsed content sheet. Every column holds one cell per data row.
class Sheet {
public:
    static constexpr const char* ID_COLUMN_NAME = "id";
    static constexpr const char* CONFIG_TYPE_COLUMN_TYPE = "type";
    static constexpr const char* CONFIG_VALUE_COLUMN_TYPE = "config";

    // Column name to column, in header order.
    InsertionOrderedMap<Column> Columns;
    // Row id to row index (from 0), in text order; absent when there is no "id" column.
    std::optional<InsertionOrderedMap<std::int32_t>> Ids;
    // Some column has the type "type": each row holds one value whose type its row gives.
    bool IsConfigs = false;
};

}  // namespace TessaroContent
