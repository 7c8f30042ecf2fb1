#include "ListenerTarget.h"

#include <algorithm>

#include "IListener.h"
#include "Link.h"
#include "Platform.h"
#include "SingleVar.h"
#include "StorageNode.h"

namespace Skein {
namespace {

// The process-wide batch, shared by every store.
struct Batch {
    int pauseDepth = 0;
    bool flushing = false;
    std::shared_ptr<ListenerTarget> head;  // queued targets in the order of their last change
    ListenerTarget* tail = nullptr;
};

Batch& TheBatch() {
    static Batch batch;
    return batch;
}

void LogException() {
    Platform::Instance().logger->Exception(std::current_exception());
}

}  // namespace

void ListenerTarget::Fire(const std::shared_ptr<SingleVar>& holder) {
    Fire(holder, nullptr);
}

void ListenerTarget::Fire(const std::shared_ptr<SingleVar>& holder, const FireChain* chain) {
    const FireChain here{this, chain};
    // Alias listeners are reached before the holder's own. The list may change while the
    // aliases' listeners run, so it is walked by index.
    for (std::size_t i = 0; i < links.size(); ++i) {
        const std::shared_ptr<ListenerTarget> aliasTarget = links[i]->target;
        bool visited = false;
        for (const FireChain* step = &here; step; step = step->outer) {
            visited = visited || step->target == aliasTarget.get();
        }
        if (!visited) {
            aliasTarget->Fire(holder, &here);
        }
    }
    if (TheBatch().pauseDepth < 1 && !IsQueued()) {
        Purge();
        CallListeners(*holder);
    } else {
        Enqueue(holder);
    }
}

void ListenerTarget::MoveInto(ListenerTarget& other) {
    other.listeners.insert(other.listeners.end(), listeners.begin(), listeners.end());
    other.links.insert(other.links.end(), links.begin(), links.end());
    listeners.clear();
    links.clear();
}

void ListenerTarget::FireOne(const std::shared_ptr<IListener>& listener, const SingleVar& holder) {
    Purge();
    if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end()) {
        return;
    }
    try {
        listener->Fire(holder);
    } catch (...) {
        LogException();
    }
}

void ListenerTarget::CallListeners(const SingleVar& holder) {
    // Walked by index: a listener added by a callback is called in the same walk.
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        const std::shared_ptr<IListener> listener = listeners[i];
        // An owner destroyed by an earlier callback of this walk is never called.
        if (listener->IsDead()) {
            continue;
        }
        try {
            listener->Fire(holder);
        } catch (...) {
            LogException();
        }
    }
}

void ListenerTarget::Purge() {
    for (std::size_t i = 0; i < listeners.size();) {
        if (listeners[i]->IsDead()) {
            const std::shared_ptr<IListener> dead = listeners[i];
            listeners.erase(listeners.begin() + static_cast<std::ptrdiff_t>(i));
            if (dead->Node()) {
                dead->Node()->RemoveAnchoredListener(dead.get());
            }
        } else {
            ++i;
        }
    }
}

void ListenerTarget::Enqueue(const std::shared_ptr<SingleVar>& holder) {
    Batch& batch = TheBatch();
    if (IsQueued()) {
        Unqueue();
    }
    queuedHolder_ = holder;
    prev_ = batch.tail;
    if (batch.tail) {
        batch.tail->next_ = shared_from_this();
    } else {
        batch.head = shared_from_this();
    }
    batch.tail = this;
}

void ListenerTarget::Unqueue() {
    Batch& batch = TheBatch();
    // Keeps this target alive while the links around it are rewired.
    const std::shared_ptr<ListenerTarget> self = shared_from_this();
    std::shared_ptr<ListenerTarget> next = std::move(next_);
    if (next) {
        next->prev_ = prev_;
    } else {
        batch.tail = prev_;
    }
    if (prev_) {
        prev_->next_ = std::move(next);
    } else {
        batch.head = std::move(next);
    }
    prev_ = nullptr;
    queuedHolder_.reset();
}

void ListenerTarget::Pause() {
    ++TheBatch().pauseDepth;
}

void ListenerTarget::Resume() {
    Batch& batch = TheBatch();
    --batch.pauseDepth;
    if (batch.pauseDepth >= 1 || batch.flushing) {
        return;
    }
    batch.flushing = true;
    struct EndFlush {
        ~EndFlush() { TheBatch().flushing = false; }
    } endFlush;
    while (batch.head) {
        const std::shared_ptr<ListenerTarget> target = batch.head;
        const std::shared_ptr<SingleVar> holder = target->queuedHolder_;
        target->Unqueue();
        // Link targets were queued on their own when the change happened: no recursion.
        target->Purge();
        target->CallListeners(*holder);
    }
}

int ListenerTarget::PauseDepth() {
    return TheBatch().pauseDepth;
}

void ListenerTarget::ResetBatch() {
    Batch& batch = TheBatch();
    while (batch.head) {
        batch.head->Unqueue();
    }
    batch.pauseDepth = 0;
    batch.flushing = false;
}

}  // namespace Skein
