#include "StorageNode.h"

#include <algorithm>

#include "Link.h"

namespace Skein {

bool NodeSlot::Is(const StorageNode& other, std::string_view piece) const {
    const std::weak_ptr<const StorageNode> otherNode = other.weak_from_this();
    return !node.owner_before(otherNode) && !otherNode.owner_before(node) && text == piece;
}

StorageNode::~StorageNode() {
    if (children.Empty()) {
        return;
    }
    // Each node owns its children, so destroying a long path member by member would recurse
    // once per piece. Instead the children whose last holder is the dying node are taken
    // apart here, depth first in map order as member destruction would go; a child someone
    // else still holds (a listener, a link, a caller) is only let go of.
    std::vector<ChildEntries> pending;
    pending.push_back(TakeApart());
    while (!pending.empty()) {
        ChildEntries& entries = pending.back();
        if (entries.empty()) {
            pending.pop_back();
            continue;
        }
        std::shared_ptr<StorageNode> child = std::move(entries.front().value);
        entries.pop_front();
        if (child.use_count() == 1) {
            ChildEntries grandchildren = child->TakeApart();
            child.reset();
            pending.push_back(std::move(grandchildren));
        }
    }
}

StorageNode::ChildEntries StorageNode::TakeApart() {
    anchoredListeners.clear();
    links.Clear();
    values.Clear();
    return children.TakeEntries();
}

void StorageNode::CleanUp() {
    std::vector<std::string> unused;
    for (const auto& entry : values) {
        if (entry.value->empty && entry.value->target->IsEmpty()) {
            unused.push_back(entry.key);
        }
    }
    for (const std::string& key : unused) {
        values.Erase(key);
    }
    std::vector<std::shared_ptr<StorageNode>> emptyChildren;
    for (const auto& entry : children) {
        if (entry.value->IsEmpty()) {
            emptyChildren.push_back(entry.value);
        }
    }
    for (const auto& child : emptyChildren) {
        child->CutFromParent();
    }
}

void StorageNode::CutFromParent() {
    StorageNode* const from = parent;
    parent = nullptr;
    // The caller keeps this node alive; the map entry may hold the last other reference.
    const std::shared_ptr<StorageNode> self = shared_from_this();
    from->children.Erase(name);
}

void StorageNode::RemoveAndPruneUpwards() {
    StorageNode* node = parent;
    CutFromParent();
    while (node && node->IsEmpty() && node->parent) {
        StorageNode* const up = node->parent;
        node->CutFromParent();
        node = up;
    }
}

void StorageNode::RemoveAnchoredListener(const IListener* listener) {
    auto found = std::find_if(anchoredListeners.begin(), anchoredListeners.end(),
                              [listener](const auto& entry) { return entry.get() == listener; });
    if (found != anchoredListeners.end()) {
        anchoredListeners.erase(found);
    }
}

void StorageNode::ReleaseTree() {
    auto releaseTarget = [](ListenerTarget& target) {
        for (const auto& listener : target.listeners) {
            listener->SetNode(nullptr);
        }
        target.listeners.clear();
        target.links.clear();
    };
    auto release = [&releaseTarget](StorageNode& node) {
        for (const auto& entry : node.values) {
            releaseTarget(*entry.value->target);
        }
        for (const auto& entry : node.links) {
            entry.value->anchor.reset();
            releaseTarget(*entry.value->target);
        }
        for (const auto& listener : node.anchoredListeners) {
            listener->SetNode(nullptr);
        }
        node.anchoredListeners.clear();
        node.children.Clear();
        node.values.Clear();
        node.links.Clear();
    };
    WalkChildrenFirst(release, [](StorageNode&, StorageNode&) {});
}

}  // namespace Skein
