#pragma once

#include "LayoutGroup.h"

namespace engine {

// Children in cells of one size, left to right and then top to bottom: as many columns as fit
// the rectangle's width (one at least), the block of columns in use centred across the
// rectangle and the rows from its top edge down. Rows that do not fit the rectangle's height
// go on below it.
class GridLayout final : public LayoutGroup {
public:
    // Canvas units.
    Vector2 cellSize{100, 100};
    // Between columns (x) and rows (y).
    Vector2 spacing{0, 0};

    void Arrange() override;
};

}  // namespace engine
