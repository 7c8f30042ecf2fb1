/*
 * Turns the bytes of a video file into a clip that has been scanned once, and decodes its sound on
 * demand. Load fetches the bytes and hands them to FromBytes, which opens and scans them before a
 * clip exists. Copies of a clip point to one Data, so the error flag and the decoded sound are
 * shared between them.
 */
#include "VideoClip.h"

#include "engine/services/Services.h"

namespace engine {
namespace {

void LogCannotPlay(std::string_view name, std::string_view reason) {
    Services::Console().Error("Video: cannot play \"" + std::string(name) +
                              "\": " + std::string(reason));
}

}  // namespace

std::optional<VideoClip> VideoClip::Load(std::string_view path) {
    LoadResult<std::string> bytes = Services::Resources().LoadVideo(path);
    if (!bytes) {
        return std::nullopt;
    }
    return FromBytes(std::string(path), std::move(bytes).Value());
}

std::optional<VideoClip> VideoClip::FromBytes(std::string name, std::string bytes) {
    auto data = std::make_shared<Data>();
    data->name = std::move(name);
    data->bytes = std::make_shared<const std::string>(std::move(bytes));
    LoadResult<std::unique_ptr<VideoReader>> reader = VideoReader::Open(data->bytes);
    if (!reader) {
        LogCannotPlay(data->name, reader.Error());
        return std::nullopt;
    }
    // The scan uses up this reader, which is dropped on return; the clip keeps the summary and the
    // bytes, from which new readers are opened.
    LoadResult<VideoReader::Summary> summary = reader.Value()->Scan();
    if (!summary) {
        LogCannotPlay(data->name, summary.Error());
        return std::nullopt;
    }
    data->summary = summary.Value();
    return VideoClip(std::move(data));
}

void VideoClip::ReportError(std::string_view reason) const {
    if (!data_->reported) {
        data_->reported = true;
        LogCannotPlay(data_->name, reason);
    }
}

const std::optional<AudioClip>& VideoClip::Sound() const {
    // Const methods can still fill the cache, since constness does not reach through the shared
    // pointer.
    Data& data = *data_;
    if (!data.soundDecoded && data.summary.hasSound) {
        // Set before decoding, so a failed attempt is not repeated on later calls.
        data.soundDecoded = true;
        LoadResult<std::unique_ptr<VideoReader>> reader = VideoReader::Open(data.bytes);
        LoadResult<std::vector<std::int16_t>> samples =
            reader ? reader.Value()->DecodeSound()
                   : LoadResult<std::vector<std::int16_t>>::Failure(reader.Error());
        if (samples) {
            data.sound = AudioClip::FromSamples(data.name, samples.Value(), VideoReader::kSoundRate,
                                                VideoReader::kSoundChannels);
        } else {
            ReportError(samples.Error());
        }
    }
    return data.sound;
}

}  // namespace engine
