#include "Engine.h"

#include "SceneManager.h"
#include "Time.h"
#include "World.h"
#include "engine/input/Input.h"

namespace engine {

Engine::Engine() {
    Time::Reset(std::make_shared<SteadyClock>());
}

Engine& Engine::Instance() {
    static Engine engine;
    return engine;
}

void Engine::Reset(std::shared_ptr<IClock> clock) {
    World::Instance().Reset();
    SceneManager::Reset();
    Time::Reset(std::move(clock));
    Input::Reset();
    hooks = Hooks{};
    quitRequested = false;
}

void Engine::Frame() {
    World& world = World::Instance();
    if (hooks.pollEvents) {
        hooks.pollEvents();
    }
    Input::BeginFrame();
    SceneManager::ApplyPendingLoad();
    Time::BeginFrame();
    world.RunStarts();
    if (hooks.dispatchPointerEvents) {
        hooks.dispatchPointerEvents();
    }
    world.RunUpdates();
    world.RunInvokes();
    world.coroutines().ResumeFrameWaits();
    world.RunLateUpdates();
    if (hooks.render) {
        hooks.render();
    }
    world.coroutines().ResumeEndOfFrame();
    world.ProcessDestroyed();
}

}  // namespace engine
