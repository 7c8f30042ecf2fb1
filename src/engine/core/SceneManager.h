#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Event.h"

namespace engine {

// One entry of the build list: a scene's name and the function that builds its objects.
struct SceneDefinition {
    std::string name;
    std::function<void()> build;
};

struct Scene {
    std::string name;
    int buildIndex = -1;
    bool IsValid() const { return buildIndex >= 0; }
};

// Scenes by build index or name. A load takes effect at the start of the next frame, after
// the end-of-frame point of the frame that asked; of several asked for in one frame the
// last wins. Objects kept with DontDestroyOnLoad survive; everything else is destroyed.
class SceneManager {
public:
    static void SetBuildList(std::vector<SceneDefinition> scenes);
    static int sceneCountInBuildSettings();
    static void LoadScene(int buildIndex);
    static void LoadScene(std::string_view name);
    static Scene GetActiveScene();

    // Raised after a scene is built and its objects' Awake and OnEnable have run.
    static Event<const Scene&>& sceneLoaded();

private:
    friend class Engine;
    static void ApplyPendingLoad();
    static void Reset();
};

}  // namespace engine
