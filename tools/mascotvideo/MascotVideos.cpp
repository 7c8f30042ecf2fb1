/*
 * Turns a fixed table of scripts into short WebM videos of the mascot, each with its own tune. For
 * each frame the script's act and the time since the start are turned into a Backdrop and a Pose,
 * the painter draws them, and the pixels go to the writer. The poses are worked out from the time
 * alone, with nothing carried over from the frame before, so a frame can be checked by itself. The
 * sound is set after the last frame, and finishing the writer comes last.
 */
#include "MascotVideos.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "WebmWriter.h"

namespace mascotvideo {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kRest = 178;  // the body's centre when standing on the ground

float Clamp01(float x) {
    return std::clamp(x, 0.0f, 1.0f);
}
// Rises past 1 and settles back, for things that pop into place.
float EaseOutBack(float x) {
    // The clamp holds the result at 1 once the time is up. It starts at 0, peaks at about 1.12
    // near x = 0.56 and comes back to 1.
    x = Clamp01(x);
    constexpr float kPull = 1.9f;
    const float u = x - 1;
    return 1 + (kPull + 1) * u * u * u + kPull * u * u;
}
// Eases from 0 to 1 with no slope at either end. Because x is clamped, callers can pass times
// before the start (giving 0) or after the end (giving 1) without a test of their own.
float Smooth(float x) {
    x = Clamp01(x);
    return x * x * (3 - 2 * x);
}
// 1 at `at`, falling to 0 within 0.09 s either side: a blink.
float Blink(float t, float at) {
    return Clamp01(1 - std::abs(t - at) / 0.09f);
}
// Hops of `height` pixels every `period` seconds from `from` on: the lift, and a squash that
// peaks at each landing.
void Hop(Pose& pose, float t, float from, float period, float height) {
    // The pose must stay untouched before the start, as fmod would give a negative phase there.
    if (t < from) {
        return;
    }
    // The phase runs from 0 at take-off to just under 1 at the next landing, and the half sine
    // below makes an arc of it.
    const float phase = std::fmod((t - from) / period, 1.0f);
    const float lift = std::sin(kPi * phase);
    // Y points down, so a lift is subtracted. Hop adds to the y and squash already in the pose, so
    // an act that sets either outright must do so before calling it.
    pose.y -= height * lift;
    // Distance in phase to the nearest contact with the ground: 0 at take-off and landing, 0.5 at
    // the top. The squash is thus +0.12 on the ground and about -0.05, slightly stretched, at the
    // top.
    const float landing = std::min(phase, 1 - phase);
    pose.squash += 0.12f * std::exp(-landing * 14) - 0.05f * lift;
}
// An arm angle between 2.0 and 2.9 radians, so a waving arm stays above sideways and below
// straight up. The speed is in swings per second.
float Wave(float t, float speed) {
    return 2.45f + 0.45f * std::sin(2 * kPi * speed * t);
}

const std::array<Rgb, 6> kBulbColours = {{{0.98f, 0.42f, 0.40f},
                                          {1.00f, 0.80f, 0.25f},
                                          {0.33f, 0.84f, 0.62f},
                                          {0.33f, 0.63f, 0.98f},
                                          {0.72f, 0.50f, 0.96f},
                                          {0.98f, 0.55f, 0.78f}}};
Rgb Rainbow(float t) {
    // Three colours pass each second, so the six take 2 seconds. At t = 0.5 the value is 1.5:
    // index 1 and a fraction of 0.5, halfway between the second and third colours. The time must
    // not be negative, since the value becomes an index.
    const float at = std::fmod(t * 3, static_cast<float>(kBulbColours.size()));
    const auto i = static_cast<std::size_t>(at);
    const Rgb a = kBulbColours[i];
    // The modulus lets the last colour blend back into the first without a jump.
    const Rgb b = kBulbColours[(i + 1) % kBulbColours.size()];
    const float f = at - static_cast<float>(i);
    return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f};
}

