/*
 * Keeps the clips loaded so far in one map by path, and goes to disk when a path is not in it.
 */
#include "SceneSounds.h"

#include "engine/services/ResourcePaths.h"

SceneSounds& SceneSounds::OfTheRun() {
    static SceneSounds sounds(engine::ResourcePaths::BesideExecutable());
    return sounds;
}

engine::LoadResult<engine::AudioClip> SceneSounds::Get(std::string_view path) {
    if (const auto found = loaded_.find(path); found != loaded_.end()) {
        return engine::LoadResult<engine::AudioClip>::Success(found->second);
    }
    engine::LoadResult<engine::AudioClip> loaded = engine::AudioClip::Load(root_, path);
    if (loaded) {
        // The map gets a copy, as `loaded` is still to be returned.
        loaded_.emplace(std::string(path), loaded.Value());
    }
    return loaded;
}
