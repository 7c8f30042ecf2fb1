#version 330 core
// The frame: a band _FrameWidth world units wide around the rectangle, with rounded outer
// corners, in _BaseColor dimmed, and a thin rim along its inner edge in _Color, a dark colour
// lifted so that it shows on the dark scenery. Nothing is drawn over the rectangle itself.

in vec2 fromCentre;
flat in vec2 halfSize;
out vec4 fragColor;

uniform vec4 _BaseColor;
uniform vec4 _Color;
uniform float _FrameWidth;

// How bright the band is, and the rim's share of the band's width.
const float kBandShade = 0.32;
const float kRimShade = 0.8;
const float kRimShare = 0.3;
// The least brightest channel of the rim's colour before it is shaded.
const float kLeast = 0.5;

// A colour with every channel raised by as much as its brightest falls short of kLeast: a
// dark colour keeps its hue and becomes visible on the dark backdrop; others are unchanged.
vec3 Lifted(vec3 c) {
    return c + vec3(max(kLeast - max(c.r, max(c.g, c.b)), 0.0));
}

void main() {
    vec2 q = abs(fromCentre) - halfSize;
    // Distance outside the rectangle: 0 on its edge, rounded beyond its corners.
    float outside = length(max(q, 0.0));
    if (max(q.x, q.y) < 0.0) {
        discard;
    }
    float pixel = max(fwidth(fromCentre.x), fwidth(fromCentre.y));
    float band = clamp((_FrameWidth - outside) / pixel + 0.5, 0.0, 1.0);
    if (band <= 0.0) {
        discard;
    }
    float rim = clamp((_FrameWidth * kRimShare - outside) / pixel + 0.5, 0.0, 1.0);
    vec3 color = mix(_BaseColor.rgb * kBandShade, Lifted(_Color.rgb) * kRimShade, rim);
    fragColor = vec4(color, band);
}