using soundsynth::Note;
// A rising major arpeggio from `root`, a note every `step` seconds, ending in a held chord.
std::vector<Note> Fanfare(int root, float step) {
    std::vector<Note> notes;
    const std::array<int, 4> climb = {0, 4, 7, 12};
    for (std::size_t i = 0; i < climb.size(); ++i) {
        notes.push_back({root + climb[i], step * static_cast<double>(i), 0.5});
    }
    // Half a step later than the next note of the climb would fall. With a step of 0.11 the climb
    // is at 0, 0.11, 0.22 and 0.33, and the chord at 0.495.
    const double chord = step * 4.5;
    for (const int interval : {0, 4, 7, 12}) {
        notes.push_back({root + interval, chord, 1.4});
    }
    return notes;
}
// A friendly two- or three-note "hello".
std::vector<Note> Hello(int root, bool third) {
    std::vector<Note> notes = {{root, 0.15, 0.35}, {root + 7, 0.32, 0.5}};
    if (third) {
        notes.push_back({root + 12, 0.52, 0.7});
    }
    return notes;
}

Rgb Tint(float r, float g, float b) {
    return {r, g, b};
}

}  // namespace

// The table is built on the first call and then kept for the rest of the program, so the reference
// stays valid.
const std::vector<VideoScript>& Videos() {
    static const std::vector<VideoScript> videos = [] {
        const std::string celebrations = "TockCelebrations";
        const std::string intros = "TockIntros";
        // The zero before the number is fixed text, so 1 gives 01 but a two-digit number would get
        // three digits.
        const auto celebration = [&](int number, Act act, Rgb top, Rgb bottom, int root) {
            return VideoScript{celebrations,
                               "Brindle_Tock_Celebration_0" + std::to_string(number) + ".webm",
                               act,
                               3.2f,
                               top,
                               bottom,
                               Fanfare(root, 0.11f)};
        };
        // The number is text because its zeros and its trailing b differ from entry to entry. The
        // ending is spelt webM here but webm for the celebrations, which matters where file names
        // are case-sensitive.
        const auto intro = [&](std::string number, Act act, float seconds, Rgb top, Rgb bottom,
                               int root, bool third) {
            return VideoScript{intros,
                               "Brindle_Tock_Generic_Intro_" + number + ".webM",
                               act,
                               seconds,
                               top,
                               bottom,
                               Hello(root, third)};
        };
        const Rgb sky = Tint(0.55f, 0.78f, 0.98f), skyLow = Tint(0.80f, 0.91f, 1.0f);
        const Rgb mint = Tint(0.52f, 0.88f, 0.74f), mintLow = Tint(0.84f, 0.97f, 0.90f);
        const Rgb lilac = Tint(0.74f, 0.63f, 0.96f), lilacLow = Tint(0.92f, 0.87f, 1.0f);
        const Rgb rose = Tint(0.98f, 0.66f, 0.76f), roseLow = Tint(1.0f, 0.89f, 0.92f);
        const Rgb lemon = Tint(1.0f, 0.86f, 0.50f), lemonLow = Tint(1.0f, 0.96f, 0.82f);
        return std::vector<VideoScript>{
            celebration(1, Act::Jump, sky, skyLow, 72),
            celebration(2, Act::StarBurst, lilac, lilacLow, 74),
            celebration(3, Act::Dance, mint, mintLow, 69),
            celebration(4, Act::Cheer, rose, roseLow, 72),
            celebration(5, Act::Fireworks, Tint(0.30f, 0.36f, 0.62f), Tint(0.55f, 0.50f, 0.78f),
                        76),
            intro("01", Act::Wave, 2.6f, sky, skyLow, 72, false),
            intro("02", Act::PopUp, 2.6f, mint, mintLow, 74, true),
            intro("03", Act::LookAround, 3.0f, lemon, lemonLow, 71, false),
            intro("04", Act::WaveBoth, 2.6f, rose, roseLow, 72, true),
            intro("05", Act::SlideIn, 2.8f, lilac, lilacLow, 69, false),
            intro("06", Act::Wink, 2.4f, sky, skyLow, 76, false),
            intro("07", Act::Nod, 2.4f, mint, mintLow, 67, true),
            intro("08b", Act::Heart, 2.8f, rose, roseLow, 74, false),
            intro("09b", Act::Stretch, 3.2f, lemon, lemonLow, 65, true),
            intro("010b", Act::Bounce, 2.6f, sky, skyLow, 72, true),
            intro("011b", Act::Peek, 3.0f, lilac, lilacLow, 71, false),
            intro("012b", Act::Think, 3.2f, mint, mintLow, 69, true),
            intro("013b", Act::Drop, 2.6f, lemon, lemonLow, 74, false),
            intro("014b", Act::Twirl, 2.8f, rose, roseLow, 72, true),
        };
    }();
    return videos;
}

