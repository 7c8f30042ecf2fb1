#pragma once

#include <gtest/gtest.h>

#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"

namespace Tessaro::UI::Testing {

// The rectangle's anchors, to within single-precision rounding of the safe area's fractions.
inline void ExpectAnchors(const engine::RectTransform& rect, engine::Vector2 min,
                          engine::Vector2 max) {
    EXPECT_NEAR(rect.anchorMin().x, min.x, 1e-6f);
    EXPECT_NEAR(rect.anchorMin().y, min.y, 1e-6f);
    EXPECT_NEAR(rect.anchorMax().x, max.x, 1e-6f);
    EXPECT_NEAR(rect.anchorMax().y, max.y, 1e-6f);
}

}  // namespace Tessaro::UI::Testing
