// mascotvideo: draws the game's mascot videos and encodes them as WebM (VP8 and Vorbis).
//
//   mascotvideo <assets folder>
//
// Every video becomes "<assets folder>/<its folder>/<its file>". The exit status is 0 when
// every video was written, 1 otherwise, 2 for a wrong call.

#include <iostream>
#include <string_view>

extern "C" {
#include <libavutil/log.h>
}

#include "MascotVideos.h"
#include "WebmWriter.h"

int main(int argc, char** argv) {
    if (argc != 2 || std::string_view(argv[1]).starts_with("--")) {
        std::cerr << "usage: mascotvideo <assets folder>\n";
        return 2;
    }
    // The encoders' banners are not news; their errors are.
    av_log_set_level(AV_LOG_ERROR);
    try {
        mascotvideo::WriteAll(argv[1]);
    } catch (const mascotvideo::VideoWriteError& error) {
        std::cerr << "mascotvideo: " << error.what() << '\n';
        return 1;
    }
    std::cout << "mascotvideo: " << mascotvideo::Videos().size() << " videos written to " << argv[1]
              << '\n';
    return 0;
}
