#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "VideoReader.h"

namespace engine {

// Decodes a video's frames ahead of time on one worker thread of its own, a few frames ahead
// of the main thread, which takes them when they are due. Destroying it stops the worker and
// waits for it.
class VideoDecoder {
public:
    struct Frame {
        std::vector<std::uint8_t> rgba;  // width × height texels, bottom row first
        double time = 0;                 // seconds from the first frame
    };

    // Decodes the frames `reader` has still to give, scaled to `width` × `height`.
    VideoDecoder(std::unique_ptr<VideoReader> reader, int width, int height);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // Puts the latest decoded frame whose time is at most `time` into `shown` (whose buffer
    // is reused), passing over earlier ones; false when no frame is due. How many frames
    // were passed over is added to `skipped`.
    bool TakeDue(double time, Frame& shown, int& skipped);
    // Every frame was decoded and taken.
    bool Finished() const;
    // Why decoding stopped early, once it has.
    std::optional<std::string> Error() const;

private:
    // Frames decoded ahead: enough to ride out a slow frame of the game.
    static constexpr std::size_t kAhead = 4;

    void Run();

    std::unique_ptr<VideoReader> reader_;
    int width_;
    int height_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Frame> ready_;
    std::vector<std::vector<std::uint8_t>> spare_;  // buffers given back, to decode into
    bool stop_ = false;
    bool done_ = false;
    std::optional<std::string> error_;
    std::thread worker_;  // last: it starts once everything above is made
};

}  // namespace engine
