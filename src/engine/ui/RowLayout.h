#pragma once

#include "LayoutGroup.h"

namespace engine {

// Children side by side, left to right, each at its own size, `spacing` apart: the row centred
// across the rectangle and each child centred on its height. A row wider than the rectangle
// reaches past both of its edges.
class RowLayout final : public LayoutGroup {
public:
    // Canvas units between two children.
    float spacing = 0;

    void Arrange() override;
};

}  // namespace engine
