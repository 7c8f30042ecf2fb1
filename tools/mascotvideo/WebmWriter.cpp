/*
 * Encodes RGBA pictures and a mono sound into one WebM file through the FFmpeg libraries. The
 * constructor sets up the encoders, the reused frames and the muxer and writes the header, or
 * throws. AddFrame converts and encodes its picture at once, while SetSound only stores samples
 * for Finish to encode; both tracks reach the muxer through Encode. Finish must come last, since
 * it ends both encoders, and the destructor only frees: without Finish the file gets no trailer.
 */
#include "WebmWriter.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <string>

namespace mascotvideo {
namespace {

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

}  // namespace

WebmWriter::WebmWriter(std::filesystem::path file, int width, int height, int framesPerSecond)
    : file_(std::move(file)) {
    // A constructor that throws runs no destructor: what was made so far is freed here.
    try {
        Open(width, height, framesPerSecond);
    } catch (...) {
        Release();
        throw;
    }
}

void WebmWriter::Open(int width, int height, int framesPerSecond) {
    if (avformat_alloc_output_context2(&format_, nullptr, "webm", file_.c_str()) < 0) {
        Fail("cannot make a WebM file");
    }
    format_->flags |= AVFMT_FLAG_BITEXACT;

    const AVCodec* vp8 = avcodec_find_encoder_by_name("libvpx");
    const AVCodec* vorbis = avcodec_find_encoder_by_name("libvorbis");
    if (!vp8 || !vorbis) {
        Fail("no VP8 or Vorbis encoder");
    }
    video_ = avcodec_alloc_context3(vp8);
    video_->width = width;
    video_->height = height;
    video_->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is one frame, so a plain frame counter serves as the timestamp: at 25 frames a
    // second, frame 50 is shown at 2 s.
    video_->time_base = {1, framesPerSecond};
    video_->framerate = {framesPerSecond, 1};
    video_->gop_size = framesPerSecond * 2;
    video_->bit_rate = 280000;
    video_->thread_count = 1;
    video_->flags |= AV_CODEC_FLAG_BITEXACT;
    // Must be set before the encoder is opened, because that is when it decides where its headers
    // go.
    if (format_->oformat->flags & AVFMT_GLOBALHEADER) {
        video_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    av_opt_set(video_->priv_data, "deadline", "good", 0);
    av_opt_set_int(video_->priv_data, "cpu-used", 1, 0);
    // With crf set as well, libvpx aims for this quality and treats bit_rate as the upper limit.
    av_opt_set_int(video_->priv_data, "crf", 10, 0);
    // Every packet is a frame that is shown: no hidden reference frames.
    av_opt_set_int(video_->priv_data, "auto-alt-ref", 0, 0);
    if (const int result = avcodec_open2(video_, vp8, nullptr); result < 0) {
        Fail("cannot open the VP8 encoder", result);
    }

    sound_ = avcodec_alloc_context3(vorbis);
    sound_->sample_rate = kSoundRate;
    sound_->sample_fmt = AV_SAMPLE_FMT_FLTP;
    av_channel_layout_default(&sound_->ch_layout, 1);
    sound_->bit_rate = 64000;
    // One tick is one sample, so timestamps count samples.
    sound_->time_base = {1, kSoundRate};
    sound_->flags |= AV_CODEC_FLAG_BITEXACT;
    if (format_->oformat->flags & AVFMT_GLOBALHEADER) {
        sound_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    }
    if (const int result = avcodec_open2(sound_, vorbis, nullptr); result < 0) {
        Fail("cannot open the Vorbis encoder", result);
    }

    videoStream_ = avformat_new_stream(format_, nullptr);
    soundStream_ = avformat_new_stream(format_, nullptr);
    // The parameters are copied only after both encoders are open, since opening fills in the
    // setup data the track headers need.
    if (!videoStream_ || !soundStream_ ||
        avcodec_parameters_from_context(videoStream_->codecpar, video_) < 0 ||
        avcodec_parameters_from_context(soundStream_->codecpar, sound_) < 0) {
        Fail("cannot add the tracks");
    }
    // Only a request: avformat_write_header may pick another time base, which is why Encode
    // rescales every packet.
    videoStream_->time_base = video_->time_base;
    soundStream_->time_base = sound_->time_base;

    picture_ = av_frame_alloc();
    soundFrame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    if (!picture_ || !soundFrame_ || !packet_) {
        Fail("out of memory");
    }
    picture_->format = AV_PIX_FMT_YUV420P;
    picture_->width = width;
    picture_->height = height;
    if (av_frame_get_buffer(picture_, 0) < 0) {
        Fail("out of memory");
    }
    // The size stays the same; only the colour format changes, and the alpha is dropped.
    scaler_ =
        sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, AV_PIX_FMT_YUV420P,
                       SWS_BICUBIC | SWS_ACCURATE_RND | SWS_BITEXACT, nullptr, nullptr, nullptr);
    if (!scaler_) {
        Fail("cannot convert the pictures");
    }
    // Opened after all the other setup, so a failure above leaves an existing file untouched.
    if (const int result = avio_open(&format_->pb, file_.c_str(), AVIO_FLAG_WRITE); result < 0) {
        Fail("cannot open the file", result);
    }
    if (const int result = avformat_write_header(format_, nullptr); result < 0) {
        Fail("cannot write the header", result);
    }
}

WebmWriter::~WebmWriter() {
    Release();
}

// The FFmpeg free calls accept null and reset the pointers they are given; sws_freeContext does
// not reset, so scaler_ is cleared by hand. The streams belong to format_ and go with it, and pb
// must be closed while format_ still exists.
void WebmWriter::Release() {
    sws_freeContext(scaler_);
    scaler_ = nullptr;
    av_packet_free(&packet_);
    av_frame_free(&picture_);
    av_frame_free(&soundFrame_);
    avcodec_free_context(&video_);
    avcodec_free_context(&sound_);
    if (format_) {
        avio_closep(&format_->pb);
        avformat_free_context(format_);
        format_ = nullptr;
    }
}

// Always throws, so callers need no return after it. A code of 0 leaves out FFmpeg's own
// explanation.
void WebmWriter::Fail(const char* what, int code) const {
    std::string message = file_.string() + ": " + what;
    if (code < 0) {
        message += " (" + AvError(code) + ")";
    }
    throw VideoWriteError(message);
}

// The span must hold width * height * 4 bytes, rows packed without padding. The encoder may still
// hold a reference to the last picture's buffer, so the frame is made writable before it is
// overwritten.
void WebmWriter::AddFrame(std::span<const std::uint8_t> rgba) {
    if (av_frame_make_writable(picture_) < 0) {
        Fail("out of memory");
    }
    const std::uint8_t* planes[1] = {rgba.data()};
    const int strides[1] = {video_->width * 4};
    sws_scale(scaler_, planes, strides, 0, video_->height, picture_->data, picture_->linesize);
    picture_->pts = frameIndex_++;
    Encode(video_, videoStream_, picture_);
}

void WebmWriter::SetSound(std::span<const float> samples) {
    soundSamples_.assign(samples.begin(), samples.end());
}

void WebmWriter::Finish() {
    Encode(video_, videoStream_, nullptr);
    AVFrame* chunk = soundFrame_;
    // A frame size of 0 means the encoder takes any length. With 1024, 2500 samples go out as
    // 1024, 1024 and 452, stamped 0, 1024 and 2048. An empty sound skips the loop and only
    // flushes.
    const int frameSize = sound_->frame_size > 0 ? sound_->frame_size : 1024;
    for (std::size_t at = 0; at < soundSamples_.size(); at += static_cast<std::size_t>(frameSize)) {
        const auto count = static_cast<int>(
            std::min<std::size_t>(static_cast<std::size_t>(frameSize), soundSamples_.size() - at));
        // Set again on every pass, because av_frame_unref below resets these fields along with the
        // buffer.
        chunk->format = AV_SAMPLE_FMT_FLTP;
        chunk->sample_rate = kSoundRate;
        chunk->nb_samples = count;
        av_channel_layout_copy(&chunk->ch_layout, &sound_->ch_layout);
        if (av_frame_get_buffer(chunk, 0) < 0) {
            Fail("out of memory");
        }
        std::copy_n(soundSamples_.data() + at, count, reinterpret_cast<float*>(chunk->data[0]));
        chunk->pts = static_cast<std::int64_t>(at);
        Encode(sound_, soundStream_, chunk);
        av_frame_unref(chunk);
    }
    Encode(sound_, soundStream_, nullptr);
    if (const int result = av_write_trailer(format_); result < 0) {
        Fail("cannot end the file", result);
    }
}

// One frame may yield no packet or several. EAGAIN means the encoder wants more input, EOF that a
// flush is complete. Draining it after each send leaves it ready to accept the next frame.
void WebmWriter::Encode(AVCodecContext* codec, AVStream* stream, const AVFrame* frame) {
    if (const int result = avcodec_send_frame(codec, frame); result < 0) {
        Fail("cannot encode", result);
    }
    for (;;) {
        const int result = avcodec_receive_packet(codec, packet_);
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) {
            return;
        }
        if (result < 0) {
            Fail("cannot encode", result);
        }
        // For example, at 25 frames a second and a stream counting milliseconds, frame 3 becomes
        // 120.
        av_packet_rescale_ts(packet_, codec->time_base, stream->time_base);
        packet_->stream_index = stream->index;
        // Takes over the packet's data and leaves packet_ blank, so it can be reused without an
        // unref.
        if (const int written = av_interleaved_write_frame(format_, packet_); written < 0) {
            Fail("cannot write a packet", written);
        }
    }
}

}  // namespace mascotvideo
