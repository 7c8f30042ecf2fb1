// levelart: makes the level pictures from their text sources.
//
//   levelart <source.txt> <out.png>
//   levelart --all <sources dir> <png dir>
//
// With --all every "<name>.txt" in the sources folder becomes "<png dir>/<name>.png". A bad
// source is reported with its file and line and writes nothing; the others are still made.
// The exit status is 0 when every picture was written, 1 otherwise, 2 for a wrong call.

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <system_error>
#include <vector>

#include "LevelArt.h"
#include "LevelArtError.h"
#include "PngFile.h"

namespace {

constexpr std::string_view kSourceExtension = ".txt";
constexpr std::string_view kPictureExtension = ".png";

bool MakePicture(const std::filesystem::path& source, const std::filesystem::path& picture) {
    try {
        levelart::WritePng(levelart::LevelArt::ReadFile(source).Image(), picture);
        return true;
    } catch (const levelart::LevelArtError& error) {
        std::cerr << error.what() << '\n';
        return false;
    }
}

int MakeAll(const std::filesystem::path& sources, const std::filesystem::path& pictures) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(sources, error)) {
        if (entry.is_regular_file() && entry.path().extension() == kSourceExtension) {
            files.push_back(entry.path());
        }
    }
    if (error) {
        std::cerr << sources.string() << ": cannot list the sources: " << error.message() << '\n';
        return 1;
    }
    std::filesystem::create_directories(pictures, error);
    if (error) {
        std::cerr << pictures.string() << ": cannot create the folder: " << error.message() << '\n';
        return 1;
    }
    std::sort(files.begin(), files.end());
    std::size_t written = 0;
    for (const std::filesystem::path& source : files) {
        std::filesystem::path picture = pictures / source.stem();
        picture += kPictureExtension;
        written += MakePicture(source, picture) ? 1 : 0;
    }
    std::cout << "levelart: " << written << " of " << files.size() << " pictures written to "
              << pictures.string() << '\n';
    return written == files.size() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (arguments.size() == 3 && arguments[0] == "--all") {
        return MakeAll(arguments[1], arguments[2]);
    }
    if (arguments.size() == 2 && !arguments[0].starts_with("--")) {
        return MakePicture(arguments[0], arguments[1]) ? 0 : 1;
    }
    std::cerr << "usage: levelart <source.txt> <out.png>\n"
                 "       levelart --all <sources dir> <png dir>\n";
    return 2;
}
