/*
 * Keeps a tree of nodes in which dotted paths lead to shared value holders, and notifies a
 * holder's listeners when its value is set or deleted. A path is walked to the node above its last
 * piece, where links are looked up before values, so an alias reaches the very holder of its
 * source. Writes create what is missing; reads fall back on one shared empty holder and leave the
 * tree as it was. Deletion notifies first, then prunes what is left empty. A process-wide registry
 * finds live stores by name.
 */
#include "DataStore.h"

#include <algorithm>
#include <utility>

#include "ListenerBatch.h"

namespace Skein {
namespace {

struct RegistryEntry {
    std::string name;
    DataStore* store;  // null once the store is destroyed
};

std::vector<RegistryEntry>& Registry() {
    static std::vector<RegistryEntry> registry;
    return registry;
}

// What reads of missing paths see: an empty holder stored nowhere, never written.
const std::shared_ptr<SingleVar>& DetachedHolder() {
    static const std::shared_ptr<SingleVar> holder = std::make_shared<SingleVar>();
    return holder;
}

}  // namespace

// ---- registry ---------------------------------------------------------------------------

DataStore& DataStore::Instance() {
    static DataStore* const instance = new DataStore(kDefaultName);  // lives for the process
    return *instance;
}

// A name has at most one registry entry. A second store of the same name takes it over, so lookups
// find the newer one, and destroying the older leaves the entry alone because it no longer points
// there.
DataStore::DataStore(std::string name)
    : name_(std::move(name)), root_(std::make_shared<StorageNode>(kRootName, nullptr)) {
    auto& registry = Registry();
    auto found = std::find_if(registry.begin(), registry.end(),
                              [this](const RegistryEntry& entry) { return entry.name == name_; });
    if (found != registry.end()) {
        found->store = this;
    } else {
        registry.push_back({name_, this});
    }
}

DataStore::~DataStore() {
    for (RegistryEntry& entry : Registry()) {
        if (entry.store == this) {
            entry.store = nullptr;
        }
    }
    root_->ReleaseTree();
    // The weak pointers yield just the links and listeners that are still held elsewhere. They are
    // detached here so that they do not refer to the released tree.
    for (const std::weak_ptr<Skein::Link>& made : madeLinks_) {
        if (const std::shared_ptr<Skein::Link> link = made.lock()) {
            link->anchor.reset();
            link->target->listeners.clear();
            link->target->links.clear();
        }
    }
    for (const std::weak_ptr<IListener>& made : madeListeners_) {
        if (const std::shared_ptr<IListener> listener = made.lock()) {
            listener->SetNode(nullptr);
        }
    }
}

std::vector<std::string> DataStore::GetAvailableDataStores() {
    auto& registry = Registry();
    std::vector<std::string> names;
    for (const RegistryEntry& entry : registry) {
        if (entry.store) {
            names.push_back(entry.name);
        }
    }
    // The destructor only nulls an entry; it is erased here or in TryGetDataStore.
    std::erase_if(registry, [](const RegistryEntry& entry) { return entry.store == nullptr; });
    return names;
}

DataStore* DataStore::TryGetDataStore(std::string_view name) {
    auto& registry = Registry();
    auto found = std::find_if(registry.begin(), registry.end(),
                              [name](const RegistryEntry& entry) { return entry.name == name; });
    if (found == registry.end()) {
        return nullptr;
    }
    DataStore* store = found->store;
    if (!store) {
        registry.erase(found);
    }
    return store;
}

std::string DataStore::ToString() const {
    return "DataStore(" + name_ + ")";
}

// ---- resolution -------------------------------------------------------------------------

StorageNode* DataStore::Walk(StorageNode& from, const Address& address, int depth, bool create,
                             std::vector<NodeSlot>* visited, PathPiece* next) const {
    // Takes `depth` steps and leaves `next` at the piece after them. On success `visited` holds
    // depth + 1 slots, each a node with the piece looked up in it: "a.b.c" at depth 2 records the
    // start with "a", node a with "b" and node b with "c". A failed walk leaves the slots up to
    // the missing step.
    StorageNode* node = &from;
    PathPiece local;
    PathPiece& piece = next ? *next : local;
    address.LoadFirstPiece(piece);
    for (int i = 0; i < depth; ++i, address.StepForward(piece)) {
        if (visited) {
            visited->push_back({node->weak_from_this(), std::string(piece.Text())});
        }
        node = StepChild(*node, piece, create);
        if (!node) {
            return nullptr;
        }
    }
    if (visited) {
        visited->push_back({node->weak_from_this(), std::string(piece.Text())});
    }
    return node;
}

// A link hides a child of the same name. With `create`, a missing child is added, so a walk that
// creates does not return null for want of a node.
StorageNode* DataStore::StepChild(StorageNode& node, const PathPiece& piece, bool create) const {
    if (const auto* found = node.links.Find(piece.Text())) {
        // The copy keeps the link alive while its source is walked, even if its slot in the node
        // goes away.
        const std::shared_ptr<Skein::Link> link = *found;
        const Skein::Link::Following following(*link);
        return Walk(*link->anchor, link->Source(), link->Source().pieceCount, create, nullptr);
    }
    if (const auto* child = node.children.Find(piece.Text())) {
        return child->get();
    }
    if (!create) {
        return nullptr;
    }
    const std::string_view text = piece.Text();
    return node.children.Insert(text, std::make_shared<StorageNode>(text, &node)).get();
}

// Returns a reference to the slot that owns the holder, so a caller that goes on to change the
// tree or run listeners takes a copy of the pointer. Through a chain of links, `crossed` lists
// them from the asked path towards the source.
const std::shared_ptr<SingleVar>& DataStore::GetVar(StorageNode& from, const Address& address,
                                                    bool create, LinkList* crossed,
                                                    std::vector<NodeSlot>* visited) const {
    PathPiece last;
    // The walk also hands back the last piece, which saves a second scan: "a.b.c" gives node b and
    // "c". The empty path gives the start node and an empty name.
    StorageNode* parent = Walk(from, address, address.ParentDepth(), create, visited, &last);
    if (!parent) {
        return DetachedHolder();
    }
    if (const auto* found = parent->links.Find(last.Text())) {
        const std::shared_ptr<Skein::Link> link = *found;
        const Skein::Link::Following following(*link);
        if (crossed) {
            crossed->push_back(link);
        }
        return GetVar(*link->anchor, link->Source(), create, crossed, nullptr);
    }
    if (const auto* holder = parent->values.Find(last.Text())) {
        return *holder;
    }
    if (!create) {
        return DetachedHolder();
    }
    return parent->values.Insert(last.Text(), std::make_shared<SingleVar>());
}

// The node reached from the anchor through children only (no links), along the pieces after
// the marked piece up to and excluding `endPiece`.
StorageNode* DataStore::ChildrenOnly(const Address& address, int endPiece) const {
    // Links are followed up to the marked piece, not after it. For "a^.b.c" with endPiece 2, the
    // walk goes to a and the loop steps to its child b. With nothing marked, markedPiece is -1, so
    // the loop starts at the root with piece 0.
    StorageNode* node = Walk(*root_, address, address.markedPiece + 1, false, nullptr);
    PathPiece piece = address.Piece(address.markedPiece + 1);
    for (int i = address.markedPiece + 1; node && i < endPiece;
         ++i, piece = address.PieceAfter(piece)) {
        const auto* child = node->children.Find(piece.Text());
        node = child ? child->get() : nullptr;
    }
    return node;
}

const SingleVar& DataStore::HolderAt(std::string_view path) const {
    return *GetVar(*root_, Address::Parse(path), false, nullptr, nullptr);
}

// ---- values -----------------------------------------------------------------------------

void DataStore::Set(std::string_view path, const Value& value) {
    SetWithElementIds(path, value, nullptr);
}

// Moves the ids out of `elementIds`; null or empty ids clear those stored before. The ids are in
// place before the listeners run.
void DataStore::SetWithElementIds(std::string_view path, const Value& value,
                                  std::vector<std::string>* elementIds) {
    const Address address = Address::Parse(path);
    const std::shared_ptr<SingleVar> holder = GetVar(*root_, address, true, nullptr, nullptr);
    const bool hasIds = elementIds && !elementIds->empty();
    // The path's own node is created only when there are ids to keep in it; a plain value needs
    // just the slot in its parent.
    if (StorageNode* node = Walk(*root_, address, address.pieceCount, hasIds, nullptr)) {
        if (elementIds) {
            node->elementIds = std::move(*elementIds);
        } else {
            node->elementIds.clear();
        }
    }
    // The previous value exists only while the listeners are notified, and is dropped afterwards.
    holder->previous = std::move(holder->value);
    holder->empty = false;
    holder->hasPrevious = true;
    holder->value = value;
    NotifyHolder(holder, path);
    holder->previous = Value();
    holder->hasPrevious = false;
}

// The flag belongs to the holder, not the path, so setting a value again from its own listener
// throws even through an alias. By then the nested Set has already stored its value.
void DataStore::NotifyHolder(const std::shared_ptr<SingleVar>& holder, std::string_view path) {
    if (holder->notifying) {
        // The running notification keeps its flag and clears it when it ends.
        throw StoreRecursionError(path);
    }
    if (holder->target->IsEmpty()) {
        return;
    }
    holder->notifying = true;
    try {
        holder->target->Fire(holder);
    } catch (...) {
        // An exception that leaves Fire is logged and goes no further, so the flag is always
        // cleared and the caller finishes its own work.
        Platform::Instance().logger->Exception(std::current_exception());
    }
    holder->notifying = false;
}

void DataStore::Notify(std::string_view path) {
    NotifyHolder(GetVar(*root_, Address::Parse(path), false, nullptr, nullptr), path);
}

// Removes the value, the link and the element ids found at exactly this path. An alias is unlinked
// without emptying its source, and the nodes below the path stay.
void DataStore::Delete(std::string_view path) {
    const Address address = Address::Parse(path);
    StorageNode* const found = ChildrenOnly(address, address.pieceCount - 1);
    if (!found) {
        return;
    }
    // Owning pointers to the node and the holder keep both usable after listeners or pruning have
    // taken them out of the tree.
    const std::shared_ptr<StorageNode> parent = found->shared_from_this();
    const std::string last(address.LastPiece().Text());
    if (const auto* entry = parent->values.Find(last)) {
        const std::shared_ptr<SingleVar> holder = *entry;
        holder->empty = true;
        holder->value = Value();
        NotifyHolder(holder, path);
        // A listener may have set the value again during the notification, which resets `empty`;
        // the holder then stays. It also stays while it has listeners, so that they hear of a
        // later Set.
        if (holder->empty && holder->target->IsEmpty()) {
            parent->values.Erase(last);
            parent->CleanUp();
            if (parent->IsEmpty() && parent->parent) {
                parent->RemoveAndPruneUpwards();
            }
        }
    }
    if (parent->links.Find(last)) {
        UnlinkAt(*parent, last, true, true);
    }
    if (const auto* child = parent->children.Find(last)) {
        (*child)->elementIds.clear();
    }
}

// Empties the node at the path and all below it. The value of the path itself is held by the
// parent node and is not touched: for "a.b", the values under b go and the one named "b" in a
// remains.
void DataStore::DeleteTree(std::string_view path) {
    const ListenerBatch batch;
    const Address address = Address::Parse(path);
    StorageNode* const found = ChildrenOnly(address, address.pieceCount);
    if (!found) {
        return;
    }
    const std::shared_ptr<StorageNode> node = found->shared_from_this();
    node->elementIds.clear();
    EmptySubtree(*node);
    if (node->IsEmpty() && node->parent) {
        node->RemoveAndPruneUpwards();
    }
}

void DataStore::Clear() {
    const ListenerBatch batch;
    root_->elementIds.clear();
    EmptySubtree(*root_);
}

void DataStore::EmptySubtree(StorageNode& node) {
    node.WalkChildrenFirst([this](StorageNode& emptied) { EmptyNode(emptied); },
                           [](StorageNode& parent, StorageNode& child) {
                               // The child may have left this parent while listeners ran, so its
                               // parent is checked before it is erased.
                               if (child.IsEmpty() && child.parent == &parent) {
                                   parent.children.Erase(child.name);
                                   child.parent = nullptr;
                               }
                           });
}

// Works on copies of the entries, because listeners and the erasing below can change the maps
// during the loops. The holders are notified under their key alone, not the full path.
void DataStore::EmptyNode(StorageNode& node) {
    std::vector<std::pair<std::string, std::shared_ptr<SingleVar>>> holders;
    for (const auto& entry : node.values) {
        holders.emplace_back(entry.key, entry.value);
    }
    for (const auto& [key, holder] : holders) {
        holder->empty = true;
        holder->value = Value();
        NotifyHolder(holder, key);
        if (holder->empty && holder->target->IsEmpty()) {
            node.values.Erase(key);
        }
    }
    std::vector<std::string> aliases;
    for (const auto& entry : node.links) {
        aliases.push_back(entry.key);
    }
    for (const std::string& alias : aliases) {
        UnlinkAt(node, alias, true, false);
    }
}

// Ids stored with the value win. Without them, an enumerable value is converted to strings, and
// anything else, a missing path included, gives an empty list.
std::vector<std::string> DataStore::GetElementIds(std::string_view path) const {
    const Address address = Address::Parse(path);
    const StorageNode* node = Walk(*root_, address, address.pieceCount, false, nullptr);
    if (node && !node->elementIds.empty()) {
        return node->elementIds;
    }
    const Value value = GetVar(*root_, address, false, nullptr, nullptr)->Current();
    if (!value.IsNull() && value.Type()->IsEnumerable()) {
        return Convert<std::vector<std::string>>(value);
    }
    return {};
}

// ---- inspection -------------------------------------------------------------------------

NodeInfo DataStore::InfoOf(StorageNode* parent, std::string_view name, std::string path) const {
    NodeInfo info;
    info.Name = std::string(name);
    info.Path = std::move(path);
    if (!parent) {
        info.HasChildren = !root_->IsEmpty();
        info.ElementIdCount = static_cast<int>(root_->elementIds.size());
        return info;
    }
    // One name can be a link, a child and a value at once, so each map is asked separately.
    if (const auto* link = parent->links.Find(name)) {
        info.IsLink = true;
        info.LinkPath = std::string((*link)->SourcePath());
    }
    if (const auto* child = parent->children.Find(name)) {
        info.HasChildren = !(*child)->IsEmpty();
    }
    const Address address = Address::Parse(info.Path);
    // This is the holder in this very slot, and it counts even when it is empty and kept for its
    // listeners.
    if (const auto* holder = parent->values.Find(name)) {
        info.HasData = true;
        for (const auto& listener : (*holder)->target->listeners) {
            info.ListenerDetails.emplace_back(listener->Target(), std::string(listener->Method()));
        }
    }
    // Resolved from the root through links, so an alias shows its source's value, while the
    // listeners above are those of its own slot.
    const Value value = GetVar(*root_, address, false, nullptr, nullptr)->Current();
    info.ValueType = value.Type();
    info.Value = value.IsNull() ? std::string() : Convert<std::string>(value);
    if (const StorageNode* node = Walk(*root_, address, address.pieceCount, false, nullptr)) {
        info.ElementIdCount = static_cast<int>(node->elementIds.size());
    }
    return info;
}

NodeInfo DataStore::GetInfo(std::string_view query) const {
    if (query.empty()) {
        return InfoOf(nullptr, kRootName, "");
    }
    const Address address = Address::Parse(query);
    StorageNode* parent = Walk(*root_, address, address.ParentDepth(), false, nullptr);
    return InfoOf(parent, address.LastPiece().Text(), std::string(query));
}

std::vector<NodeInfo> DataStore::List(std::string_view query) const {
    const Address address = Address::Parse(query);
    StorageNode* node = Walk(*root_, address, address.pieceCount, false, nullptr);
    std::vector<NodeInfo> infos;
    if (!node) {
        return infos;
    }
    // A name found in several maps is listed once, in the order children, values, links: a child
    // "x" with values "x" and "y" gives "x", "y".
    std::vector<std::string> names;
    auto collect = [&names](const auto& map) {
        for (const auto& entry : map) {
            if (std::find(names.begin(), names.end(), entry.key) == names.end()) {
                names.push_back(entry.key);
            }
        }
    };
    collect(node->children);
    collect(node->values);
    collect(node->links);
    const std::string prefix = query.empty() ? std::string() : std::string(query) + kSeparator;
    for (const std::string& name : names) {
        infos.push_back(InfoOf(node, name, prefix + name));
    }
    return infos;
}

}  // namespace Skein
