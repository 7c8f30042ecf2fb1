#version 330 core
// A dark circuit board: thin traces in _LinesColor running between the centres of a square
// grid of cells, and a solder point at every cell where a trace ends, glowing in
// _WeldingColor. It is scenery behind the board, so everything stays dim: the traces and
// points are mixed into the substrate by small amounts, and the pattern fades out into the
// substrate where its cells get too small on screen to read (far away) instead of
// shimmering. Dark colours are lifted first, so that their traces and points show too.

in vec2 worldXy;
out vec4 fragColor;

uniform vec4 _SubstrateColor;
uniform vec4 _LinesColor;
uniform vec4 _WeldingColor;  // may be brighter than 1: the glow's intensity

// World units.
const float kCell = 40.0;
// In cells: half the width of a trace, the radius of a solder point's pad and of its glow.
const float kTraceHalf = 0.025;
const float kPad = 0.075;
const float kGlow = 0.18;
// How much of the colours reaches the substrate.
const float kLinesStrength = 0.18;
const float kPadStrength = 0.22;
const float kWeldingStrength = 0.12;
// Cells narrower than this many pixels fade out; at half of it they are gone.
const float kReadableCellPixels = 24.0;
// The least brightest channel of the colours drawn.
const float kLeast = 0.5;

// A colour with every channel raised by as much as its brightest falls short of kLeast: a
// dark colour keeps its hue and becomes visible on the dark substrate; others are unchanged.
vec3 Lifted(vec3 c) {
    return c + vec3(max(kLeast - max(c.r, max(c.g, c.b)), 0.0));
}

// 0 or 1 per cell and direction, fixed for the cell: whether the trace from its centre goes
// that way. Two cells that share an edge ask about the same edge.
float Edge(vec2 cell, float salt) {
    return step(0.52, fract(sin(dot(cell, vec2(127.1, 311.7)) + salt) * 43758.5453));
}

// Distance from q (the cell's centre at the origin) to the segment from the centre to the
// middle of the edge in direction dir.
float Arm(vec2 q, vec2 dir) {
    float along = clamp(dot(q, dir), 0.0, 0.5);
    return length(q - dir * along);
}

void main() {
    vec2 cells = worldXy / kCell;
    vec2 cell = floor(cells);
    vec2 q = cells - cell - 0.5;
    float pixelsPerCell = 1.0 / max(fwidth(cells.x), fwidth(cells.y));
    float readable = clamp(pixelsPerCell / (0.5 * kReadableCellPixels) - 1.0, 0.0, 1.0);

    // The arms of this cell: right and up are its own edges, left and down its neighbours'.
    float right = Edge(cell, 0.0);
    float up = Edge(cell, 7.0);
    float left = Edge(cell - vec2(1.0, 0.0), 0.0);
    float down = Edge(cell - vec2(0.0, 1.0), 7.0);
    const float kFar = 1e3;
    float trace = min(min(mix(kFar, Arm(q, vec2(1.0, 0.0)), right),
                          mix(kFar, Arm(q, vec2(-1.0, 0.0)), left)),
                      min(mix(kFar, Arm(q, vec2(0.0, 1.0)), up),
                          mix(kFar, Arm(q, vec2(0.0, -1.0)), down)));
    // At least a pixel wide, and fainter by as much as it is thinner than that: a trace never
    // breaks up into dots.
    float halfPixel = 0.5 / pixelsPerCell;
    float halfWidth = max(kTraceHalf, halfPixel);
    float lines = clamp((halfWidth - trace) * pixelsPerCell + 0.5, 0.0, 1.0) *
                  (kTraceHalf / halfWidth);

    // A solder point where exactly one trace arrives.
    float ends = step(abs(right + left + up + down - 1.0), 0.5);
    float centre = length(q);
    float pad = ends * clamp((kPad - centre) * pixelsPerCell + 0.5, 0.0, 1.0);
    float glow = ends * (1.0 - smoothstep(0.0, kGlow, centre));

    vec3 linesColor = Lifted(_LinesColor.rgb);
    vec3 weldingColor = Lifted(_WeldingColor.rgb);
    vec3 color = _SubstrateColor.rgb;
    color = mix(color, linesColor, readable * kLinesStrength * max(lines, pad));
    color += weldingColor * (readable * kWeldingStrength * glow * glow);
    color = mix(color, weldingColor, readable * kPadStrength * pad);
    fragColor = vec4(color, 1.0);
}
