#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// A handler's place on an Event, owned: destroying the connection, assigning another one to
// it or calling Disconnect removes the handler. A component keeps it as a member, so that
// its handler goes with it. Safe when the event is gone first, and during a raise of the
// event (the handler is not called any more).
class EventConnection {
public:
    EventConnection() = default;
    EventConnection(EventConnection&& other) noexcept;
    EventConnection& operator=(EventConnection&& other) noexcept;
    EventConnection(const EventConnection&) = delete;
    EventConnection& operator=(const EventConnection&) = delete;
    ~EventConnection();

    // Removes the handler now; does nothing once done or when the event is gone.
    void Disconnect();

private:
    template <class... Args>
    friend class Event;
    using RemoveFunction = void (*)(void* handlers, std::uint64_t id);

    EventConnection(std::weak_ptr<void> handlers, RemoveFunction remove, std::uint64_t id)
        : handlers_(std::move(handlers)), remove_(remove), id_(id) {}

    std::weak_ptr<void> handlers_;  // the event's handler list
    RemoveFunction remove_ = nullptr;
    std::uint64_t id_ = 0;
};

}  // namespace engine
