/*
 * Turns a list of element ids into objects bound to those elements' store paths. Map makes new
 * copies and Remap reuses existing ones; both pass each object through Bind, which names it, has
 * SetId put the id into the path pattern, and activates it. The mapper keeps no record of the
 * objects, so the caller holds the returned list and passes it back to Remap.
 */
#include "PropMapper.h"

#include <algorithm>

#include "Props.h"

namespace Skein {
namespace {

// `pattern` with every id placeholder replaced by `id`.
std::string WithId(std::string_view pattern, std::string_view id) {
    // Copies the text between placeholders and puts the id in each gap: "items.{id}.name" with the
    // id "b" gives "items.b.name". Inserted ids are not searched again, and a pattern without a
    // placeholder comes back unchanged.
    std::string result;
    std::size_t from = 0;
    for (std::size_t at = pattern.find(PropMapper::kIdPlaceholder); at != std::string_view::npos;
         at = pattern.find(PropMapper::kIdPlaceholder, from)) {
        result.append(pattern.substr(from, at - from)).append(id);
        from = at + PropMapper::kIdPlaceholder.size();
    }
    return result.append(pattern.substr(from));
}

}  // namespace

std::vector<engine::GameObject*> PropMapper::Map(const std::vector<std::string>& ids,
                                                 const engine::Prefab& itemTemplate,
                                                 engine::Transform* parent) {
    engine::Transform* under = parent ? parent : &transform();
    std::vector<engine::GameObject*> made;
    for (const std::string& id : ids) {
        engine::GameObject* copy = engine::Instantiate(itemTemplate, under);
        if (!copy) {
            break;  // an empty template makes nothing
        }
        // A copy carries its template's name: there is no copy suffix to take off.
        const std::string base = copy->name();
        Bind(id, *copy, base);
        made.push_back(copy);
    }
    return made;
}

void PropMapper::Remap(const std::vector<engine::GameObject*>& objects,
                       const std::vector<std::string>& ids, std::string_view nameStart) {
    // Objects beyond the last id are left as they were, still active and bound to their former
    // ids; hiding them is up to the caller.
    const std::size_t count = std::min(objects.size(), ids.size());
    for (std::size_t i = 0; i < count; ++i) {
        Bind(ids[i], *objects[i], nameStart);
    }
}

void PropMapper::SetId(const std::string& id, engine::GameObject& object) const {
    if (complexity == Complexity::MULTI_VALUE) {
        KeyMap keyMap;
        keyMap.reserve(propmap.size());
        for (const PropMap& entry : propmap) {
            // Only the target holds the id; the key stays the same in every copy. With "hp" mapped
            // to "units.{id}.hp", the copy for "7" reads "units.7.hp" through "$.hp".
            keyMap.push_back({entry.id, WithId(entry.target, id)});
        }
        Props::SetPropProvider(object, std::move(keyMap));
    } else {
        Props::SetPropProvider(object, WithId(simple, id));
    }
}

void PropMapper::Bind(const std::string& id, engine::GameObject& object,
                      std::string_view base) const {
    // The name is built from `base`, not from the present name, so a reused object does not gather
    // one suffix after another.
    object.SetName(std::string(base).append(kNamePrefix).append(id).append(kNameSuffix));
    SetId(id, object);
    // Activated after binding, so that views which first wake here already find the provider for
    // this id.
    object.SetActive(true);
}

}  // namespace Skein
