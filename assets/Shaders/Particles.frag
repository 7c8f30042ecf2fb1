#version 330 core
// A round soft dot: the particle's colour, full in the middle, fading out towards the rim
// and nothing outside the circle the quad holds.
in vec2 quadPoint;
in vec4 particleColor;
out vec4 fragment;
void main() {
    float fromCentre = length(quadPoint);
    float coverage = 1.0 - smoothstep(0.5, 1.0, fromCentre);
    if (coverage <= 0.0) {
        discard;
    }
    fragment = vec4(particleColor.rgb, particleColor.a * coverage);
}
