/*
 * Builds the state graph an animator plays and keeps a program-wide table of controllers by name.
 * Names are resolved to indices into states_ when a transition is added, so both states must exist
 * by then. The indices stay right because states are only appended.
 */
#include "AnimatorController.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/services/Services.h"

namespace engine {
namespace {

// The transparent comparator lets Find look up a string_view without building a string.
std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& Registered() {
    static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> named;
    return named;
}

}  // namespace

void AnimatorController::Register(std::shared_ptr<const AnimatorController> controller) {
    // Copied out first, since the pointer is moved from in the next statement. The controller must
    // not be null.
    std::string name = controller->name();
    Registered().insert_or_assign(std::move(name), std::move(controller));
}

// The caller shares ownership, so the result outlives a later replacement or clearing of the
// table.
std::shared_ptr<const AnimatorController> AnimatorController::Find(std::string_view name) {
    const auto found = Registered().find(name);
    return found == Registered().end() ? nullptr : found->second;
}

void AnimatorController::ClearRegistered() {
    Registered().clear();
}

void AnimatorController::AddState(std::string state, std::shared_ptr<const AnimationClip> clip,
                                  std::string_view owner) {
    if (!clip) {
        Services::Console().Error("Animator: state \"" + state + "\" on " + std::string(owner) +
                                  " has no clip");
        return;
    }
    const bool exists = std::any_of(states_.begin(), states_.end(),
                                    [&state](const State& s) { return s.name == state; });
    if (exists) {
        Services::Console().Error("Animator: state \"" + state + "\" on " + std::string(owner) +
                                  " is already there");
        return;
    }
    // Without an end transition, a non-looping clip holds its last frame until a trigger or Play
    // leaves it.
    states_.push_back({std::move(state), std::move(clip), std::nullopt});
}

void AnimatorController::AddTransition(const std::string& from, std::string trigger,
                                       const std::string& to, std::string_view owner) {
    // Both names are looked up before either is tested, so two unknown names give two errors.
    const auto fromState = IndexOf(from, "AddTransition", owner);
    const auto toState = IndexOf(to, "AddTransition", owner);
    if (fromState && toState) {
        // Repeats are not refused: for the same state and trigger, the transition added first is
        // the one an Animator takes.
        transitions_.push_back({*fromState, std::move(trigger), *toState});
    }
}

void AnimatorController::AddEndTransition(const std::string& from, const std::string& to,
                                          std::string_view owner) {
    const auto fromState = IndexOf(from, "AddEndTransition", owner);
    const auto toState = IndexOf(to, "AddEndTransition", owner);
    if (fromState && toState) {
        // One slot per state, so a later call overwrites the earlier target.
        states_[*fromState].onEnd = *toState;
    }
}

std::optional<std::size_t> AnimatorController::IndexOf(const std::string& state, const char* caller,
                                                       std::string_view owner) const {
    const auto found = std::find_if(states_.begin(), states_.end(),
                                    [&state](const State& s) { return s.name == state; });
    if (found == states_.end()) {
        Services::Console().Error(std::string("Animator::") + caller + ": no state \"" + state +
                                  "\" on " + std::string(owner));
        return std::nullopt;
    }
    // The distance from the start is the index: the third state added gives 2.
    return static_cast<std::size_t>(found - states_.begin());
}

}  // namespace engine
