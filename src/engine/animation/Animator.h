#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AnimationClip.h"
#include "AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {

// Plays clips on its object by named states, on game time.
//
// Each state plays one clip. The states and transitions are the animator's own, added one by
// one or taken as a whole from a registered AnimatorController (SetController), which
// replaces them. The first state is the default: each time the animator
// is enabled it enters the default state at clip time 0, with the triggers cleared, and
// applies that first frame at once, so a pooled object activated again starts clean. A
// state is left through a transition: on a trigger (SetTrigger) or when its clip ends.
// Update takes a trigger's transition first (the trigger is used up), then advances the
// clip by the frame's game time and applies it: a looping clip wraps, a non-looping one
// stops at its end, raises clipEnded once and then enters its end transition's state at
// time 0, if it has one. A trigger that no transition of the current state uses stays set.
//
// Scale and position curves drive the local scale and position. Colour curves drive the
// first present of: the object's Graphic colour (an interface image or text), its
// SpriteRenderer colour, the "_Color" of its MeshRenderer's own material copy. Only the
// channels a clip has curves for are written.
//
// Names of unknown states and clips that are missing are logged as errors and change
// nothing.
class Animator final : public Behaviour {
public:
    static constexpr const char* kColorProperty = "_Color";

    void AddState(std::string name, std::shared_ptr<const AnimationClip> clip);
    // While in `from`, SetTrigger(trigger) leads to `to`.
    void AddTransition(const std::string& from, std::string trigger, const std::string& to);
    // When the clip of `from` ends, `to` follows (replacing an earlier end transition).
    void AddEndTransition(const std::string& from, const std::string& to);

    // Takes the states and transitions of the controller registered under `name` in place of
    // its own, and, while enabled, enters the new default state at once; the triggers set are
    // cleared. An unknown name is logged as an error and changes nothing.
    void SetController(std::string_view name);
    // The name of the controller taken last; empty while the states are the animator's own.
    const std::string& controllerName() const { return controller_.name(); }

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    // Enters the state at clip time 0 and applies its first frame, also when it is the
    // current state. Asked while the animator is not enabled, the state is entered instead
    // of the default one when it is next enabled.
    void Play(const std::string& stateName);
    // Play of the default state.
    void Play();

    // Empty before the first state is entered.
    const std::string& currentState() const;
    // Seconds into the current state's clip, after wrapping.
    float stateTime() const { return stateTime_; }

    // The clip's name, when a non-looping clip reaches its end.
    Event<const std::string&> clipEnded;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::optional<std::size_t> Find(const std::string& stateName, const char* caller) const;
    void Enter(std::size_t state);
    void TakeTriggeredTransition();
    // Raises clipEnded, then follows the end transition unless a handler changed the state
    // or ended the animator.
    void EndClip();
    void Apply(const AnimationClip& clip, float time);
    void ApplyColor(const AnimationClip& clip, float time);

    AnimatorController controller_;
    std::vector<std::string> triggers_;  // set and not yet used, each once
    std::optional<std::size_t> current_;
    std::optional<std::size_t> pending_;  // Play asked while not enabled
    float stateTime_ = 0;
    bool ended_ = false;         // the current non-looping clip has reached its end
    bool running_ = false;       // between OnEnable and OnDisable
    std::uint64_t entries_ = 0;  // grows with every state entered
};

}  // namespace engine
