#pragma once

namespace engine {

// How the engine draws. It renders in gamma colour space: colours and texels reach the
// shaders as stored, and blending mixes them as they are.
struct Graphics {
    static constexpr bool isLinearSpace = false;
};

}  // namespace engine
