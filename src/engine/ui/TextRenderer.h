#pragma once

#include "Text.h"

namespace engine {

// The running kind of text, for sentences and formatted values: wrapped at spaces to its
// rectangle's width.
class TextRenderer final : public Text {
public:
    TextRenderer() { wrap = true; }
};

}  // namespace engine
