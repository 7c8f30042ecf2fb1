#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/render/Material.h"

class UILevelController;

// The pages of level cells, one per theme. A cell shows the level's picture and, by the
// level's state, a lock, a "playable" marker or a cover over the picture.
//
// A cell made from `levelPrefab` has an Image (the picture, drawn with an obscuring material)
// and a Button (open the preview) on its root, and the children kLockChild (the lock),
// kCoverChild (the cover, with a Button that lifts it), kNameChild (a Text: the name) and
// kMarkerChild (the "playable" marker). A page made from `pagePrefab` has no children of
// its own.
class UIThemePageLevel : public engine::Behaviour {
public:
    enum class LevelState { Locked = 0, Playable = 1, Unlocked = 2 };

    static constexpr int kLockChild = 0;
    static constexpr int kCoverChild = 1;
    static constexpr int kNameChild = 3;
    static constexpr int kMarkerChild = 5;
    static constexpr int kNoFirstLevel = -1;
    // The name of a level not completed yet, and its preview title: the word for "level"
    // and the number.
    static constexpr const char* kUnknownName = "???";
    static constexpr const char* kLevelWordId = "level";
    static constexpr const char* kPicturesFolder = "Levels/";

    // Theme id → its page and the smallest level number added to it so far.
    std::map<std::string, std::pair<engine::Ref<engine::GameObject>, int>> pages;
    engine::Prefab levelPrefab;
    engine::Prefab pagePrefab;
    engine::Ref<engine::GameObject> pageContainer;
    engine::Ref<UILevelController> levelController;

    // The theme's page (made, named after the theme and hidden on first use) with the
    // level's cell added.
    engine::GameObject* AddLevelToPage(int level, const std::string& theme);
    // First rule that applies: completed → Unlocked; the page's first level → Playable; no
    // level before it → Locked; the level before it completed → Playable; else Locked.
    static LevelState GetImageLevelState(int level, int firstLevelId);
    static void ShowLockedOrBlurred(engine::GameObject& cell, LevelState state);

private:
    void AddNewLevel(int level, const std::string& theme);
};
