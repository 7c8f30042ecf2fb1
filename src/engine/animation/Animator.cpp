/*
 * Tracks a current state and its clip time, and writes the sampled curves to the object's
 * transform and colour. Enabling, Play, triggers and clip ends all change state through Enter,
 * which applies the first frame at once. Update takes at most one trigger, advances the time and
 * passes a finished clip to EndClip. Since clipEnded handlers may call back into the animator,
 * EndClip compares entries_ before and after raising it.
 */
#include "Animator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Services.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// Relies on the members of a group being declared in sequence: LocalScaleX plus 2 is LocalScaleZ.
// Reordering the enum would send curves to the wrong component.
AnimatedProperty Offset(AnimatedProperty first, std::size_t by) {
    return static_cast<AnimatedProperty>(static_cast<std::size_t>(first) + by);
}

// `value` with each component the clip has a curve for (from `first` on) sampled at `time`.
Vector3 Sampled(const AnimationClip& clip, AnimatedProperty first, float time, Vector3 value) {
    for (std::size_t i = 0; i < 3; ++i) {
        if (const AnimationCurve* curve = clip.curve(Offset(first, i))) {
            value[static_cast<glm::length_t>(i)] = curve->Evaluate(time);
        }
    }
    return value;
}

Color Sampled(const AnimationClip& clip, float time, Color value) {
    // These point into the by-value parameter, so a channel without a curve returns just as the
    // caller passed it.
    const std::array<float*, 4> channels{&value.r, &value.g, &value.b, &value.a};
    for (std::size_t i = 0; i < channels.size(); ++i) {
        if (const AnimationCurve* curve = clip.curve(Offset(AnimatedProperty::ColorR, i))) {
            *channels[i] = curve->Evaluate(time);
        }
    }
    return value;
}

}  // namespace

void Animator::AddState(std::string name, std::shared_ptr<const AnimationClip> clip) {
    // The controller may refuse the state (no clip, or a name already taken), so the list can
    // still be empty afterwards.
    controller_.AddState(std::move(name), std::move(clip), gameObject().name());
    // Added to an animator already enabled (AddComponent enables at once): the default
    // state starts now.
    if (running_ && !current_ && !controller_.states().empty()) {
        Enter(0);
    }
}

void Animator::AddTransition(const std::string& from, std::string trigger, const std::string& to) {
    controller_.AddTransition(from, std::move(trigger), to, gameObject().name());
}

void Animator::AddEndTransition(const std::string& from, const std::string& to) {
    controller_.AddEndTransition(from, to, gameObject().name());
}

void Animator::SetController(std::string_view name) {
    const std::shared_ptr<const AnimatorController> found = AnimatorController::Find(name);
    if (!found) {
        Services::Console().Error("Animator: no controller \"" + std::string(name) + "\" for " +
                                  gameObject().name());
        return;
    }
    // A copy, so states added to this animator later do not reach the registered controller or
    // other animators.
    controller_ = *found;
    ++entries_;  // a clip end being raised does not follow the old controller's transition
    // Both are indices into the states just replaced; kept, they could name an unrelated state or
    // lie past the end.
    current_.reset();
    pending_.reset();
    triggers_.clear();
    if (running_ && !controller_.states().empty()) {
        Enter(0);
    }
}

void Animator::SetTrigger(const std::string& name) {
    // Setting a trigger twice before it is used still gives one transition.
    if (std::find(triggers_.begin(), triggers_.end(), name) == triggers_.end()) {
        triggers_.push_back(name);
    }
}

void Animator::ResetTrigger(const std::string& name) {
    std::erase(triggers_, name);
}

void Animator::Play(const std::string& stateName) {
    if (const auto state = Find(stateName, "Play")) {
        if (running_) {
            Enter(*state);
        } else {
            pending_ = *state;
        }
    }
}

void Animator::Play() {
    if (controller_.states().empty()) {
        Services::Console().Error("Animator: Play on " + gameObject().name() +
                                  ", which has no states");
        return;
    }
    Play(controller_.states().front().name);
}

const std::string& Animator::currentState() const {
    // Static because a reference is returned, which must outlive the call.
    static const std::string none;
    return current_ ? controller_.states()[*current_].name : none;
}

void Animator::OnEnable() {
    running_ = true;
    triggers_.clear();
    // Holds an index in either case, so the dereference below is valid: the state Play asked for
    // while disabled, or else 0.
    const std::optional<std::size_t> first = pending_ ? pending_ : std::optional<std::size_t>(0);
    pending_.reset();
    if (!controller_.states().empty()) {
        Enter(*first);
    }
}

