#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Object.h"

namespace engine {

class Behaviour;

// The pending delayed calls by name of every behaviour. Adding, cancelling and finding the
// due ones cost a logarithm of the pending count (or the owner's own calls), so thousands
// of pending calls stay cheap.
//
// A pass runs the calls due at its start in the order they were asked for; calls asked for
// during the pass wait for a later one. A call stays pending until its turn in the pass, so a
// cancel by an earlier call still reaches it. A call whose behaviour is destroyed or whose
// object is inactive when its turn comes is dropped without running; a merely disabled
// behaviour's calls run. A call due at a time that is no number is never due (it stays pending
// until cancelled).
class DelayedCalls {
public:
    void Add(Behaviour& owner, std::string name, double due, std::function<void()> call);
    void Cancel(const Behaviour& owner, std::string_view name);
    void Cancel(const Behaviour& owner);
    bool IsPending(const Behaviour& owner, std::string_view name) const;
    std::size_t size() const { return calls_.size(); }

    // Starts a pass over the calls due at `now`.
    void BeginPass(double now);
    // The next call of the pass to run, taken off the pending ones; empty when the pass is over.
    std::optional<std::function<void()>> TakeNext();

    void Clear();

private:
    using Id = std::uint64_t;  // grows with every call asked for: the order they were asked in
    struct Call {
        Ref<Behaviour> target;
        const Behaviour* owner;
        std::string name;
        double due;
        std::function<void()> run;
    };

    // Takes a pending call out of every index.
    Call Remove(Id id);
    void CancelWhere(const Behaviour& owner, const std::function<bool(const Call&)>& matches);

    std::unordered_map<Id, Call> calls_;
    std::set<std::pair<double, Id>> byDue_;  // the calls not yet taken into a pass
    std::unordered_map<const Behaviour*, std::set<Id>> byOwner_;
    std::vector<Id> pass_;  // the calls due at the start of the current pass, in request order
    std::size_t passNext_ = 0;
    Id nextId_ = 0;
};

}  // namespace engine
