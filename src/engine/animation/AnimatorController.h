#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AnimationClip.h"

namespace engine {

// A set of named states, each playing one clip, and the transitions between them: what an
// Animator plays. The first state added is the default one. A controller registered by name
// (a mascot's moves, made once by the scene that uses them) can be taken by any number of
// animators, each of which plays its own copy.
//
// Misuse (a state without a clip, a state name twice, a transition naming an unknown state)
// is logged as an error and changes nothing.
class AnimatorController {
public:
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        std::optional<std::size_t> onEnd;  // the state that follows the clip's end
    };
    struct Transition {
        std::size_t from = 0;
        std::string trigger;
        std::size_t to = 0;
    };

    explicit AnimatorController(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    void AddState(std::string state, std::shared_ptr<const AnimationClip> clip) {
        AddState(std::move(state), std::move(clip), name_);
    }
    // While in `from`, the trigger leads to `to`.
    void AddTransition(const std::string& from, std::string trigger, const std::string& to) {
        AddTransition(from, std::move(trigger), to, name_);
    }
    // When the clip of `from` ends, `to` follows (replacing an earlier end transition).
    void AddEndTransition(const std::string& from, const std::string& to) {
        AddEndTransition(from, to, name_);
    }

    const std::vector<State>& states() const { return states_; }
    const std::vector<Transition>& transitions() const { return transitions_; }

    // Makes `controller` known by its name, replacing one registered before under that name.
    static void Register(std::shared_ptr<const AnimatorController> controller);
    // The controller registered under `name`, or nullptr.
    static std::shared_ptr<const AnimatorController> Find(std::string_view name);
    // Forgets every registered controller (a new run of the engine, tests).
    static void ClearRegistered();

private:
    friend class Animator;

    // The same operations, with errors naming `owner` (an animator's object).
    void AddState(std::string state, std::shared_ptr<const AnimationClip> clip,
                  std::string_view owner);
    void AddTransition(const std::string& from, std::string trigger, const std::string& to,
                       std::string_view owner);
    void AddEndTransition(const std::string& from, const std::string& to, std::string_view owner);
    // The index of the state, or nullopt with an error naming `caller` and `owner`.
    std::optional<std::size_t> IndexOf(const std::string& state, const char* caller,
                                       std::string_view owner) const;

    std::string name_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
};

}  // namespace engine
