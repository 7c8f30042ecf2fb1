/*
 * Compares the ids wanted with the ids shown and covers the difference from three sources in turn:
 * shown copies whose ids went, parked copies, then newly mapped ones. SetIds drives this, moving
 * entries between active_ and inactive_ through TakeActive and Park. Both lists can hold
 * references whose object has since been destroyed, so SetIds purges them before it counts or
 * reuses anything.
 */
#include "MappedPool.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/World.h"

MappedPool::MappedPool(engine::Transform* parent, Skein::PropMapper* propMapper,
                       engine::Prefab itemTemplate, int max)
    : parent_(parent), propMapper_(propMapper), itemTemplate_(std::move(itemTemplate)), max_(max) {}

std::vector<std::string> MappedPool::Distinct(const std::vector<std::string>& ids) {
    std::vector<std::string> distinct;
    // The views point into the caller's strings, not into distinct, whose strings may move when it
    // grows.
    std::unordered_set<std::string_view> seen;
    for (const std::string& id : ids) {
        if (seen.insert(id).second) {
            distinct.push_back(id);
        }
    }
    return distinct;
}

void MappedPool::SetIds(const std::vector<std::string>& allIds) {
    Skein::PropMapper* mapper = propMapper_.get();
    if (!mapper) {
        return;
    }
    // Copies destroyed by others (their object went) are forgotten.
    std::erase_if(active_, [](const Entry& entry) { return !entry.second; });
    std::erase_if(inactive_, [](const engine::Ref<engine::GameObject>& copy) { return !copy; });
    const std::vector<std::string> ids = Distinct(allIds);
    const std::unordered_set<std::string_view> wanted(ids.begin(), ids.end());
    std::vector<std::string> newIds;
    // With a, b, c shown and b, d wanted, newIds is {d} and removed is {a, c}: d takes over the
    // copy of c, and a is left to be parked.
    for (const std::string& id : ids) {
        if (!GetObject(id)) {
            newIds.push_back(id);
        }
    }
    // Holds strings of its own, because TakeActive erases the entries they are read from.
    std::vector<std::string> removed;
    for (const auto& [id, copy] : active_) {
        if (!wanted.contains(id)) {
            removed.push_back(id);
        }
    }

    // Copies of ids that went first, the last of them first; then parked ones, from the end.
    std::vector<engine::GameObject*> taken;
    while (taken.size() < newIds.size()) {
        engine::GameObject* copy = nullptr;
        if (!removed.empty()) {
            copy = TakeActive(removed.back()).get();
            removed.pop_back();
        } else if (!inactive_.empty()) {
            copy = inactive_.back().get();
            inactive_.pop_back();
        } else {
            // Both sources are used up. The copies in taken serve the first ids of newIds, and the
            // ids after them get new copies below.
            break;
        }
        taken.push_back(copy);
    }
    const std::vector<std::string> takenIds(newIds.begin(),
                                            newIds.begin() + static_cast<long>(taken.size()));
    if (!taken.empty()) {
        mapper->Remap(taken, takenIds, itemTemplate_.name());
        for (std::size_t i = 0; i < taken.size(); ++i) {
            active_.emplace_back(takenIds[i], taken[i]);
        }
    }

    const std::vector<std::string> madeIds(newIds.begin() + static_cast<long>(taken.size()),
                                           newIds.end());
    if (!madeIds.empty()) {
        const std::vector<engine::GameObject*> made =
            mapper->Map(madeIds, itemTemplate_, parent_.get());
        // Pairs copies with ids by position, so it relies on Map answering in the order of
        // madeIds.
        for (std::size_t i = 0; i < made.size(); ++i) {
            active_.emplace_back(madeIds[i], made[i]);
        }
    }

    // Ids are left here only when every new id already has a copy, so nothing is parked in the
    // same call that makes new copies.
    for (const std::string& id : removed) {
        if (engine::GameObject* copy = TakeActive(id).get()) {
            Park(*copy);
        }
    }
}

engine::GameObject* MappedPool::GetObject(std::string_view id) const {
    const auto found = std::find_if(active_.begin(), active_.end(),
                                    [id](const Entry& entry) { return entry.first == id; });
    return found == active_.end() ? nullptr : found->second.get();
}

std::vector<engine::GameObject*> MappedPool::GetInactiveObjects() const {
    std::vector<engine::GameObject*> parked;
    for (const engine::Ref<engine::GameObject>& copy : inactive_) {
        // A parked copy may have been destroyed since the last SetIds purged the list.
        if (copy) {
            parked.push_back(copy.get());
        }
    }
    return parked;
}

engine::Ref<engine::GameObject> MappedPool::TakeActive(std::string_view id) {
    const auto found = std::find_if(active_.begin(), active_.end(),
                                    [id](const Entry& entry) { return entry.first == id; });
    if (found == active_.end()) {
        return {};
    }
    // Copied out first, since erase invalidates the iterator.
    engine::Ref<engine::GameObject> copy = found->second;
    active_.erase(found);
    return copy;
}

void MappedPool::Park(engine::GameObject& copy) {
    // With a max of 0 or less nothing is ever parked. The reset message goes out while the copy is
    // still active.
    if (static_cast<int>(inactive_.size()) < max_) {
        copy.SendMessage(kResetMessage);
        copy.SetActive(false);
        inactive_.emplace_back(&copy);
    } else {
        engine::Destroy(&copy);
    }
}
