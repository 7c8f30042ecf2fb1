#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Address.h"
#include "Callback.h"
#include "DataStoreErrors.h"
#include "IDataStore.h"
#include "Link.h"
#include "Listener.h"
#include "NodeInfo.h"
#include "StorageNode.h"
#include "TypeConverter.h"

namespace Skein {

// The framework's hierarchical store: values at dotted paths, typed reads, listeners with
// batching, links and the expansion of objects into child paths. Main thread only.
//
// Reads never create anything and give the empty value of the requested type for a path
// that holds nothing. Every Set notifies, also when the same object is stored again: the
// game changes shared objects in place and stores them again so that listeners run.
class DataStore final : public IDataStore {
public:
    static constexpr const char* kDefaultName = "default";
    static constexpr const char* kRootName = "root";
    static constexpr const char* kSeparator = ".";

    // The default store, created on first use; it lives for the whole process.
    static DataStore& Instance();

    // A new empty store registered under `name` (replacing an earlier store of that name).
    explicit DataStore(std::string name);
    ~DataStore() override;
    DataStore(const DataStore&) = delete;
    DataStore& operator=(const DataStore&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // The names of the registered stores still alive, in registration order.
    static std::vector<std::string> GetAvailableDataStores();
    // The registered, still alive store of that name, or nullptr.
    static DataStore* TryGetDataStore(std::string_view name);

    // ---- values -------------------------------------------------------------------------

    template <class T>
    T Get(std::string_view path) const {
        return Convert<T>(HolderAt(path).Current());
    }

    void Set(std::string_view path, const Value& value) override;
    template <class T>
    void Set(std::string_view path, const T& value) {
        Set(path, Box(value));
    }
    void Set(std::string_view path, const char* text) { Set(path, Box(text)); }
    // A function-backed value: every read calls the function again.
    template <class T>
    void Set(std::string_view path, std::function<T()> function) {
        Set(path, Box(FunctionBackedData::Of<T>(std::move(function))));
    }

    // Empties the value at path (its listeners get the empty value); children stay.
    void Delete(std::string_view path);
    // Empties everything below path, in one batch; the value at path itself stays.
    void DeleteTree(std::string_view path);
    // Empties the whole store, in one batch.
    void Clear();
    // Calls the listeners of path as if it had changed.
    void Notify(std::string_view path);
    // The element ids of the collection at path: the ids recorded by expansion, else the
    // value itself as texts when it is a collection or a text, else none.
    std::vector<std::string> GetElementIds(std::string_view path) const;

    // ---- listeners ----------------------------------------------------------------------

    // `init` calls the listener once at once (also inside a batch) with the current value.
    void AddListener(std::string_view path, Callback<> listener, bool init);
    template <class T>
    void AddListener(std::string_view path, Callback<T> listener, bool init) {
        Register(std::make_shared<Listener<T>>(std::move(listener), path), init);
    }
    template <class T>
    void AddListener(std::string_view path, Callback<T, T> listener, bool init) {
        Register(std::make_shared<Listener<T, T>>(std::move(listener), path), init);
    }

    template <class... Args>
    bool HasListener(std::string_view path, const Callback<Args...>& listener) const {
        return HasListener(path, listener.Identity());
    }
    bool HasListener(std::string_view path, const CallbackIdentity& listener) const;

    template <class... Args>
    void RemoveListener(std::string_view path, const Callback<Args...>& listener) {
        RemoveListener(path, listener.Identity());
    }
    void RemoveListener(std::string_view path, const CallbackIdentity& listener);

    // Opens a batch: values are stored at once, listener calls wait.
    static void PauseListeners();
    // Closes a batch; the outermost close calls every changed target once.
    static void ResumeListeners();

    // ---- links and expansion ------------------------------------------------------------

    // Makes alias resolve to source. Refused with LinkCycleError, the store unchanged, when
    // resolving source would pass through alias.
    void Link(std::string_view source, std::string_view alias) override;
    void Unlink(std::string_view alias);
    // Writes value at root and its members, items or entries below it, in one batch.
    void SetAndExpand(std::string_view root, const Value& value, bool recursiveCollection,
                      int maxDepth) override;
    template <class T>
    void SetAndExpand(std::string_view root, const T& value, bool recursiveCollection = false,
                      int maxDepth = -1) {
        SetAndExpand(root, Box(value), recursiveCollection, maxDepth);
    }
    // The same without opening a batch.
    static void ExpandInDataStore(std::string_view root, const Value& value, DataStore& store,
                                  bool recursiveCollection, int maxDepth);

    // ---- inspection ---------------------------------------------------------------------

    std::vector<NodeInfo> List(std::string_view query) const;
    NodeInfo GetInfo(std::string_view query) const;
    std::string ToString() const;

private:
    using LinkList = std::vector<std::shared_ptr<Skein::Link>>;

    const SingleVar& HolderAt(std::string_view path) const;
    void SetWithElementIds(std::string_view path, const Value& value,
                           std::vector<std::string>* elementIds);
    void NotifyHolder(const std::shared_ptr<SingleVar>& holder, std::string_view path);

    // The node `depth` pieces down from `from`; `next` receives the piece after them (for a
    // walk to a value's parent, the value's own piece).
    StorageNode* Walk(StorageNode& from, const Address& address, int depth, bool create,
                      std::vector<NodeSlot>* visited, PathPiece* next = nullptr) const;
    StorageNode* StepChild(StorageNode& node, const PathPiece& piece, bool create) const;
    const std::shared_ptr<SingleVar>& GetVar(StorageNode& from, const Address& address, bool create,
                                             LinkList* crossed,
                                             std::vector<NodeSlot>* visited) const;
    StorageNode* ChildrenOnly(const Address& address, int endPiece) const;

    void Register(std::shared_ptr<IListener> listener, bool init);
    // Where a listener hangs: the target of the alias when its path ends in a link, else its
    // holder's target.
    struct Attachment {
        std::shared_ptr<SingleVar> holder;
        std::shared_ptr<ListenerTarget> target;
    };
    Attachment Attach(const std::shared_ptr<IListener>& listener);
    void DetachFromTarget(const std::shared_ptr<IListener>& listener);
    std::vector<std::shared_ptr<IListener>> ListenersAtOrBelow(StorageNode& parent,
                                                               std::string_view last) const;

    bool SourcePassesThrough(const Address& source, const Address& alias) const;
    void UnlinkAt(StorageNode& parent, std::string_view last, bool notify, bool prune);
    void EmptySubtree(StorageNode& node);
    // Empties the values and unlinks the aliases of this node alone.
    void EmptyNode(StorageNode& node);

    void Expand(const std::string& path, const Value& value, bool recursiveCollection,
                int maxDepth);
    void ExpandEntries(const std::string& path, const Value& collection,
                       const std::vector<std::pair<Value, Value>>& entries,
                       bool recursiveCollection, int maxDepth);
    void SetPlain(const std::string& path, const Value& value);

    NodeInfo InfoOf(StorageNode* parent, std::string_view name, std::string path) const;

    // Every link and anchored listener made, so that the store's end also releases those
    // that hang off nodes cut out of the tree (where the walk from the root cannot reach
    // them); the ones already gone are dropped whenever a list is full.
    template <class T>
    static void Remember(std::vector<std::weak_ptr<T>>& made, const std::shared_ptr<T>& item) {
        if (made.size() == made.capacity()) {
            std::erase_if(made, [](const std::weak_ptr<T>& weak) { return weak.expired(); });
        }
        made.push_back(item);
    }

    std::string name_;
    std::shared_ptr<StorageNode> root_;
    std::vector<std::weak_ptr<Skein::Link>> madeLinks_;
    std::vector<std::weak_ptr<IListener>> madeListeners_;
};

}  // namespace Skein
