#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <vector>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwsContext;
struct SwrContext;

namespace mascotvideo {

// A file that cannot be encoded or written; the message names the file.
class VideoWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes a WebM file of VP8 pictures and a Vorbis sound, encoded in one thread with
// bit-exact settings: the same frames and samples give the same bytes.
class WebmWriter {
public:
    // Mono sound at this rate.
    static constexpr int kSoundRate = 44100;

    WebmWriter(std::filesystem::path file, int width, int height, int framesPerSecond);
    ~WebmWriter();
    WebmWriter(const WebmWriter&) = delete;
    WebmWriter& operator=(const WebmWriter&) = delete;

    // One picture: width × height RGBA texels, top row first.
    void AddFrame(std::span<const std::uint8_t> rgba);
    // The whole sound, -1 to 1; call once, before Finish.
    void SetSound(std::span<const float> samples);
    // Flushes the encoders and writes the end of the file.
    void Finish();

private:
    // Sets up the encoders and the file and writes its header.
    void Open(int width, int height, int framesPerSecond);
    // Frees everything made; safe on what is only partly made.
    void Release();
    void Fail(const char* what, int code = 0) const;
    // Sends the frame (null to flush) and writes every packet the encoder gives.
    void Encode(AVCodecContext* codec, AVStream* stream, const AVFrame* frame);

    std::filesystem::path file_;
    AVFormatContext* format_ = nullptr;
    AVCodecContext* video_ = nullptr;
    AVCodecContext* sound_ = nullptr;
    AVStream* videoStream_ = nullptr;
    AVStream* soundStream_ = nullptr;
    AVFrame* picture_ = nullptr;
    AVFrame* soundFrame_ = nullptr;
    AVPacket* packet_ = nullptr;
    SwsContext* scaler_ = nullptr;
    std::int64_t frameIndex_ = 0;
    std::vector<float> soundSamples_;
};

}  // namespace mascotvideo