// Sets up the frame at t seconds: first the defaults shared by the acts, then the act's own
// changes on top. Both outputs are overwritten in full, so their earlier contents don't matter.
void Stage(const VideoScript& video, float t, Backdrop& backdrop, Pose& pose) {
    // Fields not named here take their defaults, which leaves the burst and the heart at -1,
    // meaning none.
    backdrop = Backdrop{.top = video.top, .bottom = video.bottom, .time = t};
    // The seed depends on the act alone, so it is the same in every frame of a video.
    backdrop.seed = static_cast<unsigned>(video.act) + 1;
    backdrop.sparkle = 0.35f;
    pose = Pose{};
    pose.y = kRest;
    pose.scale = 0.9f;
    pose.blink = Blink(t, 1.3f);
    pose.bulb = kBulbColours[static_cast<std::size_t>(video.act) % kBulbColours.size()];
    // Breathing, so that no moment stands quite still.
    pose.squash = 0.02f * std::sin(t * 4);
    switch (video.act) {
        case Act::Jump:
            backdrop.confetti = 70;
            backdrop.confettiTime = t;
            backdrop.rays = 0.12f;
            backdrop.rayAngle = t * 0.5f;
            Hop(pose, t, 0.2f, 0.8f, 45);
            pose.leftArm = pose.rightArm = 2.3f + 0.5f * std::sin(t * 9);
            // Read after Hop, since the mouth and eyes follow the height reached: the mouth is
            // fully open from 40 pixels up, and the eyes smile above 30 of the 45.
            pose.mouthOpen = Clamp01((kRest - pose.y) / 40);
            pose.happyEyes = pose.y < kRest - 30;
            break;
        case Act::StarBurst:
            // Two bursts, at 0.15 s and 1.6 s. The time is negative before each, so from 1.5 s to
            // 1.6 s there is none.
            backdrop.burst = t < 1.5f ? t - 0.15f : t - 1.6f;
            backdrop.burstY = 110;
            backdrop.sparkle = 0.8f;
            pose.tilt = 0.22f * std::sin(2 * kPi * t / 1.2f);
            pose.leftArm = 1.6f + 1.0f * std::sin(2 * kPi * t / 0.6f);
            pose.rightArm = 1.6f - 1.0f * std::sin(2 * kPi * t / 0.6f);
            pose.wink = t > 0.6f && t < 1.8f;
            pose.mouthOpen = 0.5f;
            break;
        case Act::Dance:
            backdrop.rays = 0.10f;
            backdrop.rayAngle = -t * 0.6f;
            backdrop.sparkle = 0.9f;
            // One sway takes two hops of 0.55 s, so the landings fall as the body crosses the
            // middle and the hops peak at the far sides. Change the two periods together.
            pose.x = 160 + 26 * std::sin(2 * kPi * t / 1.1f);
            pose.tilt = -0.18f * std::sin(2 * kPi * t / 1.1f);
            Hop(pose, t, 0, 0.55f, 14);
            pose.leftArm = 1.5f + 1.1f * std::sin(2 * kPi * t / 0.55f);
            pose.rightArm = 1.5f - 1.1f * std::sin(2 * kPi * t / 0.55f);
            pose.happyEyes = true;
            pose.mouthOpen = 0.3f;
            break;
        case Act::Cheer:
            backdrop.confetti = 60;
            backdrop.confettiTime = t;
            backdrop.rays = 0.14f;
            backdrop.rayAngle = t * 0.8f;
            pose.leftArm = pose.rightArm = 2.5f + 0.45f * std::sin(2 * kPi * t * 2);
            pose.mouthOpen = 0.65f + 0.35f * std::abs(std::sin(2 * kPi * t));
            Hop(pose, t, 0.3f, 0.5f, 22);
            pose.happyEyes = std::fmod(t, 1.0f) > 0.5f;
            break;
        case Act::Fireworks: {
            // Three shots, at 0.1, 1.0 and 1.9 s. The limits here must match those of the index
            // below, or a burst would appear at another shot's place. At t = 1.2 the burst is 0.2
            // s old at (235, 90).
            const float shot = t < 1.0f ? 0.1f : (t < 1.9f ? 1.0f : 1.9f);
            const int which = t < 1.0f ? 0 : (t < 1.9f ? 1 : 2);
            backdrop.burst = t - shot;
            backdrop.burstX = std::array{90.0f, 235.0f, 160.0f}[which];
            backdrop.burstY = std::array{80.0f, 90.0f, 60.0f}[which];
            backdrop.sparkle = 1.0f;
            pose.bulb = Rainbow(t);
            pose.bulbGlow = 1;
            Hop(pose, t, 0.1f, 0.9f, 40);
            pose.leftArm = pose.rightArm = 2.2f + 0.6f * std::sin(t * 7);
            pose.mouthOpen = 0.8f;
            pose.lookY = -0.8f;
            break;
        }
        case Act::Wave:
            // The arm rises from its resting 0.35 to 2.45, the middle of Wave's swing, before the
            // waving takes over.
            pose.rightArm = t > 0.3f ? Wave(t, 2.2f) : 0.35f + Smooth(t / 0.3f) * 2.1f;
            pose.tilt = 0.06f * std::sin(2 * kPi * 2.2f * t);
            break;
        case Act::PopUp:
            // Starts 40 pixels below the bottom edge of the 320-pixel frame. The overshoot carries
            // the body to about y = 156, some 22 pixels above its rest, before it settles.
            pose.y = 360 - (360 - kRest) * EaseOutBack(t / 0.6f);
            pose.leftArm = pose.rightArm = t > 0.7f ? 1.9f + 0.3f * std::sin(t * 10) : 2.6f;
            pose.mouthOpen = t < 0.8f ? 0.6f : 0;
            break;
        case Act::LookAround:
            // The pupils go to -1 by 0.3 s and stay, go from 0 to 1 between 0.6 and 0.9 s, then
            // return to 0 between 1.2 and 1.5 s.
            pose.lookX = t < 1.2f ? (t < 0.6f ? -Smooth(t / 0.3f) : Smooth((t - 0.6f) / 0.3f))
                                  : 1 - Smooth((t - 1.2f) / 0.3f);
            pose.tilt = 0.08f * pose.lookX;
            Hop(pose, t, 1.9f, 0.5f, 26);
            // Just the first hop, which lasts from 1.9 to 2.4 s, gets the raised arms and open
            // mouth.
            if (t > 1.9f && t < 2.4f) {
                pose.leftArm = pose.rightArm = 2.4f;
                pose.mouthOpen = 0.5f;
            }
            break;
        case Act::WaveBoth:
            // At two swings a second, 0.2 s is 0.4 of a swing, which keeps the arms out of step.
            pose.leftArm = Wave(t + 0.2f, 2);
            pose.rightArm = Wave(t, 2);
            pose.mouthOpen = 0.35f;
            break;
        case Act::SlideIn: {
            const float in = Smooth(t / 0.8f);
            pose.x = -30 + 190 * in;
            // Leaning into the run, then rocking back as it stops.
            pose.tilt = t < 0.8f ? 0.25f * (1 - in) : -0.1f * std::exp(-(t - 0.8f) * 6);
            // Two hops of 0.4 s fill the 0.8 s run exactly, so the height drops to 0 at a landing
            // and not in mid-air.
            Hop(pose, t, 0, 0.4f, t < 0.8f ? 18 : 0);
            pose.rightArm = t > 1.0f ? Wave(t, 2) : 0.6f;
            break;
        }
        case Act::Wink:
            pose.wink = t > 0.7f && t < 1.6f;
            // The last factor brings the arm back to 0.35 at 1.9 s.
            pose.rightArm = 0.35f + 2.2f * Smooth((t - 0.5f) / 0.3f) * (t < 1.9f ? 1.0f : 0.0f);
            pose.tilt = pose.wink ? 0.1f : 0;
            pose.mouthOpen = pose.wink ? 0.25f : 0;
            break;
        case Act::Nod:
            // Keeping only the positive half of the sine gives a dip followed by a pause. The gaze
            // uses the same expression so that it drops with the body.
            pose.squash += 0.08f * std::max(0.0f, std::sin(2 * kPi * t * 1.6f));
            pose.lookY = 0.4f * std::max(0.0f, std::sin(2 * kPi * t * 1.6f));
            pose.bulbGlow = 0.5f + 0.5f * std::sin(t * 6);
            pose.happyEyes = t > 1.6f;
            break;
        case Act::Heart:
            backdrop.heart = t - 0.5f;
            pose.leftArm = pose.rightArm = 0.35f + 0.55f * Smooth((t - 0.3f) / 0.3f);
            pose.happyEyes = t > 0.5f && t < 2.0f;
            pose.tilt = 0.08f * std::sin(t * 3);
            break;
        case Act::Stretch: {
            // A rise times a fall: up by 0.9 s, held until 1.8 s, down again by 2.3 s. The arms,
            // squash and mouth all follow it.
            const float up = Smooth(t / 0.9f) * (1 - Smooth((t - 1.8f) / 0.5f));
            pose.leftArm = pose.rightArm = 0.35f + 2.6f * up;
            pose.squash -= 0.1f * up;
            pose.mouthOpen = t > 0.4f && t < 1.6f ? 0.8f * up : 0;
            // Replaces the shared blink at 1.3 s, which falls while the eyes are shut here, with a
            // later one.
            pose.blink = t > 0.4f && t < 1.6f ? 1.0f : Blink(t, 2.5f);
            break;
        }
        case Act::Bounce:
            backdrop.sparkle = 0.9f;
            Hop(pose, t, 0.1f, 0.6f, 36);
            // Dividing by the hop's own height of 36 gives 0 on the ground and 1 at the top, so it
            // must change along with the Hop call.
            pose.leftArm = pose.rightArm = 1.2f + 0.8f * Clamp01((kRest - pose.y) / 36);
            pose.mouthOpen = 0.4f * Clamp01((kRest - pose.y) / 36);
            break;
        case Act::Peek: {
            const float peek = EaseOutBack(t / 0.5f);
            const float step = Smooth((t - 1.3f) / 0.5f);
            // Starts beyond the right edge at 345, leans in to 250 by 0.5 s, waits, then steps to
            // the middle at 160 between 1.3 and 1.8 s.
            pose.x = 345 - 95 * peek - 90 * step;
            pose.tilt = -0.35f * (1 - step);
            pose.lookX = -1 + step;
            pose.rightArm = t > 1.9f ? Wave(t, 2.2f) : 0.35f;
            break;
        }
        case Act::Think:
            // Everything in this act turns on 1.5 s, when the idea comes: gaze, bulb, arms, mouth
            // and burst. Move the moment in all of them together.
            pose.lookX = 0.5f * (1 - Smooth((t - 1.5f) / 0.2f));
            pose.lookY = -1 + Smooth((t - 1.5f) / 0.2f);
            pose.bulb = t < 1.5f ? Rainbow(t) : Rgb{1.0f, 0.92f, 0.4f};
            pose.bulbGlow = t < 1.5f ? 0.4f : 1;
            pose.leftArm = t < 1.5f ? 0.9f : 2.7f;
            pose.rightArm = t < 1.5f ? 0.35f : 2.7f;
            pose.mouthOpen = t > 1.5f ? 0.6f : 0;
            backdrop.burst = t - 1.5f;
            backdrop.burstX = 172;
            backdrop.burstY = 40;
            break;
        case Act::Drop: {
            const float fall = Clamp01(t / 0.5f);
            // The square makes the fall speed up as under gravity: after 0.25 s the body is at 52,
            // only a quarter of the way, and at 0.5 s it reaches the ground.
            pose.y = 10 + (kRest - 10) * fall * fall;
            const float since = t - 0.5f;
            if (since > 0) {
                // A dying wobble: 0.3 wider at the impact, swinging to taller after about 0.09 s,
                // and weaker each time.
                pose.squash += 0.3f * std::exp(-since * 6) * std::cos(since * 18);
                pose.happyEyes = since < 0.6f;
                pose.leftArm = pose.rightArm = 1.8f + 0.4f * std::sin(t * 8);
            } else {
                pose.leftArm = pose.rightArm = 2.8f;
                pose.mouthOpen = 0.7f;
            }
            break;
        }
        case Act::Twirl: {
            const float spin = Clamp01(t / 0.9f);
            // A turn seen from the front: the body narrows to its edge and widens again.
            pose.squash += spin < 1 ? 0.35f * std::sin(spin * 4 * kPi) : 0;
            pose.lookX = spin < 1 ? std::sin(spin * 4 * kPi) : 0;
            pose.rightArm = t > 1.1f ? Wave(t, 2.2f) : 1.4f;
            pose.leftArm = t > 1.1f ? 0.35f : 1.4f;
            pose.mouthOpen = t < 1.0f ? 0.4f : 0;
            break;
        }
    }
}

