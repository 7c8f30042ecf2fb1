#pragma once

namespace engine {

// A step of the selection across the screen, from the keyboard's arrows (or a pad's stick).
enum class MoveDirection { Left, Right, Up, Down };

}  // namespace engine
