/*
 * Paints one video frame of the mascot in software, as a square of RGBA bytes. Shapes are signed
 * distance functions, and Fill turns a distance into an anti-aliased blend over the float pixels
 * in pixels_, which the painting methods share. Paint resets that buffer, calls the layers from
 * back to front and converts the result to bytes at the end. The mascot's shapes are written in
 * its own units, and BodyFrame maps between these and the screen. Motion is computed from the
 * values in Backdrop and Pose alone, so a frame does not depend on the one before it.
 */
#include "MascotPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace mascotvideo {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

struct V {
    float x = 0;
    float y = 0;
};
V operator+(V a, V b) {
    return {a.x + b.x, a.y + b.y};
}
V operator-(V a, V b) {
    return {a.x - b.x, a.y - b.y};
}
V operator*(V a, float k) {
    return {a.x * k, a.y * k};
}
float Dot(V a, V b) {
    return a.x * b.x + a.y * b.y;
}
float Length(V a) {
    return std::sqrt(Dot(a, a));
}
// With y pointing down, a positive angle turns clockwise on the screen: {1, 0} turned by pi / 2
// becomes {0, 1}, which points down.
V Rotate(V a, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {a.x * c - a.y * s, a.x * s + a.y * c};
}

// A t of 0 gives a and 1 gives b; t is not clamped, so callers keep it in that range.
Rgb Mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb Scaled(Rgb a, float k) {
    return {a.r * k, a.g * k, a.b * k};
}

// Signed distances, below 0 inside.
float Circle(V p, V centre, float radius) {
    return Length(p - centre) - radius;
}
// Close to the true distance near the edge, which is all the anti-aliasing needs.
float Ellipse(V p, V centre, float rx, float ry) {
    // Scales the ellipse to a unit circle, measures there and scales back by the smaller radius.
    // For radii 88 and 92, the point 176 to the right gives (2 - 1) * 88 = 88. Both radii must be
    // above 0.
    const V q{(p.x - centre.x) / rx, (p.y - centre.y) / ry};
    return (Length(q) - 1) * std::min(rx, ry);
}
float Capsule(V p, V a, V b, float radius) {
    const V pa = p - a;
    const V ba = b - a;
    // The position of the nearest point along the segment, 0 at a and 1 at b. Clamping it gives
    // the capsule its round ends. The two ends must differ, since their squared distance is the
    // divisor.
    const float h = std::clamp(Dot(pa, ba) / Dot(ba, ba), 0.0f, 1.0f);
    return Length(pa - ba * h) - radius;
}
// A stroke of `thickness` along the circle's arc from angle `from` to `to` (y down, so angles
// between 0 and pi are the lower half).
float Arc(V p, V centre, float radius, float from, float to, float thickness) {
    const V d = p - centre;
    float angle = std::atan2(d.y, d.x);
    // The result of atan2 lies between -pi and pi, while an arc may run past pi. For an arc from
    // 1.15 pi to 1.85 pi, the point straight above has -0.5 pi, which becomes 1.5 pi and falls
    // inside the range.
    if (angle < from - kPi / 2) {
        angle += 2 * kPi;
    }
    if (angle >= from && angle <= to) {
        return std::abs(Length(d) - radius) - thickness / 2;
    }
    // Beyond the arc's ends the nearer end point counts, which rounds off the stroke.
    const V a = centre + V{std::cos(from), std::sin(from)} * radius;
    const V b = centre + V{std::cos(to), std::sin(to)} * radius;
    return std::min(Length(p - a), Length(p - b)) - thickness / 2;
}
// Signed distance to a closed outline, which may be concave, as the star and the heart are. The
// loop keeps the smallest squared distance to an edge and flips the sign at each edge that a
// horizontal ray from p crosses; an odd number of crossings means inside. The root is taken once,
// at the end.
template <std::size_t N>
float Polygon(V p, const std::array<V, N>& v) {
    float d = Dot(p - v[0], p - v[0]);
    float sign = 1;
    for (std::size_t i = 0, j = N - 1; i < N; j = i++) {
        const V e = v[j] - v[i];
        const V w = p - v[i];
        const V b = w - e * std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
        d = std::min(d, Dot(b, b));
        // One comparison includes equality and the other does not, so a ray through a corner
        // shared by a rising pair of edges is counted once, not twice.
        const bool c1 = p.y >= v[i].y;
        const bool c2 = p.y < v[j].y;
        const bool c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) {
            sign = -sign;
        }
    }
    return sign * std::sqrt(d);
}
// Ten corners 36 degrees apart, alternately on the outer radius and at 0.45 of it. At angle 0 the
// first tip points up, because -pi / 2 is upwards with y down.
std::array<V, 10> Star(V centre, float outer, float angle) {
    std::array<V, 10> points;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float radius = i % 2 == 0 ? outer : outer * 0.45f;
        const float a = angle - kPi / 2 + static_cast<float>(i) * kPi / 5;
        points[i] = centre + V{std::cos(a), std::sin(a)} * radius;
    }
    return points;
}

