#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "MascotPainter.h"
#include "soundsynth/SoundSynth.h"

namespace mascotvideo {

// What the mascot does in one video.
enum class Act {
    Jump,
    StarBurst,
    Dance,
    Cheer,
    Fireworks,
    Wave,
    PopUp,
    LookAround,
    WaveBoth,
    SlideIn,
    Wink,
    Nod,
    Heart,
    Stretch,
    Bounce,
    Peek,
    Think,
    Drop,
    Twirl,
};

struct VideoScript {
    std::string folder;  // under the game's assets
    std::string file;    // with its extension
    Act act;
    float seconds;
    Rgb top;  // the backdrop's colours
    Rgb bottom;
    std::vector<soundsynth::Note> tune;
};

inline constexpr int kFramesPerSecond = 25;

// The game's mascot videos: five celebrations, then fourteen intros.
const std::vector<VideoScript>& Videos();

// The backdrop and the mascot's pose `time` seconds into the video.
void Stage(const VideoScript& video, float time, Backdrop& backdrop, Pose& pose);

// Draws, encodes and writes the video as "<assets>/<its folder>/<its file>", creating the
// folder. The same script gives the same bytes. Throws VideoWriteError when the file cannot
// be written.
void Write(const VideoScript& video, const std::filesystem::path& assets);
// Writes every video.
void WriteAll(const std::filesystem::path& assets);

}  // namespace mascotvideo
