/*
 * Demuxes a WebM file from memory with FFmpeg and turns its picture into scaled RGBA frames and
 * its sound into PCM. Open picks the tracks and opens the picture decoder, while FFmpeg pulls the
 * bytes through the Read and Seek callbacks, which share position_. Scan, NextFrame and
 * DecodeSound then advance the same demuxer and reuse packet_, so a pass by one of them consumes
 * what the others would have read. Failures come back as text, and the destructor releases
 * whatever had been allocated by then.
 */
#include "VideoReader.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>

namespace engine {
namespace {

constexpr int kIoBufferSize = 4096;
// A longer sound than any video of the game: a bound on what a damaged file can make us keep.
constexpr double kMaxSoundSeconds = 60;
// How far from its declared length a file may end: a frame's worth of rounding.
constexpr double kLengthTolerance = 0.1;
// Longer than any video of the game by far: a damaged file's timestamps cannot keep a video
// on screen for hours.
constexpr double kMaxLength = 600;

// av_strerror fills in a generic message for a code it does not know, so the text is usable either
// way.
std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// The library's own log would print on stderr for every damaged packet: the reader reports
// what went wrong itself, once.
void QuietLibraryLog() {
    // The log level is global to the process, so one call covers every later reader, and call_once
    // keeps that true when readers are opened on several threads.
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

bool IsPictureCodec(AVCodecID id) {
    return id == AV_CODEC_ID_VP8 || id == AV_CODEC_ID_VP9;
}

bool IsSoundCodec(AVCodecID id) {
    return id == AV_CODEC_ID_VORBIS || id == AV_CODEC_ID_OPUS;
}

// The product is taken in 64 bits: 65536 x 65536 would overflow an int, but here it is simply
// larger than kMaxPixels and refused.
bool SizeAllowed(int width, int height) {
    return width > 0 && height > 0 && std::int64_t{width} * height <= VideoReader::kMaxPixels;
}

// Returns an opened decoder that the caller owns, or null with `error` set. The reader keeps the
// result in video_ or sound_, which its destructor frees.
AVCodecContext* OpenDecoder(const AVStream& stream, std::string& error) {
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    if (!codec) {
        error = std::string("no decoder for ") + avcodec_get_name(stream.codecpar->codec_id);
        return nullptr;
    }
    AVCodecContext* context = avcodec_alloc_context3(codec);
    if (!context) {
        error = "out of memory";
        return nullptr;
    }
    // The reader already runs on a thread of its own; one decoder thread keeps it at one.
    context->thread_count = 1;
    int result = avcodec_parameters_to_context(context, stream.codecpar);
    if (result >= 0) {
        result = avcodec_open2(context, codec, nullptr);
    }
    if (result < 0) {
        error = std::string("cannot open the ") + codec->name + " decoder: " + AvError(result);
        // This also sets `context` to null, so the return below reports the failure.
        avcodec_free_context(&context);
    }
    return context;
}

}  // namespace

// `bytes` must not be null. The reader shares ownership of it because the callbacks copy from it
// for as long as the demuxer lives. When OpenTracks fails halfway, the reader's destructor cleans
// up the part that was built.
LoadResult<std::unique_ptr<VideoReader>> VideoReader::Open(
    std::shared_ptr<const std::string> bytes) {
    QuietLibraryLog();
    std::unique_ptr<VideoReader> reader(new VideoReader());
    reader->bytes_ = std::move(bytes);
    std::string error;
    if (!reader->OpenTracks(error)) {
        return LoadResult<std::unique_ptr<VideoReader>>::Failure(error);
    }
    return LoadResult<std::unique_ptr<VideoReader>>::Success(std::move(reader));
}

bool VideoReader::OpenTracks(std::string& error) {
    if (bytes_->size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = "the file is too large";
        return false;
    }
    // The buffer must come from av_malloc, since the library may free it and put another in its
    // place.
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(kIoBufferSize));
    // `this` is handed to the callbacks as their opaque pointer, so the reader must stay at one
    // address; it lives on the heap and cannot be copied.
    io_ = buffer ? avio_alloc_context(buffer, kIoBufferSize, 0, this, &Read, nullptr, &Seek)
                 : nullptr;
    format_ = avformat_alloc_context();
    packet_ = av_packet_alloc();
    frame_ = av_frame_alloc();
    // Without an I/O context nothing else owns the buffer, so it is freed here; av_free accepts
    // null when the buffer itself was what failed.
    if (!io_) {
        av_free(buffer);
    }
    if (!io_ || !format_ || !packet_ || !frame_) {
        error = "out of memory";
        return false;
    }
    // The custom I/O has to be in place before the input is opened, as no file name is given. The
    // flag tells the library that io_ is not its to close, which leaves that to the destructor.
    format_->pb = io_;
    format_->flags |= AVFMT_FLAG_CUSTOM_IO;
    // Only the WebM reader looks at the bytes: no other container's parser sees outside input.
    const AVInputFormat* webm = av_find_input_format("webm");
    if (const int result = avformat_open_input(&format_, nullptr, webm, nullptr); result < 0) {
        // On failure the library frees the context it was given.
        format_ = nullptr;
        error = "not a WebM file (" + AvError(result) + ")";
        return false;
    }
    // This may read packets ahead to fill in the track parameters; the library keeps them and
    // av_read_frame still returns them.
    if (const int result = avformat_find_stream_info(format_, nullptr); result < 0) {
        error = "cannot read its tracks (" + AvError(result) + ")";
        return false;
    }
    // The first track of each kind with an accepted codec wins, and others are passed over. A file
    // whose only sound is in another codec therefore opens as one without sound, while a missing
    // picture track is an error.
    for (unsigned i = 0; i < format_->nb_streams; ++i) {
        const AVCodecParameters& track = *format_->streams[i]->codecpar;
        if (videoStream_ < 0 && track.codec_type == AVMEDIA_TYPE_VIDEO &&
            IsPictureCodec(track.codec_id)) {
            videoStream_ = static_cast<int>(i);
        } else if (soundStream_ < 0 && track.codec_type == AVMEDIA_TYPE_AUDIO &&
                   IsSoundCodec(track.codec_id)) {
            soundStream_ = static_cast<int>(i);
        }
    }
    if (videoStream_ < 0) {
        error = "no VP8 or VP9 picture track";
        return false;
    }
    const AVCodecParameters& picture = *format_->streams[videoStream_]->codecpar;
    if (!SizeAllowed(picture.width, picture.height)) {
        error = "a picture of " + std::to_string(picture.width) + " x " +
                std::to_string(picture.height) + " pixels, more than " +
                std::to_string(kMaxPixels) + " in all or none";
        return false;
    }
    // Only the picture decoder is opened here; DecodeSound opens the sound decoder when it is
    // called.
    video_ = OpenDecoder(*format_->streams[videoStream_], error);
    return video_ != nullptr;
}

// Runs on half-built readers too: the library's free functions accept null members, and only the
// access to io_->buffer needs a check. The format context is closed before io_, because it reads
// through it. The buffer is freed through io_, since the library may have replaced the one
// allocated in OpenTracks.
VideoReader::~VideoReader() {
    sws_freeContext(scaler_);
    avcodec_free_context(&video_);
    avcodec_free_context(&sound_);
    av_frame_free(&frame_);
    av_packet_free(&packet_);
    avformat_close_input(&format_);
    if (io_) {
        av_freep(&io_->buffer);
    }
    avio_context_free(&io_);
}

// The size the container declares, which a decoded frame need not share. It needs videoStream_ to
// be set, as it is in any reader that Open returned.
int VideoReader::width() const {
    return format_->streams[videoStream_]->codecpar->width;
}

int VideoReader::height() const {
    return format_->streams[videoStream_]->codecpar->height;
}

int VideoReader::Read(void* opaque, std::uint8_t* buffer, int size) {
    auto& reader = *static_cast<VideoReader*>(opaque);
    const std::string& bytes = *reader.bytes_;
    // Seek keeps position_ within the file's size, so this subtraction cannot wrap around.
    const std::size_t left = bytes.size() - reader.position_;
    if (left == 0) {
        // The end has to be reported with this code; FFmpeg does not take a count of 0 as the end
        // of the file.
        return AVERROR_EOF;
    }
    const std::size_t count = std::min(left, static_cast<std::size_t>(size));
    std::memcpy(buffer, bytes.data() + reader.position_, count);
    reader.position_ += count;
    return static_cast<int>(count);
}

std::int64_t VideoReader::Seek(void* opaque, std::int64_t offset, int whence) {
    auto& reader = *static_cast<VideoReader*>(opaque);
    const auto size = static_cast<std::int64_t>(reader.bytes_->size());
    std::int64_t target = 0;
    // AVSEEK_FORCE is only a hint that may be combined with the mode, so it is masked out before
    // the comparison.
    switch (whence & ~AVSEEK_FORCE) {
        case AVSEEK_SIZE:
            // A question about the size, not a move: position_ stays where it is.
            return size;
        case SEEK_SET:
            target = offset;
            break;
        case SEEK_CUR:
            target = static_cast<std::int64_t>(reader.position_) + offset;
            break;
        case SEEK_END:
            target = size + offset;
            break;
        default:
            return -1;
    }
    // A target equal to the size is allowed and makes the next Read report the end. A refused seek
    // leaves position_ unchanged.
    if (target < 0 || target > size) {
        return -1;
    }
    reader.position_ = static_cast<std::size_t>(target);
    return target;
}

// Counts from the track's own start time, or from 0 if it has none. With a time base of 1/1000, a
// start of 500 and a timestamp of 1500, the result is 1.0.
double VideoReader::Seconds(int stream, std::int64_t timestamp) const {
    const AVStream& track = *format_->streams[stream];
    const std::int64_t start = track.start_time == AV_NOPTS_VALUE ? 0 : track.start_time;
    // In double: a damaged file's timestamps may be anything, and their difference overflow.
    return (static_cast<double>(timestamp) - static_cast<double>(start)) * av_q2d(track.time_base);
}

LoadResult<VideoReader::Summary> VideoReader::Scan() {
    Summary summary{.width = width(), .height = height(), .hasSound = soundStream_ >= 0};
    const AVStream& picture = *format_->streams[videoStream_];
    const AVRational rate =
        picture.avg_frame_rate.num > 0 ? picture.avg_frame_rate : picture.r_frame_rate;
    // The fallback duration for picture packets that carry none: a rate of 25/1 gives 0.04 s, and
    // an unknown rate gives 0.
    const double frameSeconds = rate.num > 0 ? av_q2d(av_inv_q(rate)) : 0;
    double end = 0;
    for (;;) {
        const int result = av_read_frame(format_, packet_);
        if (result == AVERROR_EOF) {
            break;
        }
        if (result < 0) {
            return LoadResult<Summary>::Failure("a packet cannot be read (" + AvError(result) +
                                                ")");
        }
        const int stream = packet_->stream_index;
        if ((stream == videoStream_ || stream == soundStream_) && packet_->pts != AV_NOPTS_VALUE) {
            const double duration = packet_->duration > 0
                                        ? static_cast<double>(packet_->duration) *
                                              av_q2d(format_->streams[stream]->time_base)
                                        : (stream == videoStream_ ? frameSeconds : 0);
            // The maximum is kept because the last packet read need not be the one that ends last:
            // tracks are interleaved. A picture packet at 1.96 s lasting 0.04 s moves the end to
            // 2.0 s.
            end = std::max(end, Seconds(stream, packet_->pts) + duration);
        }
        // Counts packets, including those without a timestamp, since nothing is decoded here.
        if (stream == videoStream_) {
            ++summary.frameCount;
        }
        av_packet_unref(packet_);
    }
    if (summary.frameCount == 0) {
        return LoadResult<Summary>::Failure("no frames");
    }
    char text[96];
    // A file that declares no duration skips this comparison. With 10.00 s declared, an end at
    // 9.95 s passes and one at 9.85 s is reported as cut short.
    if (format_->duration > 0) {
        const double declared = static_cast<double>(format_->duration) / AV_TIME_BASE;
        if (end < declared - kLengthTolerance) {
            std::snprintf(text, sizeof text, "cut short: it ends at %.2f s of its %.2f s", end,
                          declared);
            return LoadResult<Summary>::Failure(text);
        }
        if (end > declared + kLengthTolerance) {
            std::snprintf(text, sizeof text, "packets up to %.2f s past its end at %.2f s", end,
                          declared);
            return LoadResult<Summary>::Failure(text);
        }
    }
    // Written as a negated comparison so that a NaN would be refused as well. It also bounds files
    // that declare no duration.
    if (!(end <= kMaxLength)) {
        std::snprintf(text, sizeof text, "longer than %.0f s", kMaxLength);
        return LoadResult<Summary>::Failure(text);
    }
    summary.length = end;
    return LoadResult<Summary>::Success(summary);
}

// Asks the decoder for a frame first and feeds it packets only while it wants more, because one
// packet need not yield exactly one frame. `error` is not touched at the normal end, so the caller
// must pass it in empty to tell the end from a failure.
bool VideoReader::NextFrame(std::span<std::uint8_t> rgba, int width, int height, double& time,
                            std::string& error) {
    if (!SizeAllowed(width, height) ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        error = "a frame buffer of the wrong size";
        return false;
    }
    for (;;) {
        int result = avcodec_receive_frame(video_, frame_);
        if (result == 0) {
            break;
        }
        if (result == AVERROR_EOF) {
            return false;
        }
        if (result != AVERROR(EAGAIN)) {
            error = "a frame cannot be decoded (" + AvError(result) + ")";
            return false;
        }
        // The decoder has had its last packet, so there is nothing left to feed it.
        if (flushed_) {
            return false;
        }
        result = av_read_frame(format_, packet_);
        if (result == AVERROR_EOF) {
            // A null packet starts draining: the loop goes on to collect the frames the decoder
            // still holds, until it reports its end.
            avcodec_send_packet(video_, nullptr);
            flushed_ = true;
            continue;
        }
        if (result < 0) {
            error = "a packet cannot be read (" + AvError(result) + ")";
            return false;
        }
        // The decoder has just asked for input, so it has room for this packet. For packets of
        // other tracks `result` keeps its non-negative value from the read, and they are dropped.
        if (packet_->stream_index == videoStream_) {
            result = avcodec_send_packet(video_, packet_);
        }
        av_packet_unref(packet_);
        if (result < 0) {
            error = "a frame cannot be decoded (" + AvError(result) + ")";
            return false;
        }
    }
    const auto format = static_cast<AVPixelFormat>(frame_->format);
    // OpenTracks checked only the container's size; the coded picture can differ from it and can
    // change between frames, so each frame is checked before scaling.
    if (!SizeAllowed(frame_->width, frame_->height) || !sws_isSupportedInput(format)) {
        av_frame_unref(frame_);
        error = "a frame of a size or kind that cannot be shown";
        return false;
    }
    // Reuses the scaler while sizes and format stay the same, and replaces it when they change.
    scaler_ = sws_getCachedContext(scaler_, frame_->width, frame_->height, format, width, height,
                                   AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler_) {
        av_frame_unref(frame_);
        error = "a frame cannot be converted";
        return false;
    }
    // The picture's top row is written last: a negative stride turns it upside down, into the
    // texture's row order.
    const int stride = width * 4;
    // For a 2 x 4 picture the stride is 8, so the rows go to offsets 24, 16, 8 and 0.
    std::uint8_t* planes[4] = {rgba.data() + static_cast<std::size_t>(height - 1) * stride, nullptr,
                               nullptr, nullptr};
    const int strides[4] = {-stride, 0, 0, 0};
    sws_scale(scaler_, frame_->data, frame_->linesize, 0, frame_->height, planes, strides);
    const std::int64_t timestamp = frame_->best_effort_timestamp;
    time = timestamp == AV_NOPTS_VALUE ? 0 : Seconds(videoStream_, timestamp);
    av_frame_unref(frame_);
    return true;
}

// Decodes the whole track in one pass. The decoder, the resampler and `samples` are shared by the
// two lambdas below, which return false with `error` set to stop the loop.
LoadResult<std::vector<std::int16_t>> VideoReader::DecodeSound() {
    using Result = LoadResult<std::vector<std::int16_t>>;
    std::vector<std::int16_t> samples;
    if (soundStream_ < 0) {
        return Result::Success(std::move(samples));
    }
    std::string error;
    sound_ = OpenDecoder(*format_->streams[soundStream_], error);
    if (!sound_) {
        return Result::Failure(error);
    }
    SwrContext* resampler = nullptr;
    int inputFormat = 0;
    int inputRate = 0;
    int inputChannels = 0;
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    // 60 s at 44100 Hz in two channels makes 5,292,000 values.
    const auto maxSamples =
        static_cast<std::size_t>(kMaxSoundSeconds * kSoundRate) * kSoundChannels;
    // Converts the decoder's frame (null: what the resampler still holds) onto the end of
    // `samples`.
    const auto convert = [&](const AVFrame* frame) {
        const int inputCount = frame ? frame->nb_samples : 0;
        // An upper bound on the output per channel, counting what the resampler has buffered. The
        // vector grows by this much first and is cut to the count really written afterwards: room
        // for 1100 adds 2200 values, and 1024 written leaves 2048.
        const int room = swr_get_out_samples(resampler, inputCount);
        if (room < 0) {
            error = "the sound cannot be converted";
            return false;
        }
        const std::size_t at = samples.size();
        if (at + static_cast<std::size_t>(room) * kSoundChannels > maxSamples) {
            error = "the sound is longer than " + std::to_string(int(kMaxSoundSeconds)) + " s";
            return false;
        }
        samples.resize(at + static_cast<std::size_t>(room) * kSoundChannels);
        auto* out = reinterpret_cast<std::uint8_t*>(samples.data() + at);
        const int written = swr_convert(
            resampler, &out, room,
            frame ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr, inputCount);
        if (written < 0) {
            error = "the sound cannot be converted (" + AvError(written) + ")";
            return false;
        }
        samples.resize(at + static_cast<std::size_t>(written) * kSoundChannels);
        return true;
    };
    // Takes every frame the decoder has ready.
    const auto drain = [&] {
        for (;;) {
            const int result = avcodec_receive_frame(sound_, frame_);
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) {
                return true;
            }
            if (result < 0) {
                error = "the sound cannot be decoded (" + AvError(result) + ")";
                return false;
            }
            if (resampler && (frame_->format != inputFormat || frame_->sample_rate != inputRate ||
                              frame_->ch_layout.nb_channels != inputChannels)) {
                // The resampler reads as many planes as it was set up for.
                error = "the sound changes its format";
                av_frame_unref(frame_);
                return false;
            }
            // The resampler is set up from the first decoded frame, whose format, rate and layout
            // are then the ones every later frame must match.
            if (!resampler) {
                inputFormat = frame_->format;
                inputRate = frame_->sample_rate;
                inputChannels = frame_->ch_layout.nb_channels;
                if (swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_S16, kSoundRate,
                                        &frame_->ch_layout,
                                        static_cast<AVSampleFormat>(frame_->format),
                                        frame_->sample_rate, 0, nullptr) < 0 ||
                    swr_init(resampler) < 0) {
                    error = "the sound's format cannot be converted";
                    av_frame_unref(frame_);
                    return false;
                }
            }
            const bool converted = convert(frame_);
            av_frame_unref(frame_);
            if (!converted) {
                return false;
            }
        }
    };
    bool ok = true;
    for (;;) {
        const int result = av_read_frame(format_, packet_);
        if (result == AVERROR_EOF) {
            // At the end both stages are emptied in order: the decoder's remaining frames first,
            // then the samples the resampler holds back. Without a resampler no frame was ever
            // decoded, and the result is empty.
            ok = avcodec_send_packet(sound_, nullptr) >= 0 && drain() &&
                 (!resampler || convert(nullptr));
            break;
        }
        if (result < 0) {
            error = "a packet cannot be read (" + AvError(result) + ")";
            ok = false;
            break;
        }
        if (packet_->stream_index == soundStream_) {
            if (const int sent = avcodec_send_packet(sound_, packet_); sent < 0) {
                error = "the sound cannot be decoded (" + AvError(sent) + ")";
                ok = false;
            }
        }
        av_packet_unref(packet_);
        // The decoder is drained after each packet, so it has room for the next one.
        if (!ok || !drain()) {
            ok = false;
            break;
        }
    }
    swr_free(&resampler);
    if (!ok) {
        return Result::Failure(error);
    }
    return Result::Success(std::move(samples));
}

}  // namespace engine