// Fill asks for a colour at each point; this wraps a single colour in that form.
auto Solid(Rgb colour) {
    return [colour](V) { return colour; };
}

// The same numbers everywhere, unlike the standard distributions.
class Lcg {
public:
    explicit Lcg(unsigned seed) : state_(seed * 2654435761u + 1u) {}
    float Unit() {
        // Unsigned arithmetic wraps by definition, so the sequence is reproducible.
        state_ = state_ * 1664525u + 1013904223u;
        // The upper 24 bits of a 32-bit state fit a float exactly, and dividing by 2^24 gives a
        // value from 0 to just below 1. Confetti relies on 1 being excluded when it turns the
        // value into a palette index.
        return static_cast<float>(state_ >> 8) / 16777216.0f;
    }

private:
    unsigned state_;
};

const std::array<Rgb, 6> kPalette = {{{0.98f, 0.42f, 0.40f},
                                      {1.00f, 0.80f, 0.25f},
                                      {0.33f, 0.84f, 0.62f},
                                      {0.33f, 0.63f, 0.98f},
                                      {0.72f, 0.50f, 0.96f},
                                      {0.98f, 0.55f, 0.78f}}};

const Rgb kInk{0.32f, 0.16f, 0.11f};
const Rgb kBody{1.0f, 0.63f, 0.24f};
const Rgb kLimb{0.95f, 0.50f, 0.17f};
const Rgb kBelly{1.0f, 0.89f, 0.68f};
const Rgb kCheek{1.0f, 0.45f, 0.50f};
const Rgb kWhite{1.0f, 1.0f, 1.0f};
const Rgb kPupil{0.17f, 0.10f, 0.12f};
const Rgb kMouth{0.50f, 0.12f, 0.16f};
const Rgb kTongue{1.0f, 0.50f, 0.55f};
// The screen point where the glow and the rays start. Its y is also the height at which the shadow
// counts the mascot as not lifted.
const V kCentre{160, 178};

// The mascot's own frame: local units of its unsquashed, unscaled body, y down.
struct BodyFrame {
    V centre;
    float scale;
    float sx;
    float sy;
    float cosine;
    float sine;

    // A squash of 0.1 makes the body 1.1 times as wide and 0.9 times as high. Squash must stay
    // strictly between -1 and 1 and the scale must not be 0, since ToLocal divides by their
    // products.
    BodyFrame(const Pose& pose)
        : centre{pose.x, pose.y},
          scale(pose.scale),
          sx(1 + pose.squash),
          sy(1 - pose.squash),
          cosine(std::cos(pose.tilt)),
          sine(std::sin(pose.tilt)) {}

    // Squashes and scales first, then tilts, then moves, so the squash follows the mascot's own
    // axes rather than the screen's.
    V ToScreen(V local) const {
        const V q{local.x * sx * scale, local.y * sy * scale};
        return centre + V{q.x * cosine - q.y * sine, q.x * sine + q.y * cosine};
    }
    // Undoes ToScreen in reverse order: move back, turn by the opposite angle, divide the scale
    // out. A change to one of the two needs the matching change in the other.
    V ToLocal(V screen) const {
        const V d = screen - centre;
        const V r{d.x * cosine + d.y * sine, -d.x * sine + d.y * cosine};
        return {r.x / (sx * scale), r.y / (sy * scale)};
    }
    // The screen pixels around a local point's image that a local radius can reach.
    float Reach(float local) const { return local * scale * std::max(sx, sy) + 2; }
    // A local distance in screen pixels.
    float Pixels(float local) const { return local * scale * std::min(sx, sy); }
};

}  // namespace

