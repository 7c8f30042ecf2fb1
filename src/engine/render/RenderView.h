#pragma once

#include <glm/mat4x4.hpp>

#include "PixelRect.h"

namespace engine {

// Where and how the following draws are seen: the framebuffer's pixels they go to and the
// camera's matrices (left-handed view looking along +z; projection to OpenGL's clip space).
struct RenderView {
    PixelRect viewport;
    glm::mat4 worldToCamera{1.0f};
    glm::mat4 projection{1.0f};

    bool operator==(const RenderView&) const = default;
};

}  // namespace engine
