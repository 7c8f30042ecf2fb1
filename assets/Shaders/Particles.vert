#version 330 core
// Particle quads come already placed in world space and turned to the camera; each corner
// carries its particle's colour and its place in the quad as uv.
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 _ObjectToWorld;
uniform mat4 _WorldToCamera;
uniform mat4 _Projection;
out vec2 quadPoint;
out vec4 particleColor;
void main() {
    quadPoint = uv * 2.0 - 1.0;
    particleColor = color;
    gl_Position = _Projection * _WorldToCamera * _ObjectToWorld * vec4(position, 1.0);
}
