#pragma once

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

private:
    void CutFromParent();
};

}  // namespace Skein