// Blends a shape into the pixels of the box within `reach` of x, y. The distance is in screen
// pixels; the box must hold the whole shape and its soft edge, or the shape is cut off straight.
template <class Distance, class Colour>
void MascotPainter::Fill(float x, float y, float reach, float alpha, Distance distance,
                         Colour colour) {
    // The box is clipped to the picture. For a shape wholly outside, the first index exceeds the
    // last and the loops do not run.
    const int left = std::max(0, static_cast<int>(std::floor(x - reach)));
    const int right = std::min(kSize - 1, static_cast<int>(std::ceil(x + reach)));
    const int top = std::max(0, static_cast<int>(std::floor(y - reach)));
    const int bottom = std::min(kSize - 1, static_cast<int>(std::ceil(y + reach)));
    for (int py = top; py <= bottom; ++py) {
        for (int px = left; px <= right; ++px) {
            const V p{static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f};
            // Measured at the pixel's centre, a distance of -0.5 or less covers the pixel fully, 0
            // covers half and 0.5 or more none, which makes an edge one pixel wide.
            const float coverage = std::clamp(0.5f - distance(p), 0.0f, 1.0f) * alpha;
            if (coverage > 0) {
                Rgb& pixel = pixels_[static_cast<std::size_t>(py) * kSize + px];
                pixel = Mix(pixel, colour(p), coverage);
            }
        }
    }
}

// The order of the calls is the stacking order: the sparkles lie behind the mascot; the heart,
// stars and confetti lie in front of it.
std::vector<std::uint8_t> MascotPainter::Paint(const Backdrop& backdrop, const Pose& pose) {
    pixels_.assign(static_cast<std::size_t>(kSize) * kSize, {});
    Background(backdrop);
    Sparkles(backdrop);
    Mascot(pose);
    Heart(backdrop);
    Stars(backdrop);
    Confetti(backdrop);
    std::vector<std::uint8_t> rgba;
    rgba.reserve(pixels_.size() * 4);
    for (const Rgb& pixel : pixels_) {
        for (const float channel : {pixel.r, pixel.g, pixel.b}) {
            // The clamp is needed because the body's lighting can push a channel above 1, and a
            // value over 255 would wrap in the byte.
            rgba.push_back(
                static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)));
        }
        rgba.push_back(255);
    }
    return rgba;
}

void MascotPainter::Background(const Backdrop& backdrop) {
    // Twelve wedges of 30 degrees, alternately lit and unlit, give six rays. The number must be
    // even, or two equal wedges would meet where the angle wraps around.
    constexpr int kRays = 12;
    const float wedge = 2 * kPi / kRays;
    for (int y = 0; y < kSize; ++y) {
        // Dividing by kSize - 1 makes the first row exactly the top colour and the last exactly
        // the bottom one.
        const Rgb row = Mix(backdrop.top, backdrop.bottom, static_cast<float>(y) / (kSize - 1));
        for (int x = 0; x < kSize; ++x) {
            const V p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float r = Length(p - kCentre);
            Rgb colour = row;
            // Falls from 1 at the centre to 0 at 190 pixels and is squared for a soft end: the
            // white share is 0.32 in the middle and 0.08 at 95 pixels.
            const float glow = std::max(0.0f, 1 - r / 190);
            colour = Mix(colour, kWhite, 0.32f * glow * glow);
            if (backdrop.rays > 0) {
                const V d = p - kCentre;
                // The two extra turns keep the value positive for angles down to -3 pi, because
                // fmod keeps the sign of its input. They equal 24 whole wedges and so do not shift
                // the pattern.
                const float turn = std::atan2(d.y, d.x) + backdrop.rayAngle + 4 * kPi;
                const float f = std::fmod(turn / wedge, 2.0f);
                // Distance to the wedge's nearer edge along the circle, in pixels.
                const float edge = std::min(std::fmod(f, 1.0f), 1 - std::fmod(f, 1.0f)) * wedge * r;
                // Positive in a lit wedge and negative in an unlit one, so that the coverage
                // passes through one half at the edge.
                const float inside = f < 1 ? edge : -edge;
                const float coverage = std::clamp(inside + 0.5f, 0.0f, 1.0f);
                // The rays fade in over the first 60 pixels, where the wedges are too narrow to
                // draw well.
                colour = Mix(colour, kWhite, backdrop.rays * coverage * std::min(1.0f, r / 60));
            }
            pixels_[static_cast<std::size_t>(y) * kSize + x] = colour;
        }
    }
}

