#pragma once

#include <string>

namespace engine {

// A program's GLSL 3.30 core source. The name identifies it in errors.
//
// Vertex inputs: layout(location = 0) vec3 position, (location = 1) vec2 uv,
// (location = 2) vec4 colour; a mesh without uvs gives (0, 0), without colours white.
// Uniforms that every draw sets: mat4 _ObjectToWorld, _WorldToCamera and _Projection (the
// camera's left-handed view, looking along +z, and its projection to clip space).
struct ShaderSource {
    std::string name;
    std::string vertex;
    std::string fragment;
};

}  // namespace engine
