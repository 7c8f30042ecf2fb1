#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

// What Event::Add returns, to remove the handler later.
struct EventHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// A multicast event. Raising walks a snapshot of the handlers, so handlers may add, remove
// or raise again while it runs: one added during a raise waits for the next raise, one
// removed during a raise is not called any more (its owner may be gone). Adding and
// removing may happen on any thread.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventHandle Add(Handler handler) {
        std::lock_guard lock(mutex_);
        handlers_.emplace_back(++lastId_, std::move(handler));
        return {lastId_};
    }

    void Remove(EventHandle handle) {
        std::lock_guard lock(mutex_);
        std::erase_if(handlers_, [handle](const auto& entry) { return entry.first == handle.id; });
    }

    void Raise(Args... args) const {
        std::vector<std::pair<std::uint64_t, Handler>> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = handlers_;
        }
        for (const auto& [id, handler] : snapshot) {
            if (IsRegistered(id)) {
                handler(args...);
            }
        }
    }

    bool HasHandlers() const {
        std::lock_guard lock(mutex_);
        return !handlers_.empty();
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        handlers_.clear();
    }

private:
    // Ids only grow and removal keeps the order, so the list is sorted by id.
    bool IsRegistered(std::uint64_t id) const {
        std::lock_guard lock(mutex_);
        const auto found = std::lower_bound(
            handlers_.begin(), handlers_.end(), id,
            [](const auto& entry, std::uint64_t wanted) { return entry.first < wanted; });
        return found != handlers_.end() && found->first == id;
    }

    mutable std::mutex mutex_;
    std::vector<std::pair<std::uint64_t, Handler>> handlers_;
    std::uint64_t lastId_ = 0;
};

}  // namespace engine