// Each piece's path is worked out anew from the seed and the time, so frames with the same seed
// show the same pieces further along. Each piece draws six numbers in a fixed order; adding or
// reordering a draw changes the whole shower.
void MascotPainter::Confetti(const Backdrop& backdrop) {
    Lcg random(backdrop.seed);
    for (int i = 0; i < backdrop.confetti; ++i) {
        const float x0 = random.Unit() * kSize;
        // Pieces start 20 to 320 pixels above the picture, so they drift in one after another.
        const float y0 = -20 - random.Unit() * 300;
        const float speed = 80 + random.Unit() * 70;
        const float spin = (random.Unit() - 0.5f) * 8;
        const float flip = 3 + random.Unit() * 5;
        const Rgb colour = kPalette[static_cast<std::size_t>(random.Unit() * kPalette.size())];
        const float t = backdrop.confettiTime;
        const V at{x0 + 12 * std::sin(t * 2.5f + static_cast<float>(i)), y0 + speed * t};
        // The piece has fallen out at the bottom. Skipping comes after its random numbers are
        // drawn, so the other pieces stay as they were.
        if (at.y > kSize + 12) {
            continue;
        }
        const float angle = spin * t + static_cast<float>(i);
        // The changing width looks like a tumbling piece of paper. It stays between 0.875 and 3.5
        // pixels, so a piece does not vanish when edge on.
        const float halfWidth = 3.5f * std::max(0.25f, std::abs(std::cos(flip * t)));
        Fill(
            at.x, at.y, 9, 1,
            [&](V p) {
                // Turning the point back lets the piece be measured as an upright rectangle with a
                // half height of 6. Outside, the distance is that to the nearest side or corner;
                // inside, it is the negative distance to the nearest side.
                const V q = Rotate(p - at, -angle);
                const V outside{std::abs(q.x) - halfWidth, std::abs(q.y) - 6.0f};
                return Length({std::max(outside.x, 0.0f), std::max(outside.y, 0.0f)}) +
                       std::min(std::max(outside.x, outside.y), 0.0f);
            },
            Solid(colour));
    }
}

void MascotPainter::Stars(const Backdrop& backdrop) {
    const float t = backdrop.burst;
    // A negative time means no burst, and after 1.4 the stars have faded out.
    if (t < 0 || t > 1.4f) {
        return;
    }
    constexpr int kStars = 10;
    // The stars shoot out fast and slow down as they near 150 pixels; at time 1.4 they have come
    // about 148.
    const float reach = 150 * (1 - std::exp(-3.2f * t));
    // Full until time 0.4, then falling evenly to 0 at 1.4. Meanwhile the size shrinks from 11 to
    // about 5.6.
    const float alpha = std::clamp(1.4f - t, 0.0f, 1.0f);
    const float size = 11 * (1 - 0.35f * t);
    for (int i = 0; i < kStars; ++i) {
        const float a = static_cast<float>(i) * 2 * kPi / kStars + 0.3f;
        const V at = V{backdrop.burstX, backdrop.burstY} + V{std::cos(a), std::sin(a)} * reach;
        const std::array<V, 10> star = Star(at, size, t * 3 + static_cast<float>(i));
        Fill(
            at.x, at.y, size + 2, alpha, [&](V p) { return Polygon(p, star); },
            Solid(kPalette[static_cast<std::size_t>(i) % kPalette.size()]));
    }
}

