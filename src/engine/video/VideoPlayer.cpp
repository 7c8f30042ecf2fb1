/*
 * Plays a clip or a file into a target texture, timed by the game's clock, with sound through an
 * audio source. Play opens a reader, shows the first frame at once and passes the reader to a
 * decoder that works ahead. Update then takes the frames that are due and ends playback after an
 * error or at the end of the video. A non-null `decoder_` marks a running playback, and `playing_`
 * is set for as long as it is.
 */
#include "VideoPlayer.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Time.h"
#include "engine/services/FileText.h"

namespace engine {
namespace {

constexpr std::string_view kFileScheme = "file://";
// Seconds after the end of a video that its last frames are waited for, when the worker is
// behind or a damaged file's frame claims a time past the end.
constexpr double kLateFrameSeconds = 1;

}  // namespace

VideoPlayer::~VideoPlayer() {
    Stop();
}

void VideoPlayer::SetClip(std::optional<VideoClip> clip) {
    clip_ = std::move(clip);
    source_ = VideoSource::VideoClip;
}

void VideoPlayer::SetUrl(std::string url) {
    url_ = std::move(url);
    source_ = VideoSource::Url;
}

void VideoPlayer::SetTargetAudioSource(int track, AudioSource* source) {
    assert(track >= 0 && "VideoPlayer::SetTargetAudioSource: tracks count from 0");
    // Only track 0 has a target; other tracks are ignored here and read back as null.
    if (track == 0) {
        audioTarget_ = source;
    }
}

AudioSource* VideoPlayer::GetTargetAudioSource(int track) const {
    return track == 0 ? audioTarget_.get() : nullptr;
}

const VideoClip* VideoPlayer::Playable() {
    if (source_ == VideoSource::VideoClip) {
        return clip_ ? &*clip_ : nullptr;
    }
    if (url_ != urlClipOf_) {
        // Noted before reading, so a file that is absent or cannot be played is not read again
        // until the URL changes.
        urlClipOf_ = url_;
        urlClip_.reset();
        std::string_view path = url_;
        if (path.starts_with(kFileScheme)) {
            path.remove_prefix(kFileScheme.size());
        }
        // A file that is not there plays nothing, as a missing clip does.
        if (std::optional<std::string> bytes = ReadFileText(std::filesystem::path(path))) {
            urlClip_ = VideoClip::FromBytes(url_, std::move(*bytes));
        }
    }
    return urlClip_ ? &*urlClip_ : nullptr;
}

double VideoPlayer::length() const {
    if (source_ == VideoSource::VideoClip) {
        return clip_ ? clip_->length() : 0;
    }
    // The length of a URL's video is known only once Playable has read it; until then, or after
    // the URL changes, it is 0.
    return urlClip_ && urlClipOf_ == url_ ? urlClip_->length() : 0;
}

void VideoPlayer::Play() {
    Stop();
    // An explicit Play before the first Update uses up the automatic start, which would otherwise
    // begin the video again.
    autoStartPassed_ = true;
    const VideoClip* playable = Playable();
    if (!playable || !isActiveAndEnabled()) {
        return;
    }
    LoadResult<std::unique_ptr<VideoReader>> reader = VideoReader::Open(playable->bytes());
    if (!reader) {
        playable->ReportError(reader.Error());
        return;
    }
    width_ = targetTexture ? targetTexture->width() : playable->width();
    height_ = targetTexture ? targetTexture->height() : playable->height();
    shown_.rgba.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    std::string error;
    // Decoded on the calling thread, before the reader moves to the worker, so the picture is
    // there when Play returns and two threads never share the reader.
    if (!reader.Value()->NextFrame(shown_.rgba, width_, height_, shown_.time, error)) {
        playable->ReportError(error.empty() ? "no frames" : error);
        return;
    }
    // A copy that shares the clip's data, so setting another clip or URL during playback does not
    // disturb this one.
    playing_ = *playable;
    frame_ = 0;
    Show();
    decoder_ = std::make_unique<VideoDecoder>(std::move(reader).Value(), width_, height_);
    // Taken after the first frame and the decoder are ready, so the time spent on them in this
    // call does not count as playing time.
    startTime_ = Time::time();
    if (AudioSource* source = audioTarget_.get(); source && playing_->Sound()) {
        source->clip = *playing_->Sound();
        source->Play();
        soundStarted_ = true;
    }
}

// The decoder goes first, which joins its worker. The audio source is stopped only if this player
// started it, so other use of that source is left alone.
void VideoPlayer::Stop() {
    decoder_.reset();
    if (AudioSource* source = audioTarget_.get(); source && soundStarted_) {
        source->Stop();
    }
    soundStarted_ = false;
    playing_.reset();
}

void VideoPlayer::Update() {
    if (!autoStartPassed_) {
        autoStartPassed_ = true;
        if (playOnAwake) {
            Play();
        }
    }
    if (!decoder_) {
        return;
    }
    // Playback ends once this reaches the length and the decoder has no more to give, or a second
    // later regardless: a video of 10 seconds ends by 11.
    const double elapsed = Time::time() - startTime_;
    int skipped = 0;
    if (decoder_->TakeDue(elapsed, shown_, skipped)) {
        // Passed-over frames count too, so the number stays the frame's place in the video: from 3
        // with two skipped it becomes 6.
        frame_ += 1 + skipped;
        Show();
    }
    if (std::optional<std::string> error = decoder_->Error()) {
        playing_->ReportError(*error);
        Stop();
        // Stop has emptied `playing_`, which the end test below reads, so the update cannot go on.
        return;
    }
    // A frame that has not come a while after the end is not waited for.
    if (elapsed >= playing_->length() &&
        (decoder_->Finished() || elapsed >= playing_->length() + kLateFrameSeconds)) {
        // The sound has ended with the picture, or ends by itself.
        decoder_.reset();
        soundStarted_ = false;
        playing_.reset();
    }
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::Show() {
    // The frames have the size chosen in Play; a target that was removed or replaced by one of
    // another size since then gets no copy, which would not fit its pixels.
    if (!targetTexture || targetTexture->width() != width_ || targetTexture->height() != height_) {
        return;
    }
    std::copy(shown_.rgba.begin(), shown_.rgba.end(), targetTexture->pixels().begin());
    targetTexture->Apply();
}

}  // namespace engine
