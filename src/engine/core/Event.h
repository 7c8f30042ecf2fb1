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
// or raise again while it runs; adding and removing may happen on any thread.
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
            handler(args...);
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
    mutable std::mutex mutex_;
    std::vector<std::pair<std::uint64_t, Handler>> handlers_;
    std::uint64_t lastId_ = 0;
};

}  // namespace engine
