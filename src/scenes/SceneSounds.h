#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/services/LoadResult.h"

// The sounds that the scenes' feedbacks play, read from disk once a run: the first request of
// a sound loads its file, and every later build of a scene shares that clip (copies of a clip
// share its bytes and its decoding). A sound that could not be loaded is looked for again at
// the next request. Main thread only.
class SceneSounds {
public:
    explicit SceneSounds(std::filesystem::path root) : root_(std::move(root)) {}

    // The run's, over the game's resources beside the executable.
    static SceneSounds& OfTheRun();

    // The sound at `path` under the root, without extension (AudioClip::Load).
    engine::LoadResult<engine::AudioClip> Get(std::string_view path);

private:
    std::filesystem::path root_;
    std::map<std::string, engine::AudioClip, std::less<>> loaded_;
};
