/*
 * Makes and removes aliases while keeping the listeners on them attached. Linking first probes,
 * without creating nodes, whether the source would resolve through the alias slot, and changes the
 * store only after that. Both directions then follow one order: find the listeners whose paths
 * pass the slot, detach them while the old resolution still holds, change the link table, and
 * attach them again so that they land where the path now leads.
 */
#include <algorithm>

#include "DataStore.h"

namespace Skein {
namespace {

// A place a path can reach before anything is created: an existing node, and the pieces
// below it that do not exist yet. Two paths that would create the same node reach equal
// positions.
struct Position {
    StorageNode* node;
    // These views own nothing, so the text of the walked addresses and links must outlive the
    // Position.
    std::vector<std::string_view> missing;
    bool operator==(const Position&) const = default;
};

// Follows a path the way resolution would, without creating anything, and tells whether it
// steps through one (node, piece) slot.
class SlotProbe {
public:
    // Where `address` up to `depth` leads, with no slot to look for.
    static Position Reach(StorageNode& from, const Address& address, int depth) {
        SlotProbe probe;
        return probe.Walk({&from, {}}, address, depth);
    }

    SlotProbe(Position slotNode, std::string_view slotPiece)
        : slotNode_(std::move(slotNode)), slotPiece_(slotPiece), looking_(true) {}

    bool ResolvesThrough(StorageNode& from, const Address& address) {
        FindHolder({&from, {}}, address);
        return found_;
    }

private:
    SlotProbe() = default;

    void Visit(const Position& at, std::string_view piece) {
        // The hit is sticky: once found_ is set, the walks stop early and the positions they
        // return no longer matter.
        found_ = found_ || (looking_ && piece == slotPiece_ && at == slotNode_);
    }

    Position Walk(Position at, const Address& address, int depth) {
        PathPiece piece = address.Piece(0);
        for (int i = 0; i < depth && !found_; ++i, piece = address.PieceAfter(piece)) {
            Visit(at, piece.Text());
            at = Step(std::move(at), piece.Text());
        }
        return at;
    }

    Position Step(Position at, std::string_view piece) {
        if (at.missing.empty()) {
            // A link is looked up before a child of the same name, so it hides that child. The
            // walk goes on from wherever the link's whole source leads.
            if (const auto* found = at.node->links.Find(piece)) {
                Link& link = **found;
                // The guard lives until the nested walk returns, so the link counts as being
                // followed for all of it.
                const Link::Following following(link);
                return Walk({link.anchor.get(), {}}, link.Source(), link.Source().pieceCount);
            }
            if (const auto* child = at.node->children.Find(piece)) {
                return {child->get(), {}};
            }
        }
        // Once one piece is missing, all later ones are too. If only a exists, walking a.b.c gives
        // node a with the missing pieces b and c.
        at.missing.push_back(piece);
        return at;
    }

    void FindHolder(const Position& from, const Address& address) {
        const Position parent = Walk(from, address, address.ParentDepth());
        const std::string_view last = address.LastPiece().Text();
        // The last slot is checked before any link in it is followed, so a source that is the
        // alias itself is found as well.
        Visit(parent, last);
        if (found_ || !parent.missing.empty()) {
            return;
        }
        if (const auto* found = parent.node->links.Find(last)) {
            Link& link = **found;
            const Link::Following following(link);
            FindHolder({link.anchor.get(), {}}, link.Source());
        }
    }

