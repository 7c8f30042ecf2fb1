#include "Behaviour.h"

#include <algorithm>

#include "GameObject.h"
#include "Time.h"
#include "World.h"
#include "engine/services/Services.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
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
    World::Instance().coroutines().Stop(handle.id);
}

void Behaviour::StopAllCoroutines() {
    World::Instance().coroutines().StopAll(*this);
}

void Behaviour::Invoke(const std::string& name, float seconds, std::function<void()> call) {
    World::Instance().invocations_.push_back(
        {this, this, name, Time::time() + seconds, std::move(call)});
}

void Behaviour::CancelInvoke(const std::string& name) {
    std::erase_if(World::Instance().invocations_, [this, &name](const World::Invocation& call) {
        return call.owner == this && call.name == name;
    });
}

void Behaviour::CancelInvoke() {
    std::erase_if(World::Instance().invocations_,
                  [this](const World::Invocation& call) { return call.owner == this; });
}

bool Behaviour::IsInvoking(const std::string& name) const {
    const auto& calls = World::Instance().invocations_;
    return std::any_of(calls.begin(), calls.end(), [this, &name](const World::Invocation& call) {
        return call.owner == this && call.name == name;
    });
}

}  // namespace engine
