/*
 * Translates the keys a view uses into store paths and keeps track of the listeners added through
 * them, so that a view can be moved to another path without knowing it. Key resolves relative keys
 * against one path or a map of targets, and caches the answers. Listeners are remembered under the
 * key as given, not the resolved path; Inject relies on this when it gives a receiver a new bag,
 * registers the old listeners there and then clears the old bag.
 */
#include "Props.h"

#include <algorithm>

#include "PropProvider.h"
#include "skeinworks/client/data/Platform.h"

namespace Skein {

// Resolve depends on this: it cuts off the self marker alone and lets the separator join the path
// to the rest.
static_assert(Props::kRelativePrefix.substr(0, Props::kSelf.size()) == Props::kSelf &&
                  Props::kRelativePrefix.substr(Props::kSelf.size()) ==
                      std::string_view(DataStore::kSeparator),
              "a relative key is the self marker followed by the store's separator");

Props::Props(std::string path) : path_(std::move(path)) {}

// The flag is set for an empty map as well, so such a bag still resolves by map and leaves keys it
// cannot match unchanged.
Props::Props(const KeyMap& map) : hasMap_(true) {
    map_.reserve(map.size());
    for (const PropMap& entry : map) {
        // Each prefix ends in the separator, so that the id "item" matches "$.item.name" but not
        // "$.items.name".
        map_.push_back(
            {std::string(kRelativePrefix) + entry.id + DataStore::kSeparator, entry.target});
    }
}

std::string Props::Key(std::string_view key) const {
    // With neither a path nor a map there is nothing to resolve against, and even a relative key
    // comes back as given.
    if (path_.empty() && !hasMap_) {
        return std::string(key);
    }
    if (const auto cached = resolvedKeys_.find(key); cached != resolvedKeys_.end()) {
        return cached->second;
    }
    std::string result = Resolve(key);
    if (resolvedKeys_.size() < kMaxResolvedKeys) {
        resolvedKeys_.emplace(std::string(key), result);
        // The size reaches the limit on one insertion and nothing is added after that, so the
        // warning is logged once per bag and not on every later key.
        if (resolvedKeys_.size() == kMaxResolvedKeys) {
            if (const auto& logger = Platform::Instance().logger) {
                logger->Warning(ToString() + ": " + std::to_string(kMaxResolvedKeys) +
                                " keys resolved; further keys are resolved on every use, "
                                "uncached");
            }
        }
    }
    return result;
}

std::string Props::Resolve(std::string_view key) const {
    if (!key.starts_with(kRelativePrefix) && key != kSelf) {
        return std::string(key);
    }
    if (!hasMap_) {
        // With the path "players.3", "$.name" gives "players.3.name" and "$" alone gives
        // "players.3".
        return path_ + std::string(key.substr(kSelf.size()));
    }
    for (const Prefix& entry : map_) {
        const std::string_view prefix = entry.prefix;
        // The second test accepts the id without anything below it. With "hp" mapped to
        // "units.7.hp", "$.hp" gives the target itself and "$.hp.max" gives "units.7.hp.max". The
        // first matching entry wins.
        if (key.starts_with(prefix) || prefix.substr(0, prefix.size() - 1) == key) {
            return entry.target + std::string(key.substr(prefix.size() - 1));
        }
    }
    return std::string(key);
}

std::vector<std::string> Props::GetElementIds(std::string_view key) const {
    return DataStore::Instance().GetElementIds(Key(key));
}

void Props::Remember(Remembered listener) {
    auto entry = std::find_if(listeners_.begin(), listeners_.end(),
                              [&](const auto& keyed) { return keyed.first == listener->key(); });
    if (entry == listeners_.end()) {
        listeners_.emplace_back(listener->key(), std::vector<Remembered>{});
        entry = std::prev(listeners_.end());
    }
    // The same callback added twice is kept twice, which is what RemoveListener counts to undo
    // every registration in the store.
    entry->second.push_back(std::move(listener));
}

void Props::RemoveListener(std::string_view key, const CallbackIdentity& callback) {
    const auto entry = std::find_if(listeners_.begin(), listeners_.end(),
                                    [&](const auto& keyed) { return keyed.first == key; });
    const auto matches = [&callback](const Remembered& listener) {
        return listener->Matches(callback);
    };
    // The store holds one registration per remembered addition: removing only one would
    // leave a forgotten registration behind, still called from the old path after a move.
    std::ptrdiff_t registrations = 1;
    if (entry != listeners_.end()) {
        // At least one removal is passed on, so a callback that this bag does not remember is
        // still taken off the store's path.
        registrations = std::max<std::ptrdiff_t>(
            1, std::count_if(entry->second.begin(), entry->second.end(), matches));
    }
    const std::string path = Key(key);
    for (std::ptrdiff_t i = 0; i < registrations; ++i) {
        DataStore::Instance().RemoveListener(path, callback);
    }
    if (entry != listeners_.end()) {
        std::erase_if(entry->second, matches);
        if (entry->second.empty()) {
            listeners_.erase(entry);
        }
    }
}

void Props::RemoveAll() {
    // The list is taken out first, so the bag is already empty while the store is being changed. A
    // moved-from vector has no promised content, hence the explicit clear.
    const auto all = std::move(listeners_);
    listeners_.clear();
    for (const auto& [key, remembered] : all) {
        // Resolved through this bag, whose path is the one the listeners were registered under.
        const std::string path = Key(key);
        for (const Remembered& listener : remembered) {
            DataStore::Instance().RemoveListener(path, listener->identity());
        }
    }
}

void Props::TransferFrom(const Props& other) {
    // A copy: a listener's first call may add to or remove from either bag.
    std::vector<Remembered> moving;
    for (const auto& keyed : other.listeners_) {
        moving.insert(moving.end(), keyed.second.begin(), keyed.second.end());
    }
    for (const Remembered& listener : moving) {
        // Registering again with the remembered key lets this bag resolve it, which is what moves
        // a listener on "$.name" to the new path. The other bag keeps its own registrations until
        // its RemoveAll.
        listener->Register(*this);
    }
}

std::string Props::ToString() const {
    if (!hasMap_) {
        return "Props(" + path_ + ")";
    }
    std::string text = "Props(";
    for (std::size_t i = 0; i < map_.size(); ++i) {
        text += (i > 0 ? ", " : "") + map_[i].prefix + "=" + map_[i].target;
    }
    return text + ")";
}

void Props::Inject(IPropReceiver& receiver) {
    std::shared_ptr<Props> fresh = GetPropProvider(dynamic_cast<const engine::Object*>(&receiver));
    const std::shared_ptr<Props> old = receiver.props();
    // The receiver gets its new props before any listener moves, so a listener called during the
    // transfer already reads from the new path. The old bag is held in `old`, since the receiver
    // may have owned it alone. On a first injection there is none, and nothing to move.
    receiver.SetProps(fresh);
    if (old) {
        fresh->TransferFrom(*old);
        old->RemoveAll();
    }
}

std::shared_ptr<Props> Props::GetPropProvider(const engine::Object* target) {
    const auto* component = dynamic_cast<const engine::Component*>(target);
    if (component != nullptr && component->IsAlive()) {
        if (const PropProvider* provider = GetNearestComponent<PropProvider>(*component)) {
            return provider->GetProps();
        }
    }
    // A null target, one that is not a component, or one without a provider gets a new bag about
    // the default path, so callers need no null check.
    return std::make_shared<Props>(std::string(kDefaultPath));
}

PropProvider& Props::ProviderOf(engine::GameObject& parent) {
    // An existing provider is reused, so binding an object again changes its provider in place and
    // does not stack a second one on it.
    PropProvider* provider = parent.GetComponent<PropProvider>();
    return provider != nullptr ? *provider : *parent.AddComponent<PropProvider>();
}

PropProvider& Props::SetPropProvider(engine::GameObject& parent, std::string path) {
    PropProvider& provider = ProviderOf(parent);
    provider.SetPath(std::move(path));
    return provider;
}

PropProvider& Props::SetPropProvider(engine::GameObject& parent, KeyMap keyMap) {
    PropProvider& provider = ProviderOf(parent);
    provider.SetKeys(std::move(keyMap));
    return provider;
}

PropProvider& Props::SetPropProviderParent(engine::GameObject& parent, std::string path) {
    return SetPropProvider(parent, std::move(path));
}

PropProvider& Props::SetPropProviderParent(engine::GameObject& parent, KeyMap keyMap) {
    return SetPropProvider(parent, std::move(keyMap));
}

}  // namespace Skein
