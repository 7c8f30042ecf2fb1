#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "PropMap.h"
#include "PropProvider.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"

namespace Skein {

// Makes and rebinds the copies of a list's item template, one per element id: every copy
// gets a provider about the mapper's pattern with the id in place of kIdPlaceholder (with
// MULTI_VALUE, one target per entry of `propmap`), so the views in the copy read the
// element's own entries. A copy is named after its template, then kNamePrefix, the id and
// kNameSuffix: "Row [b]".
class PropMapper final : public engine::Behaviour {
public:
    static constexpr std::string_view kIdPlaceholder = "{id}";
    static constexpr std::string_view kNamePrefix = " [";
    static constexpr std::string_view kNameSuffix = "]";

    Complexity complexity = Complexity::SIMPLE;
    std::string simple;            // a path pattern, for SIMPLE
    std::vector<PropMap> propmap;  // key → path pattern, for MULTI_VALUE

    // One new bound, active copy of `itemTemplate` per id, in order, under `parent` (this
    // mapper's own object when null).
    std::vector<engine::GameObject*> Map(const std::vector<std::string>& ids,
                                         const engine::Prefab& itemTemplate,
                                         engine::Transform* parent);
    // Renames, rebinds and activates `objects` for `ids`, pairwise, up to the shorter list.
    void Remap(const std::vector<engine::GameObject*>& objects, const std::vector<std::string>& ids,
               std::string_view nameStart);
    // Gives `object` a provider about the pattern for `id`; its views move their listeners to
    // the new paths and are called once at once.
    void SetId(const std::string& id, engine::GameObject& object) const;

private:
    void Bind(const std::string& id, engine::GameObject& object, std::string_view base) const;
};

}  // namespace Skein
