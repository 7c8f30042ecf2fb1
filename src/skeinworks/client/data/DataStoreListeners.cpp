/*
 * Attaches listeners to paths and removes them again. Each listener is held twice: by its anchor
 * node, from which its path is resolved, and by the target that calls it. Registration sets the
 * anchor first because attaching resolves from it; removal clears both places and then prunes
 * nodes left empty along the path.
 */
#include <algorithm>

#include "DataStore.h"

namespace Skein {

void DataStore::AddListener(std::string_view path, Callback<> listener, bool init) {
    Register(std::make_shared<Listener<>>(std::move(listener), path), init);
}

void DataStore::Register(std::shared_ptr<IListener> listener, bool init) {
    const Address address = Address::Parse(listener->GetAddress().text);
    StorageNode* anchor = Walk(*root_, address, address.markedPiece + 1, true, nullptr);
    anchor->anchoredListeners.push_back(listener);
    listener->SetNode(anchor->shared_from_this());
    Attachment attached;
    try {
        attached = Attach(listener);
    } catch (...) {
        // A refused listener (its path runs into a link cycle) leaves nothing behind.
        anchor->RemoveAnchoredListener(listener.get());
        listener->SetNode(nullptr);
        throw;
    }
    Remember(madeListeners_, listener);
    if (init) {
        attached.target->FireOne(listener, *attached.holder);
    }
}

DataStore::Attachment DataStore::Attach(const std::shared_ptr<IListener>& listener) {
    LinkList crossed;
    std::vector<NodeSlot> visited;
    std::shared_ptr<SingleVar> holder =
        GetVar(*listener->Node(), listener->GetAddress(), true, &crossed, &visited);
    // Link and UnlinkAt find the affected listeners by these slots, so every attachment has to
    // record them anew.
    listener->SetSlots(std::move(visited));
    // A listener on an alias hangs on the link's target but reads the source's holder. That way it
    // stays with the alias when the link is removed.
    std::shared_ptr<ListenerTarget> target =
        crossed.empty() ? holder->target : crossed.front()->target;
    target->listeners.push_back(listener);
    return {std::move(holder), std::move(target)};
}

void DataStore::DetachFromTarget(const std::shared_ptr<IListener>& listener) {
    if (!listener->Node()) {
        return;
    }
    LinkList crossed;
    // The target is found by resolving the path again, so this works only while the path still
    // leads where Attach put the listener. Call it before changing links on that path.
    const std::shared_ptr<SingleVar> holder =
        GetVar(*listener->Node(), listener->GetAddress(), false, &crossed, nullptr);
    auto& listeners = (crossed.empty() ? holder->target : crossed.front()->target)->listeners;
    auto found = std::find(listeners.begin(), listeners.end(), listener);
    if (found != listeners.end()) {
        listeners.erase(found);
    }
}

bool DataStore::HasListener(std::string_view path, const CallbackIdentity& listener) const {
    const auto& listeners = HolderAt(path).target->listeners;
    return std::any_of(listeners.begin(), listeners.end(),
                       [&listener](const auto& entry) { return entry->Matches(listener); });
}

void DataStore::RemoveListener(std::string_view path, const CallbackIdentity& listener) {
    const Address address = Address::Parse(path);
    LinkList crossed;
    std::vector<NodeSlot> visited;
    const std::shared_ptr<SingleVar> holder = GetVar(*root_, address, false, &crossed, &visited);
    const auto& listeners = (crossed.empty() ? holder->target : crossed.front()->target)->listeners;
    // Only the first match is removed; a callback added twice needs two removals.
    auto found = std::find_if(listeners.begin(), listeners.end(),
                              [&listener](const auto& entry) { return entry->Matches(listener); });
    if (found != listeners.end()) {
        // The copy keeps the listener alive and reachable, since detaching erases the list entry
        // that found points to.
        const std::shared_ptr<IListener> removed = *found;
        DetachFromTarget(removed);
        if (removed->Node()) {
            removed->Node()->RemoveAnchoredListener(removed.get());
        }
    }
    // Clean the nodes along the path, also when nothing was removed.
    std::vector<std::shared_ptr<StorageNode>> emptied;
    for (const NodeSlot& slot : visited) {
        if (const std::shared_ptr<StorageNode> node = slot.node.lock()) {
            node->CleanUp();
            if (node->parent && node->IsEmpty()) {
                emptied.push_back(node);
            }
        }
    }
    // Removal waits until all slots are checked, with the nodes held by strong references. Pruning
    // one node may already have cut off another, hence the second look at its parent.
    for (const auto& node : emptied) {
        if (node->parent) {
            node->RemoveAndPruneUpwards();
        }
    }
}

// The pause is not tied to one store: it holds back the listeners of all of them.
void DataStore::PauseListeners() {
    ListenerTarget::Pause();
}

void DataStore::ResumeListeners() {
    ListenerTarget::Resume();
}

}  // namespace Skein
