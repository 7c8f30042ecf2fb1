#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "VideoClip.h"
#include "VideoDecoder.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"

namespace engine {

enum class VideoSource { VideoClip, Url };

// Plays a video into `targetTexture`. Play() decodes the first frame and puts it in the
// texture before it returns; the later frames are decoded on a worker thread and each is put
// in the texture in the first frame of the game whose time, counted in game seconds from
// Play(), has reached the video frame's. The video's sound plays through the audio source
// set for track 0, from Play() on, at that source's volume. isPlaying() stays true until the
// clip's length has passed and every frame was shown (a frame late by more than a second
// after the end is not waited for). A video that cannot be decoded stops
// with one error naming it; a missing one plays nothing and logs nothing. Main thread only.
class VideoPlayer final : public Behaviour {
public:
    // Plays at the player's first frame when it has something to play.
    bool playOnAwake = true;
    // Where the frames go; without one they are decoded at the video's size and not shown.
    // Read by Play(): a texture set during a play is used from the next one.
    std::shared_ptr<Texture2D> targetTexture;

    ~VideoPlayer() override;

    const std::optional<VideoClip>& clip() const { return clip_; }
    // Plays from the clip from now on.
    void SetClip(std::optional<VideoClip> clip);
    const std::string& url() const { return url_; }
    // Plays from the file at `url` from now on: a path or a "file://" address, read at the
    // next Play().
    void SetUrl(std::string url);
    VideoSource source() const { return source_; }

    // Only track 0, the video's first sound track, is played.
    void SetTargetAudioSource(int track, AudioSource* source);
    AudioSource* GetTargetAudioSource(int track) const;

    // Seconds: the length of what the player plays (the clip, or the url's file once read),
    // 0 with nothing to play.
    double length() const;

    // From the start, also while playing. Nothing plays while the player is inactive or
    // disabled, or when it has nothing to play.
    void Play();
    // Stops the picture and the sound; the texture keeps the frame it shows.
    void Stop();
    bool isPlaying() const { return decoder_ != nullptr; }
    // The index of the frame in the texture during a play, from 0; -1 before the first play.
    std::int64_t frame() const { return frame_; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    // What Play() plays now: the clip, or the url's file; null when there is none.
    const VideoClip* Playable();
    void Show();

    std::optional<VideoClip> clip_;
    std::string url_;
    VideoSource source_ = VideoSource::VideoClip;
    std::optional<VideoClip> urlClip_;
    std::string urlClipOf_;  // the url urlClip_ was read from
    Ref<AudioSource> audioTarget_;
    // The first frame's chance to play on awake has come, or Play() came first.
    bool autoStartPassed_ = false;

    std::optional<VideoClip> playing_;
    std::unique_ptr<VideoDecoder> decoder_;
    VideoDecoder::Frame shown_;
    int width_ = 0;
    int height_ = 0;
    double startTime_ = 0;
    std::int64_t frame_ = -1;
    bool soundStarted_ = false;
};

}  // namespace engine
