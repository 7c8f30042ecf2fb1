#pragma once

#include <cstdint>
#include <vector>

namespace mascotvideo {

struct Rgb {
    float r = 0;
    float g = 0;
    float b = 0;
};

// How the mascot stands in one frame. Positions are pixels from the top left, y down.
struct Pose {
    float x = 160;  // body centre
    float y = 178;
    float scale = 1;
    float squash = 0;  // above 0 wider and shorter, below 0 taller and narrower
    float tilt = 0;    // radians, clockwise
    // Arm angles in radians from hanging down (0) through sideways (pi / 2) to straight up (pi).
    float leftArm = 0.35f;
    float rightArm = 0.35f;
    float blink = 0;         // 0 open, 1 shut
    bool happyEyes = false;  // shut in a smile, as when laughing
    bool wink = false;       // the right eye shut in a smile
    float lookX = 0;         // the pupils' offset, -1 to 1
    float lookY = 0;
    float mouthOpen = 0;  // 0 a smile, 1 a wide open cheer
    Rgb bulb{1.0f, 0.85f, 0.3f};
    float bulbGlow = 0;  // 0 to 1
};

// What moves around the mascot in one frame.
struct Backdrop {
    Rgb top;
    Rgb bottom;
    float rays = 0;          // opacity of the turning rays behind the mascot
    float rayAngle = 0;      // radians
    int confetti = 0;        // pieces falling
    float confettiTime = 0;  // seconds since they began to fall
    float burst = -1;        // seconds since a burst of stars, below 0 for none
    float burstX = 160;
    float burstY = 120;
    float heart = -1;   // seconds since a heart began to rise, below 0 for none
    float sparkle = 0;  // opacity of the twinkles around the mascot
    float time = 0;     // seconds, for the twinkles
    unsigned seed = 1;
};

// Draws the game's mascot: a round, sunny creature with big eyes and a bulb on a stalk that
// takes the colours of the game. Every drawing is anti-aliased by its distance to the edge.
class MascotPainter {
public:
    static constexpr int kSize = 320;

    // The frame as RGBA texels, top row first, opaque.
    std::vector<std::uint8_t> Paint(const Backdrop& backdrop, const Pose& pose);

private:
    void Background(const Backdrop& backdrop);
    void Confetti(const Backdrop& backdrop);
    void Stars(const Backdrop& backdrop);
    void Heart(const Backdrop& backdrop);
    void Sparkles(const Backdrop& backdrop);
    void Mascot(const Pose& pose);

    // Blends the colour `colour(x, y)` gives over every pixel of the box around (x, y) with
    // the half-width `reach`, at the coverage that the signed distance `distance(x, y)` (in
    // pixels, below 0 inside) gives, times `alpha`.
    template <class Distance, class Colour>
    void Fill(float x, float y, float reach, float alpha, Distance distance, Colour colour);

    std::vector<Rgb> pixels_;
};

}  // namespace mascotvideo
