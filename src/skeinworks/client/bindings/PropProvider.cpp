/*
 * Works out which store paths the views below a provider read, and hands them new props whenever
 * that changes. The authored path and map are kept apart from their replaced forms:
 * ReplacePatterns derives the second from the first, GetProps builds a bag from the result, and
 * UpdateChildren makes every receiver further down fetch one. Changes come from SetPath, SetKeys
 * or a replacement value in the store, and each runs these steps in that order.
 */
#include "PropProvider.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Skein {

void PropProvider::Awake() {
    Props::Inject(*this);
    map_ = propmap;
    SetReplacements(replacements);
    UpdateChildren();
}

std::shared_ptr<Props> PropProvider::GetProps() const {
    // The replaced forms win once they exist, so a change to the path or map shows only after
    // ReplacePatterns has run.
    const std::string& ownPath = replacedPath_.IsNull() ? path : replacedPath_.ToString();
    static const KeyMap noMap;
    const KeyMap& ownMap = replacedMap_ ? *replacedMap_ : map_ ? *map_ : noMap;
    const bool multi = complexity == Complexity::MULTI_VALUE && map_.has_value();
    if (!props_) {
        return multi ? std::make_shared<Props>(ownMap) : std::make_shared<Props>(ownPath);
    }
    if (multi) {
        KeyMap resolved = ownMap;
        for (PropMap& entry : resolved) {
            // Each target is resolved through the provider's own props: "$.stats" under a provider
            // about "players.3" becomes "players.3.stats", while an absolute target stays as it
            // is.
            entry.target = props_->Key(entry.target);
        }
        return std::make_shared<Props>(resolved);
    }
    return std::make_shared<Props>(props_->Key(ownPath));
}

void PropProvider::SetReplacements(std::vector<DataPath> list) {
    if (!props_) {
        // Set up before this provider was created: its own props come first.
        Props::Inject(*this);
    }
    const auto changed = Callback<>::Of<&PropProvider::OnReplacementChanged>(this);
    for (const DataPath& previous : prevReplacements_) {
        props_->RemoveListener(previous, changed);
    }
    // Stored before the listeners are added, because OnReplacementChanged reads its paths from
    // here.
    prevReplacements_ = list;
    for (const DataPath& replacement : list) {
        props_->AddListener(replacement, changed, false);
    }
    OnReplacementChanged();
}

void PropProvider::OnReplacementChanged() {
    // All values are read afresh, even when one has changed, so that index and placeholder stay in
    // step. With the values "eu" and "7", "servers.{0}.rooms.{1}" becomes "servers.eu.rooms.7".
    replacementValues_.clear();
    for (std::size_t i = 0; i < prevReplacements_.size(); ++i) {
        replacementValues_.emplace_back(
            std::string(kPlaceholderPrefix) + std::to_string(i) + std::string(kPlaceholderSuffix),
            props_->Get<std::string>(prevReplacements_[i]));
    }
    ReplacePatterns();
    UpdateChildren();
}

void PropProvider::ReplacePatterns() {
    replacedMap_.reset();
    if (map_) {
        replacedMap_ = *map_;
        for (PropMap& entry : *replacedMap_) {
            entry.target = ReplaceInString(std::move(entry.target));
        }
    }
    replacedPath_ = ReplaceInString(path);
}

std::string PropProvider::ReplaceInString(std::string text) const {
    for (const auto& [placeholder, value] : replacementValues_) {
        // The search goes on behind the inserted value, so a value that contains its own
        // placeholder cannot make the loop endless.
        for (std::size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + value.size())) {
            text.replace(at, placeholder.size(), value);
        }
    }
    return text;
}

void PropProvider::UpdateChildren() {
    const std::vector<IPropReceiver*> receivers =
        gameObject().GetComponentsInChildren<IPropReceiver>(true);
    const auto self = std::find(receivers.begin(), receivers.end(), this);
    if (self == receivers.end()) {
        return;
    }
    // Handles: a view's listener may destroy views further down the list.
    std::vector<std::pair<IPropReceiver*, std::weak_ptr<const void>>> after;
    // Starts after this provider, which must not inject itself here. A nested provider comes
    // before the views below it, so it has its new props by the time they ask it for theirs.
    for (auto receiver = std::next(self); receiver != receivers.end(); ++receiver) {
        const auto* component = dynamic_cast<const engine::Component*>(*receiver);
        after.emplace_back(*receiver, component != nullptr ? component->LivenessToken()
                                                           : std::weak_ptr<const void>());
    }
    for (const auto& [receiver, alive] : after) {
        if (!alive.expired()) {
            Props::Inject(*receiver);
        }
    }
}

void PropProvider::SetPath(std::string newPath) {
    complexity = Complexity::SIMPLE;
    path = std::move(newPath);
    map_.emplace();
    ReplacePatterns();
    UpdateChildren();
}

void PropProvider::SetKeys(KeyMap keyMap) {
    complexity = Complexity::MULTI_VALUE;
    // The public field is updated too, because Awake copies it into `map_`: keys set before Awake
    // would otherwise be lost.
    propmap = keyMap;
    map_ = std::move(keyMap);
    ReplacePatterns();
    UpdateChildren();
}

}  // namespace Skein
