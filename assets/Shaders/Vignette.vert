#version 330 core
// Vignette: the unit quad spread over the whole viewport, whatever the camera.
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;

out vec2 screenUv;

void main() {
    screenUv = uv;
    gl_Position = vec4(position.xy * 2.0, 0.0, 1.0);
}
