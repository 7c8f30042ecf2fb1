#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "IPropReceiver.h"
#include "PropMap.h"
#include "RememberedCallback.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "skeinworks/client/data/Callback.h"
#include "skeinworks/client/data/DataStore.h"

namespace Skein {

class PropProvider;

// What a view's keys mean: a bag about one store path (or a set of paths, one per map id)
// that resolves the view's keys into store paths and reaches the default store with them.
// A view gets its bag from the nearest provider above it (Inject) and gets a new one
// whenever that provider changes; the listeners it added through the old bag follow.
//
// Keys: "$" alone is the bag's own path, "$.rest" is relative to it, anything else is an
// absolute store path and passes unchanged. A bag made from a map resolves "$.<id>" to the
// id's target and "$.<id>.rest" below it.
class Props {
public:
    static constexpr std::string_view kSelf = "$";
    static constexpr std::string_view kRelativePrefix = "$.";
    // The path of the bags given to views with no provider above them: keys pass unchanged.
    static constexpr std::string_view kDefaultPath = "";
    // Distinct keys a bag caches; later ones are resolved on every call.
    static constexpr std::size_t kMaxResolvedKeys = 20;

    // An empty bag: keys pass unchanged.
    Props() = default;
    explicit Props(std::string path);
    explicit Props(const KeyMap& map);
    // Remembered listeners point back at their bag.
    Props(const Props&) = delete;
    Props& operator=(const Props&) = delete;

    const std::string& path() const { return path_; }

    // The store path `key` stands for.
    std::string Key(std::string_view key) const;
    std::string GetAddress(std::string_view key) const { return Key(key); }

    template <class T>
    T Get(std::string_view key) const {
        return DataStore::Instance().Get<T>(Key(key));
    }
    template <class T>
    void Set(std::string_view key, const T& value) {
        DataStore::Instance().Set(Key(key), value);
    }
    void Set(std::string_view key, const char* text) { DataStore::Instance().Set(Key(key), text); }
    template <class T>
    void Set(std::string_view key, std::function<T()> function) {
        DataStore::Instance().Set(Key(key), std::move(function));
    }
    std::vector<std::string> GetElementIds(std::string_view key) const;

    // A store listener at Key(key), remembered under `key` so that it can move to another
    // bag (TransferFrom) or be removed with the others (RemoveAll).
    template <class... Args>
    void AddListener(std::string_view key, Callback<Args...> callback, bool init) {
        DataStore::Instance().AddListener(Key(key), callback, init);
        Remember(
            std::make_shared<RememberedCallback<Args...>>(std::string(key), std::move(callback)));
    }
    // Removes the callback from the store at Key(key) once for each time it is remembered
    // under `key` (at least once), and forgets it there.
    template <class... Args>
    void RemoveListener(std::string_view key, const Callback<Args...>& callback) {
        RemoveListener(key, callback.Identity());
    }
    void RemoveListener(std::string_view key, const CallbackIdentity& callback);
    // Removes every remembered listener from the store and forgets them.
    void RemoveAll();
    // Adds every listener remembered by `other` to this bag under the same key, each called
    // once at once with the value at this bag's path. `other` keeps its listeners.
    void TransferFrom(const Props& other);

    // How many keys are cached (at most kMaxResolvedKeys).
    std::size_t resolvedKeyCount() const { return resolvedKeys_.size(); }

    // "Props(game)" for a bag about a path, "Props($.item.=content.levels.3)" for a map.
    std::string ToString() const;

    // Gives the receiver the props of its nearest provider; the listeners of its previous
    // props move to the new ones (called once at once) and leave the old ones.
    static void Inject(IPropReceiver& receiver);
    // The nearest T at or above `component`: on each object, from the component's own up to
    // the root, the last T there, except that on the component's own object it is the T just
    // before the component itself (so a provider never finds itself, and a view on a
    // provider's object uses that provider).
    template <class T>
    static T* GetNearestComponent(const engine::Component& component);
    // The props for `target`: those of the nearest provider above it, or a new bag about the
    // default path when there is none, or when `target` is no live component.
    static std::shared_ptr<Props> GetPropProvider(const engine::Object* target);
    // Gives `parent` a provider (adding one when it has none) about `path`, or about the
    // paths of `keyMap`, and re-injects the views below it.
    static PropProvider& SetPropProvider(engine::GameObject& parent, std::string path);
    static PropProvider& SetPropProvider(engine::GameObject& parent, KeyMap keyMap);
    static PropProvider& SetPropProviderParent(engine::GameObject& parent, std::string path);
    static PropProvider& SetPropProviderParent(engine::GameObject& parent, KeyMap keyMap);

private:
    using Remembered = std::shared_ptr<const RememberedListener>;
    // A map entry: a prefix "$.<id>." and its target.
    struct Prefix {
        std::string prefix;
        std::string target;
    };

    // The parent's first provider, added when it has none.
    static PropProvider& ProviderOf(engine::GameObject& parent);
    std::string Resolve(std::string_view key) const;
    void Remember(Remembered listener);

    std::string path_;
    bool hasMap_ = false;
    std::vector<Prefix> map_;
    // By key, in the order the keys were first used.
    std::vector<std::pair<std::string, std::vector<Remembered>>> listeners_;
    mutable std::map<std::string, std::string, std::less<>> resolvedKeys_;
};

template <class T>
T* Props::GetNearestComponent(const engine::Component& component) {
    for (const engine::Transform* at = &component.transform(); at != nullptr; at = at->parent()) {
        const std::vector<T*> found = at->gameObject().template GetComponents<T>();
        T* candidate = found.empty() ? nullptr : found.back();
        for (std::size_t i = 0; i < found.size(); ++i) {
            if (dynamic_cast<const engine::Component*>(found[i]) == &component) {
                candidate = i > 0 ? found[i - 1] : nullptr;
                break;
            }
        }
        if (candidate != nullptr) {
            return candidate;
        }
    }
    return nullptr;
}

template <class... Args>
void RememberedCallback<Args...>::Register(Props& props) const {
    props.AddListener(key(), callback_, true);
}

}  // namespace Skein
