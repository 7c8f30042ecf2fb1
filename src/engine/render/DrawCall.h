#pragma once

#include <glm/mat4x4.hpp>

#include "RenderHandle.h"
#include "ShaderProperties.h"

namespace engine {

enum class BlendMode {
    Opaque,  // the fragment replaces what is drawn
    Alpha,   // mixed over what is drawn by the fragment's alpha (straight, not premultiplied)
};

struct RenderState {
    BlendMode blend = BlendMode::Opaque;
    // Fragments at the same depth as what is drawn pass, so later draws win ties.
    bool depthTest = true;
    bool depthWrite = true;

    bool operator==(const RenderState&) const = default;
};

// One mesh drawn with one program: a material (a shader and its properties) on a renderer's
// object maps onto one draw call. `properties` is read during the call only.
struct DrawCall {
    MeshHandle mesh;
    ProgramHandle program;
    const ShaderProperties* properties = nullptr;
    glm::mat4 objectToWorld{1.0f};
    RenderState state;
};

}  // namespace engine
