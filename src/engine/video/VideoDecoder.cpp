/*
 * Runs a producer and consumer pair over a short queue of decoded frames. The worker fills
 * `ready_` up to `kAhead` frames and sleeps; TakeDue removes the due ones, returns their buffers
 * through `spare_` and wakes it. The mutex guards the queues, flags and error, while the reader is
 * used by the worker alone.
 */
#include "VideoDecoder.h"

namespace engine {

VideoDecoder::VideoDecoder(std::unique_ptr<VideoReader> reader, int width, int height)
    : reader_(std::move(reader)), width_(width), height_(height), worker_([this] { Run(); }) {}

VideoDecoder::~VideoDecoder() {
    {
        // Changed under the lock so that the worker cannot miss the wake-up between testing its
        // condition and going to sleep.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void VideoDecoder::Run() {
    const auto size = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4;
    for (;;) {
        Frame frame;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || ready_.size() < kAhead; });
            if (stop_) {
                return;
            }
            if (!spare_.empty()) {
                frame.rgba = std::move(spare_.back());
                spare_.pop_back();
            }
        }
        frame.rgba.resize(size);
        std::string error;
        // Decoded without the lock, so TakeDue does not wait for a frame in progress.
        const bool decoded = reader_->NextFrame(frame.rgba, width_, height_, frame.time, error);
        std::lock_guard lock(mutex_);
        if (!decoded) {
            if (!error.empty()) {
                error_ = std::move(error);
            }
            done_ = true;
            return;
        }
        ready_.push_back(std::move(frame));
    }
}

bool VideoDecoder::TakeDue(double time, Frame& shown, int& skipped) {
    bool taken = false;
    {
        std::lock_guard lock(mutex_);
        // With frames at 0.04, 0.08 and 0.12, time 0.1 leaves 0.08 in `shown`, adds 1 to `skipped`
        // and keeps 0.12 queued.
        while (!ready_.empty() && ready_.front().time <= time) {
            if (taken) {
                ++skipped;
            }
            spare_.push_back(std::move(shown.rgba));
            shown = std::move(ready_.front());
            ready_.pop_front();
            taken = true;
        }
    }
    if (taken) {
        wake_.notify_one();
    }
    return taken;
}

bool VideoDecoder::Finished() const {
    std::lock_guard lock(mutex_);
    return done_ && ready_.empty();
}

std::optional<std::string> VideoDecoder::Error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

}  // namespace engine
