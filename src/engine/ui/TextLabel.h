#pragma once

#include "Text.h"

namespace engine {

// The label kind of text, for short values such as a score, a level number or a sign that
// scrolls: one line unless its own text breaks it.
class TextLabel final : public Text {};

}  // namespace engine
