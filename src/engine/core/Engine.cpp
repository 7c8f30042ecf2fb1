/*
 * Holds the single frame loop: a Frame call drives input, scene loading, time, the world's phases
 * and the hooks in a fixed order, and Reset resets those same parts for a fresh run.
 */
#include "Engine.h"

#include "SceneManager.h"
#include "Time.h"
#include "World.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

void RunHook(const std::function<void()>& hook) {
    if (hook) {
        hook();
    }
}

}  // namespace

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
}

void Engine::Frame() {
    World& world = World::Instance();
    RunHook(hooks.pollEvents);
    Input::BeginFrame();
    SceneManager::ApplyPendingLoad();
    // Comes after the load, so the time a load takes is already in this frame's clock reading.
    Time::BeginFrame();
    world.RunStarts();
    RunHook(hooks.dispatchPointerEvents);
    world.RunUpdates();
    world.RunInvokes();
    world.coroutines().ResumeFrameWaits();
    world.RunLateUpdates();
    RunHook(hooks.layout);
    RunHook(hooks.render);
    world.coroutines().ResumeEndOfFrame();
    world.ProcessDestroyed();
}

}  // namespace engine