void Write(const VideoScript& video, const std::filesystem::path& assets) {
    MascotPainter painter;
    const std::filesystem::path folder = assets / video.folder;
    // The folder comes before the writer, which is given a path inside it. A folder that already
    // exists is fine; a failure throws.
    std::filesystem::create_directories(folder);
    WebmWriter writer(folder / video.file, MascotPainter::kSize, MascotPainter::kSize,
                      kFramesPerSecond);
    // Rounded, because a length such as 2.6 has no exact float and cutting off the fraction could
    // lose a frame.
    const int frames = static_cast<int>(std::lround(video.seconds * kFramesPerSecond));
    for (int frame = 0; frame < frames; ++frame) {
        Backdrop backdrop;
        Pose pose;
        // The time comes from the frame number and isn't summed up, so rounding errors don't build
        // up over the video.
        Stage(video, static_cast<float>(frame) / kFramesPerSecond, backdrop, pose);
        writer.AddFrame(painter.Paint(backdrop, pose));
    }
    writer.SetSound(soundsynth::Jingle(video.tune, video.seconds));
    writer.Finish();
}

// Writes the videos one after another. An exception from one ends the loop, so the later ones are
// not written.
void WriteAll(const std::filesystem::path& assets) {
    for (const VideoScript& video : Videos()) {
        Write(video, assets);
    }
}

}  // namespace mascotvideo