    Position slotNode_{nullptr, {}};
    std::string_view slotPiece_;
    bool looking_ = false;
    bool found_ = false;
};

}  // namespace

bool DataStore::SourcePassesThrough(const Address& source, const Address& alias) const {
    Position aliasParent = SlotProbe::Reach(*root_, alias, alias.ParentDepth());
    SlotProbe probe(std::move(aliasParent), alias.LastPiece().Text());
    // The result is dereferenced unchecked: the caller must have made sure that the anchor node
    // exists. The depth takes in the marked piece, so a markedPiece of 1 means two steps from the
    // root.
    StorageNode& anchor = *Walk(*root_, source, source.markedPiece + 1, false, nullptr);
    return probe.ResolvesThrough(anchor, source.AfterMark());
}

std::vector<std::shared_ptr<IListener>> DataStore::ListenersAtOrBelow(StorageNode& parent,
                                                                      std::string_view last) const {
    // Listeners are anchored at the node their path was resolved from: the alias's parent or
    // one of its ancestors.
    std::vector<std::shared_ptr<IListener>> affected;
    for (StorageNode* node = &parent; node; node = node->parent) {
        for (const auto& listener : node->anchoredListeners) {
            // The slots are those recorded when the listener was last attached, and they include
            // the ones it merely passes on its way further down.
            const auto& slots = listener->Slots();
            const bool passes = std::any_of(slots.begin(), slots.end(), [&](const NodeSlot& slot) {
                return slot.Is(parent, last);
            });
            if (passes && std::find(affected.begin(), affected.end(), listener) == affected.end()) {
                affected.push_back(listener);
            }
        }
    }
    return affected;
}

void DataStore::Link(std::string_view source, std::string_view alias) {
    const Address sourceAddress = Address::Parse(source);
    const Address aliasAddress = Address::Parse(alias);
    // A missing anchor means a marked source piece whose node does not exist yet: it will be
    // created empty, so nothing can pass through the alias there.
    if (Walk(*root_, sourceAddress, sourceAddress.markedPiece + 1, false, nullptr) &&
        SourcePassesThrough(sourceAddress, aliasAddress)) {
        throw LinkCycleError(alias);
    }

    StorageNode* const parentNode =
        Walk(*root_, aliasAddress, aliasAddress.ParentDepth(), true, nullptr);
    const std::shared_ptr<StorageNode> parent = parentNode->shared_from_this();
    const std::string last(aliasAddress.LastPiece().Text());
    // A replaced alias is unlinked silently, since its listeners hear the new source's value
    // below. Pruning is off because the parent node is about to receive the new link.
    if (parent->links.Find(last)) {
        UnlinkAt(*parent, last, false, false);
    }

    StorageNode* anchor = Walk(*root_, sourceAddress, sourceAddress.markedPiece + 1, true, nullptr);
    auto link = std::make_shared<Skein::Link>(anchor->shared_from_this(), source,
                                              sourceAddress.AfterMark().start, alias);
    // If the source is itself an alias, the link hangs on that alias and not on the final holder.
    // With b linked to a, linking c to b puts c on b's target, so c stays with b when b is
    // unlinked.
    LinkList crossed;
    const std::shared_ptr<SingleVar> sourceHolder =
        GetVar(*anchor, link->Source(), true, &crossed, nullptr);
    (crossed.empty() ? sourceHolder->target : crossed.front()->target)->links.push_back(link);

    // Detaching resolves each listener's path afresh, so it has to happen before the link is
    // inserted; afterwards the path would lead to the source and the listener would stay on its
    // old target.
    const auto affected = ListenersAtOrBelow(*parent, last);
    for (const auto& listener : affected) {
        DetachFromTarget(listener);
    }

    parent->links.Insert(last, link);
    Remember(madeLinks_, link);
    // What still hangs on the alias's old holder moves to the link before the holder is erased.
    // The value stored there is dropped.
    if (const auto* entry = parent->values.Find(last)) {
        (*entry)->target->MoveInto(*link->target);
        parent->values.Erase(last);
    }

    // These paths now resolve through the link, so each listener is given the value found on the
    // source side.
    for (const auto& listener : affected) {
        const Attachment attached = Attach(listener);
        attached.target->FireOne(listener, *attached.holder);
    }
    if (!link->target->IsEmpty()) {
        link->target->Fire(sourceHolder);
    }
}

void DataStore::Unlink(std::string_view alias) {
    const Address address = Address::Parse(alias);
    StorageNode* parent = Walk(*root_, address, address.ParentDepth(), false, nullptr);
    if (parent) {
        UnlinkAt(*parent, address.LastPiece().Text(), true, true);
    }
}

void DataStore::UnlinkAt(StorageNode& parentNode, std::string_view lastPiece, bool notify,
                         bool prune) {
    const auto* entry = parentNode.links.Find(lastPiece);
    if (!entry) {
        return;
    }
    // The parent, the name and the link are held here because erasing the entry and pruning below
    // may release the tree's own references to them.
    const std::shared_ptr<StorageNode> parent = parentNode.shared_from_this();
    const std::string last(lastPiece);
    const std::shared_ptr<Skein::Link> link = *entry;

    // The link is fed by the alias its source is, or else by the source's holder.
    LinkList crossed;
    const std::shared_ptr<SingleVar> sourceHolder =
        GetVar(*link->anchor, link->Source(), false, &crossed, nullptr);
    auto& feeding = (crossed.empty() ? sourceHolder->target : crossed.front()->target)->links;
    feeding.erase(std::remove(feeding.begin(), feeding.end(), link), feeding.end());

    const auto affected = ListenersAtOrBelow(*parent, last);
    for (const auto& listener : affected) {
        DetachFromTarget(listener);
    }
    parent->links.Erase(last);

    // The former alias does not keep the source's value: without an existing holder it gets a new,
    // empty one, which takes over what hung on the link.
    if (!link->target->IsEmpty()) {
        const std::shared_ptr<SingleVar>* existing = parent->values.Find(last);
        const std::shared_ptr<SingleVar> holder =
            existing ? *existing : parent->values.Insert(last, std::make_shared<SingleVar>());
        link->target->MoveInto(*holder->target);
        if (notify) {
            NotifyHolder(holder, link->AliasPath());
        }
    }

    for (const auto& listener : affected) {
        const Attachment attached = Attach(listener);
        if (notify) {
            attached.target->FireOne(listener, *attached.holder);
        }
    }
    // The root has no parent and is never removed, even when empty.
    if (prune && parent->IsEmpty() && parent->parent) {
        parent->RemoveAndPruneUpwards();
    }
}

}  // namespace Skein
