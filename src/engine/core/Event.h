#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "EventConnection.h"
#include "Object.h"

namespace engine {

// What Event::Add returns, to remove the handler later.
struct EventHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// A multicast event. Raising walks a snapshot of the handlers, so handlers may add, remove
// or raise again while it runs: one added during a raise waits for the next raise, one
// removed during a raise is not called any more (its owner may be gone). A handler may even
// destroy the event: the raise then calls no further handler. Adding and removing may
// happen on any thread; a removed handler is destroyed outside the event's lock, so its
// captures may use the event as they go.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    EventHandle Add(Handler handler) { return {handlers_->Add(std::move(handler), nullptr)}; }
    void Remove(EventHandle handle) { handlers_->Remove(handle.id); }

    // Adds a handler that stays until the returned connection goes.
    [[nodiscard]] EventConnection Connect(Handler handler) {
        return Connection(handlers_->Add(std::move(handler), nullptr));
    }
    // The same for a handler of `owner`, which keeps the connection: the handler is not
    // called once the owner is destroyed, even before the owner's memory (and with it the
    // connection) goes at the end of the frame.
    [[nodiscard]] EventConnection Connect(const Object& owner, Handler handler) {
        return Connection(handlers_->Add(std::move(handler), &owner));
    }

    void Raise(Args... args) const {
        // Held for the whole raise: a handler may destroy the event.
        const std::shared_ptr<Handlers> handlers = handlers_;
        for (const Entry& entry : handlers->Snapshot()) {
            if (!(entry.owned && entry.owner.expired()) && handlers->IsRegistered(entry.id)) {
                entry.handler(args...);
            }
        }
    }

    bool HasHandlers() const { return handlers_->HasAny(); }
    void Clear() { handlers_->Clear(); }

private:
    struct Entry {
        std::uint64_t id = 0;
        Handler handler;
        std::weak_ptr<const void> owner;
        bool owned = false;
    };

    // Shared with the connections, which may outlive the event.
    class Handlers {
    public:
        std::uint64_t Add(Handler handler, const Object* owner) {
            std::lock_guard lock(mutex_);
            Entry entry;
            entry.id = ++lastId_;
            entry.handler = std::move(handler);
            if (owner) {
                entry.owner = owner->LivenessToken();
                entry.owned = true;
            }
            entries_.push_back(std::move(entry));
            return lastId_;
        }
        void Remove(std::uint64_t id) {
            Entry removed;  // its handler is destroyed after the lock is released
            std::lock_guard lock(mutex_);
            const auto found = std::find_if(entries_.begin(), entries_.end(),
                                            [id](const Entry& entry) { return entry.id == id; });
            if (found != entries_.end()) {
                removed = std::move(*found);
                entries_.erase(found);
            }
        }
        static void RemoveFrom(void* handlers, std::uint64_t id) {
            static_cast<Handlers*>(handlers)->Remove(id);
        }
        std::vector<Entry> Snapshot() const {
            std::lock_guard lock(mutex_);
            return entries_;
        }
        // Ids only grow and removal keeps the order, so the list is sorted by id.
        bool IsRegistered(std::uint64_t id) const {
            std::lock_guard lock(mutex_);
            const auto found = std::lower_bound(
                entries_.begin(), entries_.end(), id,
                [](const Entry& entry, std::uint64_t wanted) { return entry.id < wanted; });
            return found != entries_.end() && found->id == id;
        }
        bool HasAny() const {
            std::lock_guard lock(mutex_);
            return !entries_.empty();
        }
        void Clear() {
            std::vector<Entry> removed;  // destroyed after the lock is released
            std::lock_guard lock(mutex_);
            removed.swap(entries_);
        }

    private:
        mutable std::mutex mutex_;
        std::vector<Entry> entries_;
        std::uint64_t lastId_ = 0;
    };

    EventConnection Connection(std::uint64_t id) const {
        return EventConnection(handlers_, &Handlers::RemoveFrom, id);
    }

    std::shared_ptr<Handlers> handlers_ = std::make_shared<Handlers>();
};

}  // namespace engine