void MascotPainter::Heart(const Backdrop& backdrop) {
    const float t = backdrop.heart;
    if (t < 0 || t > 1.8f) {
        return;
    }
    // Grows to full size during the first 0.25; the sine in the next line then makes it beat by 8
    // percent.
    const float pop = std::min(1.0f, t / 0.25f);
    const float size = 1.5f * pop * (1 + 0.08f * std::sin(t * 12));
    // Sways 8 pixels to either side while it climbs from y 110 to 29 at time 1.8.
    const V at{236 + 8 * std::sin(t * 4), 110 - 45 * t};
    // Opaque until time 1.4, then gone by 1.8, which matches the limit tested above.
    const float alpha = std::clamp((1.8f - t) / 0.4f, 0.0f, 1.0f);
    std::array<V, 40> outline;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const float s = static_cast<float>(i) * 2 * kPi / static_cast<float>(outline.size());
        // A closed heart curve sampled at 40 points. It is about 16 units wide to each side and
        // reaches 17 down to its tip, so the reach of 30 units below contains it. Its y points up,
        // hence the minus sign when the point is stored.
        const float hx = 16 * std::pow(std::sin(s), 3.0f);
        const float hy =
            13 * std::cos(s) - 5 * std::cos(2 * s) - 2 * std::cos(3 * s) - std::cos(4 * s);
        outline[i] = at + V{hx, -hy} * size;
    }
    Fill(
        at.x, at.y, 30 * size + 2, alpha, [&](V p) { return Polygon(p, outline); },
        Solid({0.98f, 0.33f, 0.45f}));
}

void MascotPainter::Sparkles(const Backdrop& backdrop) {
    if (backdrop.sparkle <= 0) {
        return;
    }
    constexpr std::array<V, 6> kSpots = {
        {{52, 70}, {268, 58}, {40, 200}, {282, 190}, {90, 270}, {236, 262}}};
    for (std::size_t i = 0; i < kSpots.size(); ++i) {
        // The offset of 1.7 per spot keeps the sparkles from twinkling in step. The pulse runs
        // from 0 to 1, which gives arms 4 to 11 pixels long.
        const float pulse =
            0.5f + 0.5f * std::sin(backdrop.time * 5 + static_cast<float>(i) * 1.7f);
        const float length = 4 + 7 * pulse;
        const V at = kSpots[i];
        const auto arms = [&](V p) {
            // The smaller of two distances joins the shapes: a tall thin ellipse and a wide thin
            // one make a cross.
            return std::min(Ellipse(p, at, 1.8f, length), Ellipse(p, at, length, 1.8f));
        };
        Fill(at.x, at.y, length + 2, backdrop.sparkle * (0.4f + 0.6f * pulse), arms, Solid(kWhite));
    }
}

