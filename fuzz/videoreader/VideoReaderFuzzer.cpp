// Reads arbitrary bytes as a video, the way the game plays one: the clip is checked as it
// loads (its container, its tracks and every packet), then its frames are decoded at the
// picture's own size and its sound is decoded and converted. A file that cannot be used must
// be refused with one error line; nothing may crash, leak or hang.
//
// The seeds are tiny videos written by the mascot tool's encoder (16 x 16 and 24 x 16 VP8
// pictures with Vorbis sound), whole and cut short.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ErrorCounter.h"
#include "engine/services/Services.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoReader.h"

namespace {

// The most frames decoded of one input: past a key frame and the frames that follow it, and
// a bound on the time one input takes.
constexpr int kMaxFrames = 48;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::shared_ptr<ErrorCounter> console = [] {
        auto counter = std::make_shared<ErrorCounter>();
        engine::Services::SetConsole(counter);
        return counter;
    }();
    console->errors = 0;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<engine::VideoClip> clip = engine::VideoClip::FromBytes("fuzz", bytes);
    if (!clip) {
        if (console->errors != 1) {
            std::abort();  // a refused file is one error
        }
        return 0;
    }
    if (console->errors != 0 || clip->width() <= 0 || clip->height() <= 0 ||
        clip->frameCount() <= 0) {
        std::abort();
    }
    engine::LoadResult<std::unique_ptr<engine::VideoReader>> reader =
        engine::VideoReader::Open(clip->bytes());
    if (!reader) {
        std::abort();  // it opened a moment ago
    }
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(clip->width()) *
                                   static_cast<std::size_t>(clip->height()) * 4);
    double time = 0;
    std::string error;
    for (int frame = 0; frame < kMaxFrames &&
                        reader.Value()->NextFrame(rgba, clip->width(), clip->height(), time, error);
         ++frame) {
    }
    // The sound, decoded once and kept by the clip; a failure is reported, once.
    clip->Sound();
    clip->Sound();
    if (console->errors > 1) {
        std::abort();
    }
    return 0;
}
