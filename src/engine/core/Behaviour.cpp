/*
 * Passes a behaviour's enabling, coroutines and delayed calls on to the World singleton, mostly
 * with the behaviour itself as the key they are kept under. The enabled flag is the only state
 * changed here.
 */
#include "Behaviour.h"

#include "GameObject.h"
#include "Time.h"
#include "World.h"
#include "engine/services/Services.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    // Set before the world is told, so whatever EnableChanged calls already sees the new state.
    enabled_ = enabled;
    World::Instance().EnableChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return IsAlive() && enabled_ && gameObject().activeInHierarchy();
}

CoroutineHandle Behaviour::StartCoroutine(Coroutine routine) {
    if (!gameObject().activeInHierarchy()) {
        Services::Console().Error("Coroutine couldn't be started because the game object '" +
                                  gameObject().name() + "' is inactive");
        return {};
    }
    return World::Instance().coroutines().Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(const CoroutineHandle& handle) {
    // Goes by id alone, so a handle from another behaviour stops that behaviour's routine too.
    World::Instance().coroutines().Stop(handle.id);
}

void Behaviour::StopAllCoroutines() {
    World::Instance().coroutines().StopAll(*this);
}

void Behaviour::Invoke(const std::string& name, float seconds, std::function<void()> call) {
    // The due time is absolute: 1.5 seconds asked for at game time 12 gives 13.5.
    World::Instance().delayedCalls().Add(*this, name, Time::time() + seconds, std::move(call));
}

void Behaviour::CancelInvoke(const std::string& name) {
    World::Instance().delayedCalls().Cancel(*this, name);
}

void Behaviour::CancelInvoke() {
    World::Instance().delayedCalls().Cancel(*this);
}

bool Behaviour::IsInvoking(const std::string& name) const {
    return World::Instance().delayedCalls().IsPending(*this, name);
}

}  // namespace engine
