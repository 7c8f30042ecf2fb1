/*
 * Moves and ends a connection, which holds the handler list weakly, together with the function and
 * id that remove its handler.
 */
#include "EventConnection.h"

#include <utility>

namespace engine {

EventConnection::EventConnection(EventConnection&& other) noexcept
    : handlers_(std::move(other.handlers_)),
      remove_(std::exchange(other.remove_, nullptr)),
      id_(std::exchange(other.id_, 0)) {}

EventConnection& EventConnection::operator=(EventConnection&& other) noexcept {
    if (this != &other) {
        Disconnect();
        handlers_ = std::move(other.handlers_);
        remove_ = std::exchange(other.remove_, nullptr);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

EventConnection::~EventConnection() {
    Disconnect();
}

void EventConnection::Disconnect() {
    // An empty or moved-from connection locks to null, so remove_ is not called while null; the
    // lock also keeps the list alive during the removal.
    if (const std::shared_ptr<void> handlers = handlers_.lock()) {
        remove_(handlers.get(), id_);
    }
    handlers_.reset();
    remove_ = nullptr;
    id_ = 0;
}

}  // namespace engine
