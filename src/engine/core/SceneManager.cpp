/*
 * Keeps the build list, the active scene and at most one requested load in a single shared state.
 * LoadScene only records an index; ApplyPendingLoad later unloads, builds and announces. An index
 * is checked when it is requested, and replacing the list drops the request, so it still fits the
 * list when applied.
 */
#include "SceneManager.h"

#include "World.h"
#include "engine/services/Services.h"

namespace engine {
namespace {

struct Scenes {
    std::vector<SceneDefinition> buildList;
    Scene active;
    int pending = -1;
    Event<const Scene&> loaded;
};

Scenes& TheScenes() {
    static Scenes scenes;
    return scenes;
}

}  // namespace

void SceneManager::SetBuildList(std::vector<SceneDefinition> scenes) {
    // A load asked for by index refers to the list it was asked against.
    TheScenes().buildList = std::move(scenes);
    TheScenes().pending = -1;
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(TheScenes().buildList.size());
}

void SceneManager::LoadScene(int buildIndex) {
    Scenes& scenes = TheScenes();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes.buildList.size())) {
        Services::Console().Error("Scene with build index " + std::to_string(buildIndex) +
                                  " is not in the build list");
        return;
    }
    scenes.pending = buildIndex;
}

void SceneManager::LoadScene(std::string_view name) {
    const auto& list = TheScenes().buildList;
    // With duplicate names the first entry in the list is the one loaded.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].name == name) {
            LoadScene(static_cast<int>(i));
            return;
        }
    }
    Services::Console().Error("Scene '" + std::string(name) + "' is not in the build list");
}

Scene SceneManager::GetActiveScene() {
    return TheScenes().active;
}

Event<const Scene&>& SceneManager::sceneLoaded() {
    return TheScenes().loaded;
}

void SceneManager::ApplyPendingLoad() {
    Scenes& scenes = TheScenes();
    if (scenes.pending < 0) {
        return;
    }
    const int index = scenes.pending;
    // Cleared before the build, so that a load requested by the build or by a listener stays
    // pending for the next call.
    scenes.pending = -1;
    // A copy: a build may replace the build list while it runs.
    const SceneDefinition scene = scenes.buildList[static_cast<std::size_t>(index)];
    World& world = World::Instance();
    world.UnloadScene(index);
    // Set before the build, so that code run by it already sees the new scene as active.
    scenes.active = Scene{scene.name, index};
    world.BeginConstruction();
    try {
        scene.build();
    } catch (...) {
        // A failed build is reported and the load carries on: construction is still ended and
        // listeners are still told.
        Services::Console().Exception(std::current_exception());
    }
    world.EndConstruction();
    scenes.loaded.Raise(scenes.active);
}

// The build list is kept, so scenes can be loaded again without setting it anew.
void SceneManager::Reset() {
    Scenes& scenes = TheScenes();
    scenes.active = Scene{};
    scenes.pending = -1;
    scenes.loaded.Clear();
}

}  // namespace engine
