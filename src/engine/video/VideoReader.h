#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/services/LoadResult.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;
struct AVPacket;
struct SwsContext;

namespace engine {

// Reads a WebM file held in memory: its VP8 or VP9 picture as RGBA frames in display order,
// and its Vorbis or Opus sound (the first sound track) as 16-bit PCM. The bytes come from
// outside the game: every fault of the file is an error text, never a crash, and a picture
// larger than kMaxPixels is refused before any frame is decoded. One reader is used by one
// thread at a time.
class VideoReader {
public:
    // More than a full-HD picture: nothing the game ships comes near it.
    static constexpr std::int64_t kMaxPixels = 1920 * 1080;
    // The sound as the game's audio mixes it.
    static constexpr int kSoundRate = 44100;
    static constexpr int kSoundChannels = 2;

    struct Summary {
        int width = 0;
        int height = 0;
        // Seconds from the first frame to the end of the last one.
        double length = 0;
        int frameCount = 0;
        bool hasSound = false;
    };

    // Checks the container and its tracks; null with the reason when it is not a WebM file
    // with a picture track this reader decodes.
    static LoadResult<std::unique_ptr<VideoReader>> Open(std::shared_ptr<const std::string> bytes);
    ~VideoReader();
    VideoReader(const VideoReader&) = delete;
    VideoReader& operator=(const VideoReader&) = delete;

    int width() const;
    int height() const;

    // Walks every packet without decoding: the length, the frames and whether the file ends
    // where its header says it does. A file cut short, or one whose packets cannot be read,
    // is an error. Use a reader of its own: it leaves the file at its end.
    LoadResult<Summary> Scan();

    // The next frame scaled to `width` × `height` into `rgba` (4 bytes a texel, the picture's
    // bottom row first, as textures hold it), with its time in seconds from the first frame.
    // False at the end of the picture track, and false with `error` set when a packet cannot
    // be read or decoded.
    bool NextFrame(std::span<std::uint8_t> rgba, int width, int height, double& time,
                   std::string& error);

    // The whole sound track from the start, as interleaved kSoundChannels-channel samples at
    // kSoundRate; empty without a sound track. Use a reader of its own: it reads the file
    // from the start and leaves it at the end.
    LoadResult<std::vector<std::int16_t>> DecodeSound();

private:
    VideoReader() = default;
    bool OpenTracks(std::string& error);
    static int Read(void* opaque, std::uint8_t* buffer, int size);
    static std::int64_t Seek(void* opaque, std::int64_t offset, int whence);
    // Seconds from the start of the file to `timestamp` of `stream`.
    double Seconds(int stream, std::int64_t timestamp) const;

    std::shared_ptr<const std::string> bytes_;
    std::size_t position_ = 0;
    AVIOContext* io_ = nullptr;
    AVFormatContext* format_ = nullptr;
    AVCodecContext* video_ = nullptr;
    AVCodecContext* sound_ = nullptr;
    int videoStream_ = -1;
    int soundStream_ = -1;
    AVPacket* packet_ = nullptr;
    AVFrame* frame_ = nullptr;
    SwsContext* scaler_ = nullptr;
    bool flushed_ = false;  // the demuxer has ended and the picture decoder was told so
};

}  // namespace engine