void Animator::OnDisable() {
    // The current state and its time are left alone, so currentState and stateTime still tell
    // where it stopped.
    running_ = false;
    pending_.reset();
}

void Animator::Update() {
    if (!current_) {
        return;
    }
    // Comes before the ended_ check so that a trigger can leave a clip holding its end frame. The
    // state entered here already advances by this frame's time below.
    TakeTriggeredTransition();
    if (ended_) {
        return;  // holds the end frame until it is left
    }
    const std::shared_ptr<const AnimationClip> clip = controller_.states()[*current_].clip;
    const float length = clip->length > 0 ? clip->length : 0;  // also for a length not a number
    stateTime_ += Time::deltaTime();
    if (clip->loop) {
        // With a length of 2, a time of 1.9 and a frame of 0.3 the clip goes on at 0.2. A zero
        // length is kept away from fmod, which would return a value that is not a number.
        stateTime_ = length > 0 ? std::fmod(stateTime_, length) : 0;
        Apply(*clip, stateTime_);
    } else if (stateTime_ >= length) {
        // Clamped so that the end frame is sampled exactly at the clip's length. The overshoot is
        // dropped: the next state starts at 0.
        stateTime_ = length;
        // Must precede EndClip, where Enter clears it for the next state; set afterwards, it would
        // freeze that state on its first frame.
        ended_ = true;
        Apply(*clip, stateTime_);
        EndClip();
    } else {
        Apply(*clip, stateTime_);
    }
}

std::optional<std::size_t> Animator::Find(const std::string& stateName, const char* caller) const {
    return controller_.IndexOf(stateName, caller, gameObject().name());
}

void Animator::Enter(std::size_t state) {
    current_ = state;
    stateTime_ = 0;
    ended_ = false;
    // Counts re-entering the same state too, which comparing current_ alone would miss.
    ++entries_;
    Apply(*controller_.states()[state].clip, 0);
}

// Transitions are tried in the order they were added, not the order the triggers were set. If two
// from the current state have their triggers set, the earlier one is taken and the other trigger
// stays set.
void Animator::TakeTriggeredTransition() {
    for (const AnimatorController::Transition& transition : controller_.transitions()) {
        if (transition.from != *current_) {
            continue;
        }
        const auto trigger = std::find(triggers_.begin(), triggers_.end(), transition.trigger);
        if (trigger != triggers_.end()) {
            triggers_.erase(trigger);
            Enter(transition.to);
            return;
        }
    }
}

void Animator::EndClip() {
    const std::weak_ptr<const void> alive = LivenessToken();
    const std::uint64_t entry = entries_;
    const AnimatorController::State& state = controller_.states()[*current_];
    // Copied before the event, because a handler that adds states can reallocate the vector and
    // leave `state` dangling.
    const std::optional<std::size_t> next = state.onEnd;
    // Held: a handler may add states or swap the controller, which moves them.
    const std::shared_ptr<const AnimationClip> clip = state.clip;
    clipEnded.Raise(clip->name);
    // The liveness test has to come first: a handler may have destroyed the animator, and the
    // other two read its members. A changed count means a handler entered a state or swapped the
    // controller, and that choice wins.
    if (alive.expired() || !running_ || entries_ != entry) {
        return;
    }
    if (next) {
        Enter(*next);
    }
}

// Starts from the present values, so a clip with only a LocalPositionY curve writes x and z back
// unchanged. A group without curves is not written at all.
void Animator::Apply(const AnimationClip& clip, float time) {
    Transform& placement = transform();
    if (clip.Drives(AnimatedProperty::LocalScaleX, 3)) {
        placement.SetLocalScale(
            Sampled(clip, AnimatedProperty::LocalScaleX, time, placement.localScale()));
    }
    if (clip.Drives(AnimatedProperty::LocalPositionX, 3)) {
        placement.SetLocalPosition(
            Sampled(clip, AnimatedProperty::LocalPositionX, time, placement.localPosition()));
    }
    if (clip.Drives(AnimatedProperty::ColorR, 4)) {
        ApplyColor(clip, time);
    }
}

void Animator::ApplyColor(const AnimationClip& clip, float time) {
    if (auto* graphic = gameObject().GetComponent<Graphic>()) {
        graphic->color = Sampled(clip, time, graphic->color);
    } else if (auto* sprite = gameObject().GetComponent<SpriteRenderer>()) {
        sprite->color = Sampled(clip, time, sprite->color);
    } else if (auto* mesh = gameObject().GetComponent<MeshRenderer>()) {
        Material& material = mesh->material();
        material.SetColor(kColorProperty, Sampled(clip, time, material.GetColor(kColorProperty)));
    }
}

}  // namespace engine
