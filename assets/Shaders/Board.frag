#version 330 core

// Draws every spot of the board from its state word (one texel of _State, red = bits 0-7,
// green = bits 8-15): bits 0-9 the palette index, 10-13 the neighbour figure (15: none),
// 14-15 the look: 0 covered, 1 uncovered empty, 2 uncovered grey, 3 colour shown.
// Texels are fetched by index, never filtered, so neighbouring spots never blend.

in vec2 boardUv;
out vec4 fragColor;

uniform sampler2D _Pallet;  // 16 x 16 colours, colour i at (i mod 16, i div 16)
uniform sampler2D _State;   // one texel a spot, the board's bottom row first
uniform float _Width;
uniform float _Height;
uniform float _FadeNumbers;    // 0 hides the figures, 1 shows them
uniform float _NumberScale;    // 1 at a distance, 1.5 close up
uniform float _WaveIntensity;  // 0 to 1: the completion flash

const vec3 kGap = vec3(22.0, 24.0, 30.0) / 255.0;
const vec3 kCovered = vec3(75.0, 84.0, 103.0) / 255.0;
const vec3 kCoveredLight = vec3(100.0, 110.0, 130.0) / 255.0;
const vec3 kCoveredShade = vec3(54.0, 60.0, 75.0) / 255.0;
const vec3 kEmpty = vec3(34.0, 37.0, 45.0) / 255.0;
const vec3 kGrey = vec3(206.0, 209.0, 216.0) / 255.0;
const vec3 kGreyShade = vec3(178.0, 181.0, 189.0) / 255.0;
const vec3 kDarkInk = vec3(35.0, 39.0, 50.0) / 255.0;
const vec3 kLightInk = vec3(246.0, 247.0, 249.0) / 255.0;

// Half the side of a tile and the rounding of its corners, in spots.
const float kTileHalf = 0.47;
const float kTileRadius = 0.12;
// The rim of a tile that carries its bevel, in spots from its edge.
const float kRim = 0.10;

uint ByteOf(float channel) {
    return uint(channel * 255.0 + 0.5);
}

// Signed distance from p to a rounded square centred on the origin.
float RoundedSquare(vec2 p, float halfSide, float radius) {
    vec2 q = abs(p) - vec2(halfSide - radius);
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

float Segment(vec2 p, vec2 a, vec2 b) {
    vec2 pa = p - a;
    vec2 ba = b - a;
    float h = clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0);
    return length(pa - ba * h);
}

// Signed distance from p (digit units: height 1, centred on the origin) to the figure's
// seven-segment strokes; large when the figure has none.
float Digit(vec2 p, uint digit) {
    // Segments a to g, bit 0 to 6, for the figures 0 to 8.
    const int kMasks[9] = int[9](0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F);
    if (digit < 1u || digit > 8u) {
        return 1e3;
    }
    int mask = kMasks[digit];
    const float w = 0.27;    // half width
    if (digit == 1u) {
        p.x += w;  // its one stroke in the middle
    }
    const float h = 0.5;     // half height
    const float g = 0.06;    // gap at the joints
    const float r = 0.078;   // half the stroke
    float d = 1e3;
    if ((mask & 0x01) != 0) d = min(d, Segment(p, vec2(-w + g, h), vec2(w - g, h)));
    if ((mask & 0x02) != 0) d = min(d, Segment(p, vec2(w, h - g), vec2(w, g)));
    if ((mask & 0x04) != 0) d = min(d, Segment(p, vec2(w, -g), vec2(w, -h + g)));
    if ((mask & 0x08) != 0) d = min(d, Segment(p, vec2(-w + g, -h), vec2(w - g, -h)));
    if ((mask & 0x10) != 0) d = min(d, Segment(p, vec2(-w, -g), vec2(-w, -h + g)));
    if ((mask & 0x20) != 0) d = min(d, Segment(p, vec2(-w, h - g), vec2(-w, g)));
    if ((mask & 0x40) != 0) d = min(d, Segment(p, vec2(-w + g, 0.0), vec2(w - g, 0.0)));
    return d - r;
}

float Luma(vec3 c) {
    return dot(c, vec3(0.299, 0.587, 0.114));
}

void main() {
    ivec2 size = ivec2(int(_Width), int(_Height));
    vec2 board = boardUv * vec2(_Width, _Height);
    ivec2 spot = clamp(ivec2(floor(board)), ivec2(0), size - ivec2(1));
    // Position inside the spot, the centre at the origin, y up; one spot is 1 across.
    vec2 p = board - vec2(spot) - vec2(0.5);
    // One pixel in spots, for smooth edges that stay inside the spot.
    float pixel = max(fwidth(board.x), fwidth(board.y));

    vec4 texel = texelFetch(_State, spot, 0);
    uint word = ByteOf(texel.r) | (ByteOf(texel.g) << 8u);
    uint index = word & 0x3FFu;
    uint digit = (word >> 10u) & 15u;
    uint state = (word >> 14u) & 3u;

    float tile = RoundedSquare(p, kTileHalf, kTileRadius);
    float inside = 1.0 - smoothstep(-pixel * 0.5, pixel * 0.5, tile);
    // 0 in the tile's flat middle, rising to 1 at its edge.
    float rim = smoothstep(-kRim, 0.0, tile);

    vec3 face;
    if (state == 0u) {
        // Covered: a raised slate tile lit from the top left.
        float light = clamp((p.y - p.x) * 1.2, -1.0, 1.0);
        vec3 bevel = light > 0.0 ? mix(kCovered, kCoveredLight, light)
                                 : mix(kCovered, kCoveredShade, -light);
        face = mix(kCovered, bevel, rim);
    } else if (state == 1u) {
        // Uncovered and empty: a dark hollow, quieter than a covered tile.
        face = kEmpty;
        inside = 1.0 - smoothstep(-pixel * 0.5, pixel * 0.5,
                                  RoundedSquare(p, kTileHalf - 0.03, kTileRadius));
    } else if (state == 2u) {
        // Uncovered, its colour still hidden: a pale tile pressed in, shaded along the top.
        face = mix(kGrey, kGreyShade, rim * clamp(p.y * 3.0, 0.0, 1.0));
    } else {
        face = texelFetch(_Pallet, ivec2(int(index % 16u), int(index / 16u)), 0).rgb;
    }
    vec3 color = mix(kGap, face, inside);

    if (state != 0u && _FadeNumbers > 0.0) {
        float height = 0.41 * _NumberScale;
        float d = Digit(p / height, digit) * height;
        float ink = (1.0 - smoothstep(-pixel * 0.5, pixel * 0.5, d)) * _FadeNumbers;
        vec3 inkColor = Luma(face) > 0.5 ? kDarkInk : kLightInk;
        color = mix(color, inkColor, ink);
    }

    if (_WaveIntensity > 0.0) {
        color = mix(color, vec3(1.0), 0.35 * _WaveIntensity);
    }
    fragColor = vec4(color, 1.0);
}
