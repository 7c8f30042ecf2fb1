#version 330 core
// A frame around a rectangle: the mesh is a 1 x 1 quad centred on its object, which has the
// rectangle's size; its corners are pushed out by _FrameWidth world units so that the frame
// lies wholly outside the rectangle, whatever its size.
layout(location = 0) in vec3 position;

uniform mat4 _ObjectToWorld;
uniform mat4 _WorldToCamera;
uniform mat4 _Projection;
uniform float _FrameWidth;

out vec2 fromCentre;    // world units, x and y
flat out vec2 halfSize; // of the rectangle, world units

void main() {
    vec3 centre = _ObjectToWorld[3].xyz;
    vec3 xAxis = _ObjectToWorld[0].xyz;
    vec3 yAxis = _ObjectToWorld[1].xyz;
    halfSize = 0.5 * vec2(length(xAxis), length(yAxis));
    fromCentre = position.xy * 2.0 * (halfSize + vec2(_FrameWidth));
    vec3 world = centre + normalize(xAxis) * fromCentre.x + normalize(yAxis) * fromCentre.y;
    gl_Position = _Projection * _WorldToCamera * vec4(world, 1.0);
}
