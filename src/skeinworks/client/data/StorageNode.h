#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "IListener.h"
#include "PieceMap.h"
#include "SingleVar.h"

namespace Skein {

class Link;

// One path prefix of a store. The value at "game.board" is the entry "board" in the values
// of node "game"; node "game.board" holds what lies below that path. So one path can hold a
// value and child paths at once.
class StorageNode : public std::enable_shared_from_this<StorageNode> {
public:
    StorageNode(std::string_view pieceText, StorageNode* parentNode)
        : name(pieceText), parent(parentNode) {}
    ~StorageNode();
    StorageNode(const StorageNode&) = delete;
    StorageNode& operator=(const StorageNode&) = delete;

    PieceMap<std::shared_ptr<StorageNode>> children;
    PieceMap<std::shared_ptr<SingleVar>> values;
    PieceMap<std::shared_ptr<Link>> links;
    std::vector<std::shared_ptr<IListener>> anchoredListeners;
    std::vector<std::string> elementIds;
    std::string name;
    StorageNode* parent;  // null for the root and for a node cut out of the tree

    // No values, children or links; anchored listeners and element ids do not count.
    bool IsEmpty() const { return values.Empty() && children.Empty() && links.Empty(); }

    // Removes the empty holders nobody listens to, then the empty children.
    void CleanUp();
    // Cuts this node out of its parent, then every ancestor left empty, up to the root.
    void RemoveAndPruneUpwards();
    void RemoveAnchoredListener(const IListener* listener);
    // Breaks the ownership cycles of this subtree (listeners and links point back at their
    // anchor nodes); the store calls it when it is destroyed.
    void ReleaseTree();

    // Visits this subtree children first: `leave(node)` once all children of node are done,
    // then `afterChild(parent, child)`. A path can be as deep as outside input makes it, so
    // the walk keeps its own stack instead of recursing. The children of a node are the ones
    // it has when the walk reaches it, held until it leaves them: the callbacks may change
    // the tree.
    template <class Leave, class AfterChild>
    void WalkChildrenFirst(Leave&& leave, AfterChild&& afterChild) {
        struct Frame {
            StorageNode* node;
            std::vector<std::shared_ptr<StorageNode>> children;
            std::size_t next = 0;
        };
        auto enter = [](StorageNode& node) {
            Frame frame{&node, {}};
            for (const auto& entry : node.children) {
                frame.children.push_back(entry.value);
            }
            return frame;
        };
        std::vector<Frame> stack;
        stack.push_back(enter(*this));
        while (true) {
            Frame& top = stack.back();
            if (top.next < top.children.size()) {
                StorageNode& child = *top.children[top.next];
                stack.push_back(enter(child));
                continue;
            }
            leave(*top.node);
            stack.pop_back();
            if (stack.empty()) {
                return;
            }
            Frame& parentFrame = stack.back();
            afterChild(*parentFrame.node, *parentFrame.children[parentFrame.next]);
            ++parentFrame.next;
        }
    }

private:
    using ChildEntries = std::list<PieceMap<std::shared_ptr<StorageNode>>::Entry>;

    void CutFromParent();
    // Frees the listeners, links and values in the order the destructor would, and hands
    // over the children.
    ChildEntries TakeApart();
};

}  // namespace Skein