// Draws from back to front, each part covering what lies under it, so moving a block changes what
// is hidden. Apart from the ground shadow, the parts are given in local units and follow the
// pose's tilt, squash and scale together.
void MascotPainter::Mascot(const Pose& pose) {
    const BodyFrame body(pose);
    // Fills a shape given in the mascot's own units that lies within `radius` of `around`.
    const auto part = [&](V around, float radius, float alpha, auto distance, auto colour) {
        // Each screen pixel is taken back into local units, measured there, and the distance is
        // turned into pixels for Fill. The radius has to cover the shape as seen from `around`,
        // not from the shape's own centre.
        const V at = body.ToScreen(around);
        Fill(
            at.x, at.y, body.Reach(radius), alpha,
            [&](V p) { return body.Pixels(distance(body.ToLocal(p))); },
            [&](V p) { return colour(body.ToLocal(p)); });
    };
    const auto outlined = [&](V around, float radius, auto distance, Rgb fill, float width) {
        // The shape is first painted in ink, grown by the width, and then in its colour on top,
        // which leaves a rim of that width showing.
        part(
            around, radius + width, 1, [&](V q) { return distance(q) - width; }, Solid(kInk));
        part(around, radius, 1, distance, Solid(fill));
    };

    // The shadow on the ground shrinks as the mascot leaves it.
    const float lift = std::clamp((kCentre.y - pose.y) / 160, 0.0f, 0.7f);
    // Drawn straight on the screen, so the shadow stays on the ground at y 290 and does not tilt.
    // With the mascot at y 98, lift is (178 - 98) / 160 = 0.5, and at scale 1 without squash the
    // half width is 33 instead of 66. The cap of 0.7 keeps a small shadow under a high jump.
    const float shadowWidth = 66 * pose.scale * (1 + pose.squash) * (1 - lift);
    Fill(
        pose.x, 290, shadowWidth + 2, 0.22f * (1 - lift),
        [&](V p) {
            return Ellipse(p, {pose.x, 290}, shadowWidth, 10 * (1 - lift));
        },
        Solid({0, 0, 0}));

    // The stalk and its bulb.
    const V bulb{12, -128};
    if (pose.bulbGlow > 0) {
        // Adding 12 to the distance shrinks the disc to a radius of 18. Bulb and outline cover 16
        // of that, so a narrow ring of glow is left around them.
        part(
            bulb, 30, 0.45f * pose.bulbGlow, [&](V q) { return Circle(q, bulb, 30) + 12; },
            Solid(pose.bulb));
    }
    // The stalk's foot lies inside the body, whose top is at -92, and is hidden when the body is
    // painted later.
    part(
        {5, -101}, 22, 1,
        [&](V q) {
            return Capsule(q, {0, -84}, {10, -118}, 3.5f);
        },
        Solid(kInk));
    outlined(
        bulb, 13, [&](V q) { return Circle(q, bulb, 13); }, pose.bulb, 3);
    part(
        bulb, 13, 0.9f,
        [&](V q) {
            return Circle(q, bulb + V{-4, -5}, 4);
        },
        Solid(kWhite));

    // Feet, then arms, both behind the body.
    for (const float side : {-1.0f, 1.0f}) {
        outlined(
            {36 * side, 86}, 25,
            [&](V q) {
                return Ellipse(q, {36 * side, 86}, 25, 14);
            },
            kLimb, 3);
    }
    for (const float side : {-1.0f, 1.0f}) {
        const float angle = side < 0 ? pose.leftArm : pose.rightArm;
        const V shoulder{70 * side, 8};
        // At angle 0 the arm hangs straight down, at pi / 2 it points outwards and at pi up. The
        // side factor mirrors it, so equal angles give a symmetric pose.
        const V hand = shoulder + V{side * std::sin(angle), std::cos(angle)} * 50;
        const V middle = (shoulder + hand) * 0.5f;
        // The ink capsule is 3 units thicker than the limb above it, which matches the outline of
        // the hand. From its middle the arm reaches 25 + 15 = 40 units, within the 42 given.
        part(
            middle, 42, 1, [&](V q) { return Capsule(q, shoulder, hand, 15); }, Solid(kInk));
        part(
            middle, 42, 1, [&](V q) { return Capsule(q, shoulder, hand, 12); }, Solid(kLimb));
        outlined(
            hand, 15, [&](V q) { return Circle(q, hand, 15); }, kLimb, 3);
    }

    // The body, lit from the upper left, darker towards its rim.
    const auto bodyShape = [](V q) { return Ellipse(q, {0, 0}, 88, 92); };
    part(
        {0, 0}, 96, 1, [&](V q) { return bodyShape(q) - 3.5f; }, Solid(kInk));
    part({0, 0}, 93, 1, bodyShape, [&](V q) {
        // Brightest at the upper left: 1.07 in the middle, 1.13 at the left edge, 0.97 at the
        // bottom.
        const float light = 1.07f - 0.10f * q.y / 92 - 0.06f * q.x / 88;
        // Darkens to 0.88 at the edge and reaches full brightness 22 units further in.
        const float rim = 0.88f + 0.12f * std::clamp(-bodyShape(q) / 22, 0.0f, 1.0f);
        return Scaled(kBody, light * rim);
    });
    part(
        {0, 36}, 56, 0.95f,
        [](V q) {
            return Ellipse(q, {0, 36}, 56, 45);
        },
        Solid(kBelly));
    for (const float side : {-1.0f, 1.0f}) {
        part(
            {56 * side, 14}, 14, 0.55f,
            [&](V q) {
                return Ellipse(q, {56 * side, 14}, 14, 9);
            },
            Solid(kCheek));
    }

    // Eyes.
    const float open = std::clamp(1 - pose.blink, 0.0f, 1.0f);
    for (const float side : {-1.0f, 1.0f}) {
        const V eye{31 * side, -20};
        // Happy eyes close both; a wink closes only the eye on the right of the screen. Either
        // takes precedence over the blink.
        if (pose.happyEyes || (pose.wink && side > 0)) {
            part(
                eye, 20, 1,
                [&](V q) {
                    // Angles between pi and 2 pi are the upper half of the circle here, so the
                    // closed eye arches upwards.
                    return Arc(q, eye + V{0, 8}, 14, 1.15f * kPi, 1.85f * kPi, 5);
                },
                Solid(kInk));
            continue;
        }
        // A nearly shut eye is drawn as a line. This also keeps the ellipse below from getting a
        // height of 0, by which it would divide.
        if (open < 0.15f) {
            part(
                eye, 20, 1,
                [&](V q) {
                    return Capsule(q, eye + V{-15, 2}, eye + V{15, 2}, 2.5f);
                },
                Solid(kInk));
            continue;
        }
        // Serves both as the white of the eye and as the mask for what is painted on it.
        const auto white = [&](V q) { return Ellipse(q, eye, 21, 25 * open); };
        part(
            eye, 29, 1, [&](V q) { return white(q) - 3; }, Solid(kInk));
        part(eye, 26, 1, white, Solid(kWhite));
        // A look value of 1 moves the pupil 7 units; looking straight ahead, it sits 3 below the
        // eye's centre.
        const V pupil = eye + V{pose.lookX * 7, 3 + pose.lookY * 7};
        // The larger of two distances is the overlap of the shapes, so the lids cut off the pupil
        // as the eye closes.
        part(
            eye, 26, 1, [&](V q) { return std::max(Circle(q, pupil, 12.5f), white(q)); },
            Solid(kPupil));
        part(
            eye, 26, 1,
            [&](V q) {
                // The highlights are placed relative to the pupil and travel with it, clipped by
                // the same mask.
                return std::max(Circle(q, pupil + V{-4, -5}, 4.5f), white(q));
            },
            Solid(kWhite));
        part(
            eye, 26, 0.9f,
            [&](V q) {
                return std::max(Circle(q, pupil + V{4.5f, 4}, 2), white(q));
            },
            Solid(kWhite));
    }

    // Mouth: a smile, or open in a cheer.
    if (pose.mouthOpen < 0.05f) {
        part(
            {0, 24}, 22, 1,
            [](V q) {
                return Arc(q, {0, 14}, 17, 0.15f * kPi, 0.85f * kPi, 4);
            },
            Solid(kInk));
        // The smile ends the method here, so a part meant for every pose has to be painted before
        // the mouth.
        return;
    }
    const float depth = 4 + 20 * pose.mouthOpen;
    // The second term cuts away what lies above y 20 and leaves the lower half of the ellipse,
    // with a straight upper lip. At mouthOpen 1 it is 24 units deep.
    const auto mouth = [&](V q) { return std::max(Ellipse(q, {0, 20}, 21, depth), 20 - q.y); };
    part(
        {0, 20 + depth / 2}, 30, 1, [&](V q) { return mouth(q) - 3; }, Solid(kInk));
    part({0, 20 + depth / 2}, 27, 1, mouth, Solid(kMouth));
    part(
        {0, 20 + depth / 2}, 27, 1,
        [&](V q) {
            // The tongue sits 4 units above the mouth's lowest point and is clipped to the mouth,
            // so it sinks as the mouth opens and does not stick out.
            return std::max(Ellipse(q, {0, 20 + depth - 4}, 12, 7), mouth(q));
        },
        Solid(kTongue));
}

}  // namespace mascotvideo
