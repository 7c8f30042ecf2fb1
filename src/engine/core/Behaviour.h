#pragma once

#include <functional>
#include <string>

#include "Component.h"
#include "Coroutine.h"

namespace engine {

// A component with the engine's callbacks. Within one scene load (or one Instantiate) every
// Awake and OnEnable runs before any Start; Start runs once, before the first Update; an
// object created inactive runs Awake when it is first activated.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Runs the routine now until its first wait; it is resumed by the engine and stops when
    // this behaviour's object is deactivated or destroyed.
    CoroutineHandle StartCoroutine(Coroutine routine);
    void StopCoroutine(const CoroutineHandle& handle);
    void StopAllCoroutines();

    // A delayed call by name: `call` runs once `seconds` of game time have passed, at the
    // engine's point for delayed calls in the frame, unless this behaviour is destroyed or its
    // object is inactive then (the call is dropped); a disabled behaviour's calls still run.
    void Invoke(const std::string& name, float seconds, std::function<void()> call);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class World;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;  // OnEnable ran and OnDisable has not since
};

}  // namespace engine
