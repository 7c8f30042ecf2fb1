#version 330 core
// Unlit: places the mesh by the engine's matrices and passes its uv and colour on.
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;

uniform mat4 _ObjectToWorld;
uniform mat4 _WorldToCamera;
uniform mat4 _Projection;

out vec2 texcoord;
out vec4 vertexColor;

void main() {
    texcoord = uv;
    vertexColor = color;
    gl_Position = _Projection * _WorldToCamera * _ObjectToWorld * vec4(position, 1.0);
}
