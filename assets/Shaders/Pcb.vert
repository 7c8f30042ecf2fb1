#version 330 core
// The circuit board: a flat mesh whose pattern is laid out in world units, so that its
// traces keep their size whatever the mesh's scale.
layout(location = 0) in vec3 position;

uniform mat4 _ObjectToWorld;
uniform mat4 _WorldToCamera;
uniform mat4 _Projection;

out vec2 worldXy;

void main() {
    vec4 world = _ObjectToWorld * vec4(position, 1.0);
    worldXy = world.xy;
    gl_Position = _Projection * _WorldToCamera * world;
}
