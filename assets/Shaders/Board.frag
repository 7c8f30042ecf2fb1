#version 330 core

// Draws every spot of the board from its state word (one texel of _State, red = bits 0-7,
// green = bits 8-15): bits 0-9 the palette index, 10-13 the neighbour figure (15: none),
// 14-15 the look: 0 covered, 1 uncovered empty, 2 uncovered grey, 3 colour shown.
// Both textures are point sampled at their texels' centres, so neighbouring spots never blend.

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
const vec3 kGreyStripe = vec3(190.0, 194.0, 202.0) / 255.0;
const vec3 kDarkInk = vec3(35.0, 39.0, 50.0) / 255.0;
const vec3 kLightInk = vec3(246.0, 247.0, 249.0) / 255.0;

// Half the side of a tile and the rounding of its corners, in spots.
const float kTileHalf = 0.47;
const float kTileRadius = 0.12;
// The rim of a tile that carries its bevel, in spots from its edge.
const float kRim = 0.10;
// An uncovered spot whose colour is still hidden sits inset in a dark well, an empty spot's
// hollow: the well's width in spots, and in pixels at the least, so that it shows at every
// zoom.
const float kWellInset = 0.09;
const float kWellPixels = 1.3;
// The shadow along the top of the inset tile, in spots.
const float kShadow = 0.06;
// Its face is hatched with diagonal stripes: stripes a spot, half a stripe's width in spots,
// and the pixels from one stripe to the next below which the hatch fades out instead of
// shimmering.
const float kHatchPerSpot = 4.0;
const float kHatchHalf = 0.045;
const float kHatchPixels = 4.0;

uint ByteOf(float channel) {
    return uint(channel * 255.0 + 0.5);
}

