#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "VideoReader.h"
#include "engine/audio/AudioClip.h"

namespace engine {

// A video of the game's resources, named by path without extension like the other resources
// ("TockIntros/Brindle_Tock_Generic_Intro_010b"), found by the resources service. Loading reads
// the whole file through once, so a clip that loads plays to its end unless its packets are
// damaged inside. Copies share the data. Main thread only.
class VideoClip {
public:
    // The resource at `path`. Nothing, and nothing logged, when there is no such resource;
    // nothing and one error naming it when the file is not a video the game plays.
    static std::optional<VideoClip> Load(std::string_view path);
    // A clip of the bytes of a file named `name` in messages, checked as Load checks them.
    static std::optional<VideoClip> FromBytes(std::string name, std::string bytes);

    const std::string& name() const { return data_->name; }
    // Seconds.
    double length() const { return data_->summary.length; }
    int width() const { return data_->summary.width; }
    int height() const { return data_->summary.height; }
    int frameCount() const { return data_->summary.frameCount; }
    bool hasSound() const { return data_->summary.hasSound; }
    const std::shared_ptr<const std::string>& bytes() const { return data_->bytes; }

    // Logs that the clip cannot be played and why, naming it; once per loaded clip however
    // often it is played, so a damaged file is one error.
    void ReportError(std::string_view reason) const;
    // The clip's sound, decoded on the first call; none without a sound track, or when it
    // cannot be decoded (then reported).
    const std::optional<AudioClip>& Sound() const;

private:
    struct Data {
        std::string name;
        std::shared_ptr<const std::string> bytes;
        VideoReader::Summary summary;
        bool reported = false;
        bool soundDecoded = false;
        std::optional<AudioClip> sound;
    };
    explicit VideoClip(std::shared_ptr<Data> data) : data_(std::move(data)) {}

    std::shared_ptr<Data> data_;
};

}  // namespace engine
