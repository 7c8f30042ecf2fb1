#pragma once

namespace engine {

// The mouse buttons the game reads: 0 left, 1 right, 2 middle.
enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

inline constexpr MouseButton kMouseButtons[] = {MouseButton::Left, MouseButton::Right,
                                                MouseButton::Middle};

}  // namespace engine