// Signed distance from p to a rounded square centred on the origin.
float RoundedSquare(vec2 p, float halfSide, float radius) {
    vec2 q = abs(p) - vec2(halfSide - radius);
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

// How much of a pixel a shape covers, from the signed distance to its edge and the pixels a
// unit of that distance spans: 1 inside, 0 outside, a linear ramp one pixel wide between.
float Covers(float distance, float pixelsPerUnit) {
    return clamp(0.5 - distance * pixelsPerUnit, 0.0, 1.0);
}

// Distance along one axis from t to the interval [low, high]; 0 inside it.
float OutsideOf(float t, float low, float high) {
    return max(max(low - t, t - high), 0.0);
}

// Signed distance from p (digit units: height 1, centred on the origin) to the figure's
// seven-segment strokes; large when the figure has none.
//
// The software renderer pays for every instruction on every pixel, so the strokes cost two
// square roots rather than one a stroke: the horizontal strokes share their x extent and the
// vertical ones on the side of p their x, so the nearest of each kind is found on one axis.
// The figure is folded onto its upper half (|y|) with the strokes nearer and farther from p
// picked by p's side; strokes on the far side of the figure are farther than any edge's
// smoothing reaches.
float Digit(vec2 p, uint digit) {
    // For each segment a to g, bit n set when the figure n has it (figures 1 to 8).
    const uint kA = 0x1ECu, kB = 0x19Eu, kC = 0x1FAu, kD = 0x16Cu;
    const uint kE = 0x144u, kF = 0x170u, kG = 0x17Cu;
    const float w = 0.27;    // half width
    const float h = 0.5;     // half height
    const float g = 0.06;    // gap at the joints
    const float r = 0.078;   // half the stroke
    const float kNone = 1e3;
    p.x += digit == 1u ? w : 0.0;  // its one stroke in the middle
    uint bit = 1u << digit;
    bool right = p.x > 0.0;
    bool up = p.y > 0.0;
    float y = abs(p.y);
    uint near = right ? (up ? kB : kC) : (up ? kF : kE);
    uint far = right ? (up ? kC : kB) : (up ? kE : kF);
    float nearDy = (near & bit) != 0u ? OutsideOf(y, g, h - g) : kNone;
    float farDy = (far & bit) != 0u ? y + g : kNone;
    float vertical = length(vec2(abs(p.x) - w, min(nearDy, farDy)));

    float edgeDy = ((up ? kA : kD) & bit) != 0u ? abs(y - h) : kNone;
    float middleDy = (kG & bit) != 0u ? y : kNone;
    float horizontal = length(vec2(max(abs(p.x) - (w - g), 0.0), min(edgeDy, middleDy)));
    return min(vertical, horizontal) - r;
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
    // Pixels a spot, for smooth edges one pixel wide that stay inside the spot.
    float perSpot = 1.0 / max(fwidth(board.x), fwidth(board.y));

    // Sampled at texel centres of level 0: with point sampling this reads the texel exactly,
    // and the renderer's sampling path is cheaper than its fetch by index.
    vec4 texel = textureLod(_State, (vec2(spot) + 0.5) / vec2(size), 0.0);
    uint word = ByteOf(texel.r) | (ByteOf(texel.g) << 8u);
    uint index = word & 0x3FFu;
    uint digit = (word >> 10u) & 15u;
    uint state = (word >> 14u) & 3u;

    // An empty hollow sits a little inside a tile's outline; the other looks fill it.
    float tile = RoundedSquare(p, state == 1u ? kTileHalf - 0.03 : kTileHalf, kTileRadius);
    float inside = Covers(tile, perSpot);
    // 0 in the tile's flat middle, rising to 1 at its edge.
    float rim = clamp(tile * (1.0 / kRim) + 1.0, 0.0, 1.0);

    // Every look is worked out as a base colour moved some way towards a second one, and one
    // is picked: the renderer runs both sides of any branch that differs between pixels.
    // Covered: a raised slate tile lit from the top left.
    float light = clamp((p.y - p.x) * 1.2, -1.0, 1.0);
    // Uncovered and empty: a dark hollow, quieter than a covered tile; colour shown: flat.
    vec2 colourAt = vec2(float(index % 16u), float(index / 16u)) + 0.5;
    vec3 shown = textureLod(_Pallet, colourAt * (1.0 / 16.0), 0.0).rgb;
    bool covered = state == 0u;
    bool hidden = state == 2u;
    vec3 base = covered ? kCovered : state == 1u ? kEmpty : shown;
    vec3 towards = covered ? (light > 0.0 ? kCoveredLight : kCoveredShade) : base;
    float amount = covered ? abs(light) : 0.0;
    vec3 face = mix(base, towards, rim * amount);

    // Uncovered, its colour still hidden: a pale tile set into a dark well and pressed in,
    // shaded along its top, its face finely hatched. No flat colour of a palette, however
    // light or dark, looks like it: the well and the tile tell it apart at every zoom.
    float inset = max(kWellInset, kWellPixels / perSpot);
    float paperHalf = kTileHalf - inset;
    float paperEdge = RoundedSquare(p, paperHalf, kTileRadius * 0.75);
    float onPaper = Covers(paperEdge, perSpot);
    float across = fract((board.x + board.y) * kHatchPerSpot);
    float fromStripe = abs(across - 0.5) * (0.7071 / kHatchPerSpot);
    float readable = clamp(perSpot / (kHatchPerSpot * kHatchPixels) - 1.0, 0.0, 1.0);
    float stripe = Covers(fromStripe - kHatchHalf, perSpot) * readable;
    float shadow = clamp((p.y - paperHalf) * (1.0 / kShadow) + 1.0, 0.0, 1.0);
    vec3 paper = mix(mix(kGrey, kGreyStripe, stripe), kGreyShade, shadow);
    face = hidden ? mix(kEmpty, paper, onPaper) : face;
    vec3 color = mix(kGap, face, inside);

    // Covered tiles show no figure; an inset tile shows it a little smaller, to keep it clear
    // of the well.
    float height = 0.41 * _NumberScale * (hidden ? paperHalf / kTileHalf : 1.0);
    float d = Digit(p * (1.0 / height), state == 0u ? 0u : digit);
    float ink = Covers(d, perSpot * height) * _FadeNumbers;
    vec3 inkColor = Luma(hidden ? kGrey : face) > 0.5 ? kDarkInk : kLightInk;
    color = mix(color, inkColor, ink);

    color = mix(color, vec3(1.0), 0.35 * _WaveIntensity);
    fragColor = vec4(color, 1.0);
}
