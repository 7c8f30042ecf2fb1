// soundsynth: makes the game's sound effects and music by synthesis.
//
//   soundsynth <output folder>
//
// Every sound becomes "<output folder>/<name>.ogg"; the same program writes the same bytes.
// The exit status is 0 when every sound was written, 1 otherwise, 2 for a wrong call.

#include <iostream>
#include <string_view>

#include "SoundSynth.h"

int main(int argc, char** argv) {
    if (argc != 2 || std::string_view(argv[1]).starts_with("--")) {
        std::cerr << "usage: soundsynth <output folder>\n";
        return 2;
    }
    try {
        soundsynth::WriteAll(argv[1]);
    } catch (const soundsynth::SoundSynthError& error) {
        std::cerr << "soundsynth: " << error.what() << '\n';
        return 1;
    }
    std::cout << "soundsynth: " << soundsynth::SoundNames().size() << " sounds written to "
              << argv[1] << '\n';
    return 0;
}
