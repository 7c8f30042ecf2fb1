/*
 * Remembers the wanted visibility and passes it to the backend, if any; installing one resets it
 * to shown.
 */
#include "SystemCursor.h"

#include <utility>

namespace engine {

void SystemCursor::Install(std::shared_ptr<ISystemCursor> backend) {
    backend_ = std::move(backend);
    visible_ = true;
    if (backend_) {
        backend_->Show(true);
    }
}

void SystemCursor::SetVisible(bool visible) {
    visible_ = visible;
    if (backend_) {
        backend_->Show(visible);
    }
}

}  // namespace engine
