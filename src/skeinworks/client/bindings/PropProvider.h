#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "DataPath.h"
#include "IPropReceiver.h"
#include "PropMap.h"
#include "Props.h"
#include "engine/core/Behaviour.h"

namespace Skein {

// How a provider's views see the store: through one path, or through one target per id.
enum class Complexity { SIMPLE = 0, MULTI_VALUE = 1 };

// Says which store path (or which paths, by id) the views below it are about, so that one
// template shows a different store entry in every copy. Its own path builds on the path of
// the provider above it: a relative path "$.rest" is below that provider's path.
//
// A path or target may hold placeholders "{0}", "{1}", ...: the texts currently stored at
// the replacement paths, in order. When one of those values changes, the views below are
// given props about the new path and their listeners fire with the values there.
//
// Put a provider first on its object: views on the same object before it are not re-injected
// when it changes.
class PropProvider final : public engine::Behaviour, public IPropReceiver {
public:
    static constexpr std::string_view kPlaceholderPrefix = "{";
    static constexpr std::string_view kPlaceholderSuffix = "}";

    std::string path;
    std::vector<PropMap> propmap;
    std::vector<DataPath> replacements;
    Complexity complexity = Complexity::SIMPLE;

    // The provider's own props, from the provider above it.
    const std::shared_ptr<Props>& props() const override { return props_; }
    void SetProps(std::shared_ptr<Props> props) override { props_ = std::move(props); }

    // A new bag for a view below this provider.
    std::shared_ptr<Props> GetProps() const;

    // Follows the values at `list` (resolved through the own props) instead of the previous
    // replacement paths, and applies their current values at once.
    void SetReplacements(std::vector<DataPath> list);
    // Re-injects every receiver below this provider (inactive ones included) and those after
    // it on its own object, in hierarchy order.
    void UpdateChildren();
    // Makes this a provider about `newPath` alone, and re-injects the views below.
    void SetPath(std::string newPath);
    // Makes this a provider about the targets of `keyMap`, and re-injects the views below.
    void SetKeys(KeyMap keyMap);

    // The path with the placeholders replaced; null until they first are.
    const DataPath& replacedPath() const { return replacedPath_; }

protected:
    void Awake() override;

private:
    void OnReplacementChanged();
    void ReplacePatterns();
    std::string ReplaceInString(std::string text) const;

    std::optional<KeyMap> map_;
    // Placeholder to text, in replacement order.
    std::vector<std::pair<std::string, std::string>> replacementValues_;
    DataPath replacedPath_;
    std::optional<KeyMap> replacedMap_;
    std::vector<DataPath> prevReplacements_;
    std::shared_ptr<Props> props_;
};

}  // namespace Skein
