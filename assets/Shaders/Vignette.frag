#version 330 core
// Vignette: a veil of _Color over the picture, clear at the centre and thicker towards the
// edges (see PostProcessVolume.h for the formula).
in vec2 screenUv;

uniform float _Intensity;
uniform float _Smoothness;
uniform float _Rounded;  // 1 for a circle on screen, 0 for the screen's own shape
uniform float _Aspect;   // width over height
uniform vec4 _Color;

out vec4 fragment;

void main() {
    vec2 d = (screenUv - 0.5) * 2.0 * _Intensity;
    d.x *= mix(1.0, _Aspect, _Rounded);
    float clear = pow(clamp(1.0 - dot(d, d), 0.0, 1.0), 5.0 * _Smoothness);
    fragment = vec4(_Color.rgb, _Color.a * (1.0 - clear));
}
