#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CoroutineScheduler.h"
#include "DelayedCalls.h"
#include "GameObject.h"
#include "Prefab.h"

namespace engine {

class Behaviour;

// Owns every game object and runs the components' callbacks in the engine's order.
class World {
public:
    static World& Instance();

    // Objects and components made between Begin and End (a scene build, an Instantiate) get
    // their Awake and OnEnable when the outermost End is reached, in creation order, so the
    // builder can set them up first.
    void BeginConstruction() { ++constructionDepth_; }
    void EndConstruction();

    // `transform` becomes the new object's transform, its first component.
    GameObject* CreateObject(std::string name, bool active, std::unique_ptr<Transform> transform);
    void Destroy(Object* object);
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(GameObject* object);

    // Root objects of the loaded scenes and the kept ones, in creation order.
    std::vector<GameObject*> RootObjects() const;
    // The first active object of that name, or nullptr.
    GameObject* Find(std::string_view name) const;
    // The first active object carrying that tag, or nullptr.
    GameObject* FindWithTag(std::string_view tag) const;

    CoroutineScheduler& coroutines() { return coroutines_; }
    DelayedCalls& delayedCalls() { return delayedCalls_; }

    // Frame steps.
    void RunStarts();
    void RunUpdates();
    void RunInvokes();
    void RunLateUpdates();
    void ProcessDestroyed();
    // Destroys every object not kept across scene loads; `sceneIndex` is the new scene's.
    void UnloadScene(int sceneIndex);
    // Destroys everything; the world starts empty.
    void Reset();

    int currentSceneIndex() const { return sceneIndex_; }

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Transform;

    void Attached(Component& component);
    void ActivationChanged(GameObject& object, bool active);
    void EnableChanged(Behaviour& behaviour);
    void Awaken(Behaviour& behaviour);
    void CallOnEnable(Behaviour& behaviour);
    void CallOnDisable(Behaviour& behaviour);
    void DestroyObject(GameObject& object);
    void DestroyChildren(GameObject& object);
    // Destroys every root of the loaded scenes, and the kept ones when `includeKept`.
    void DestroyRoots(bool includeKept);
    void DestroyComponent(Component& component);
    void Forget(Behaviour& behaviour);
    // The first live, active object, in creation order, for which `matches` is true.
    template <class Predicate>
    GameObject* FindActive(Predicate matches) const {
        for (const auto& object : objects_) {
            if (object->IsAlive() && matches(*object) && object->activeInHierarchy()) {
                return object.get();
            }
        }
        return nullptr;
    }

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> behaviours_;  // in creation order; null once destroyed
    std::vector<Ref<Object>> pendingDestroy_;
    std::vector<Ref<Behaviour>> pendingConstruction_;
    std::vector<std::unique_ptr<GameObject>> deadObjects_;  // freed at the end of the frame
    std::vector<std::unique_ptr<Component>> deadComponents_;
    DelayedCalls delayedCalls_;
    CoroutineScheduler coroutines_;
    int constructionDepth_ = 0;
    int sceneIndex_ = 0;
};

// The engine's object operations, as game code calls them.
void Destroy(Object* object);
void DestroyImmediate(Object* object);
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
