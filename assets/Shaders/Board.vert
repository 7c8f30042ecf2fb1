#version 330 core

// The board quad: 1 x 1 in its local x-y plane, uv (0, 0) at its bottom left corner.
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;

uniform mat4 _ObjectToWorld;
uniform mat4 _WorldToCamera;
uniform mat4 _Projection;

out vec2 boardUv;

void main() {
    boardUv = uv;
    gl_Position = _Projection * _WorldToCamera * _ObjectToWorld * vec4(position, 1.0);
}
