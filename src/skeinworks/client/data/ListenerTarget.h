#pragma once

#include <memory>
#include <vector>

namespace Skein {

class IListener;
class Link;
class SingleVar;

// The listeners of one holder or one link alias, and the aliases fed from it. Also owns the
// process-wide batch: between Pause and Resume targets are queued instead of called, and
// the outermost Resume calls each queued target once, in the order of their last change.
class ListenerTarget : public std::enable_shared_from_this<ListenerTarget> {
public:
    std::vector<std::shared_ptr<IListener>> listeners;  // in registration order
    std::vector<std::shared_ptr<Link>> links;           // aliases whose listeners follow this

    bool IsEmpty() const { return listeners.empty() && links.empty(); }
    // Appends every listener and link of this target to `other`, in order, leaving this empty.
    void MoveInto(ListenerTarget& other);

    // A change of `holder`: the aliases fed from here first, then this target's listeners,
    // now or (inside a batch, or while this target is still queued) at the flush. A target is
    // visited at most once per change.
    void Fire(const std::shared_ptr<SingleVar>& holder);
    // The immediate first call of a new listener, also inside a batch.
    void FireOne(const std::shared_ptr<IListener>& listener, const SingleVar& holder);
    // Drops dead listeners, here and in their anchor nodes.
    void Purge();
    bool IsQueued() const { return queuedHolder_ != nullptr; }

    static void Pause();
    static void Resume();
    static int PauseDepth();
    // Back to the start state (unpaused, nothing queued); for tests.
    static void ResetBatch();

private:
    struct FireChain {
        const ListenerTarget* target;
        const FireChain* outer;
    };

    void Fire(const std::shared_ptr<SingleVar>& holder, const FireChain* chain);
    void CallListeners(const SingleVar& holder);
    void Enqueue(const std::shared_ptr<SingleVar>& holder);
    void Unqueue();

    // Batch queue membership: an intrusive list, so queuing a change never allocates.
    std::shared_ptr<SingleVar> queuedHolder_;
    std::shared_ptr<ListenerTarget> next_;
    ListenerTarget* prev_ = nullptr;
};

}  // namespace Skein
