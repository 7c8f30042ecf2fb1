/*
 * Keeps pending calls in one map by id, with an index by due time for finding what to run and one
 * by owner for cancelling. BeginPass moves the due ids into a pass, then TakeNext hands them out
 * one at a time for the caller to run, until it returns nothing.
 */
#include "DelayedCalls.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Behaviour.h"
#include "GameObject.h"

namespace engine {

void DelayedCalls::Add(Behaviour& owner, std::string name, double due, std::function<void()> call) {
    // A time that is no number would break the order of `byDue_` and with it every other call.
    if (std::isnan(due)) {
        due = std::numeric_limits<double>::infinity();
    }
    const Id id = nextId_++;
    // The Ref tells whether the behaviour still lives; the raw pointer stays usable as the key in
    // byOwner_ after it is gone.
    calls_.emplace(id, Call{&owner, &owner, std::move(name), due, std::move(call)});
    byDue_.emplace(due, id);
    byOwner_[&owner].insert(id);
}

DelayedCalls::Call DelayedCalls::Remove(Id id) {
    Call call = std::move(calls_.extract(id).mapped());
    // Erases nothing for a call that BeginPass has already taken out of byDue_.
    byDue_.erase({call.due, id});
    const auto owned = byOwner_.find(call.owner);
    owned->second.erase(id);
    if (owned->second.empty()) {
        byOwner_.erase(owned);
    }
    return call;
}

void DelayedCalls::CancelWhere(const Behaviour& owner,
                               const std::function<bool(const Call&)>& matches) {
    const auto owned = byOwner_.find(&owner);
    if (owned == byOwner_.end()) {
        return;
    }
    // Remove changes the set being walked and may erase it, so the ids are gathered first.
    std::vector<Id> matching;
    for (const Id id : owned->second) {
        if (matches(calls_.at(id))) {
            matching.push_back(id);
        }
    }
    for (const Id id : matching) {
        Remove(id);
    }
}

void DelayedCalls::Cancel(const Behaviour& owner, std::string_view name) {
    CancelWhere(owner, [name](const Call& call) { return call.name == name; });
}

void DelayedCalls::Cancel(const Behaviour& owner) {
    CancelWhere(owner, [](const Call&) { return true; });
}

bool DelayedCalls::IsPending(const Behaviour& owner, std::string_view name) const {
    const auto owned = byOwner_.find(&owner);
    return owned != byOwner_.end() &&
           std::any_of(owned->second.begin(), owned->second.end(),
                       [&](const Id id) { return calls_.at(id).name == name; });
}

// The previous pass must have reached its end: ids left in pass_ are no longer in byDue_ and would
// not come due again.
void DelayedCalls::BeginPass(double now) {
    pass_.clear();
    passNext_ = 0;
    // The largest id makes the bound include calls due exactly now: at 2.0, (1.5, 7) and (2.0, 3)
    // are taken and (2.5, 1) stays; sorting by id then gives 3, 7.
    const auto end = byDue_.upper_bound({now, ~Id{0}});
    for (auto at = byDue_.begin(); at != end; ++at) {
        pass_.push_back(at->second);
    }
    byDue_.erase(byDue_.begin(), end);
    std::sort(pass_.begin(), pass_.end());
}

std::optional<std::function<void()>> DelayedCalls::TakeNext() {
    while (passNext_ < pass_.size()) {
        const Id id = pass_[passNext_++];
        if (!calls_.contains(id)) {
            continue;  // cancelled earlier in the pass
        }
        Call call = Remove(id);
        if (call.target && call.target->gameObject().activeInHierarchy()) {
            return std::move(call.run);
        }
    }
    return std::nullopt;
}

void DelayedCalls::Clear() {
    calls_.clear();
    byDue_.clear();
    byOwner_.clear();
    pass_.clear();
    passNext_ = 0;
}

}  // namespace engine
