#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "skeinworks/client/bindings/PropMapper.h"

// The copies of a list's item template, one shown per id: SetIds makes the shown copies
// match a new list of ids, keeping the copies of ids that stay, rebinding those of ids that
// went to the ids that came, and parking (at most `max`) or destroying the rest. A parked
// copy is sent kResetMessage and deactivated, and keeps its last binding until reused.
class MappedPool {
public:
    static constexpr const char* kResetMessage = "ResetPoolItem";

    MappedPool(engine::Transform* parent, Skein::PropMapper* propMapper,
               engine::Prefab itemTemplate, int max);

    // Ids after the first of a repeated id are ignored: one id, one copy.
    void SetIds(const std::vector<std::string>& ids);
    // The shown copy for `id`, or nullptr.
    engine::GameObject* GetObject(std::string_view id) const;
    // The parked copies, in parking order.
    std::vector<engine::GameObject*> GetInactiveObjects() const;

    // `ids` without the repeats of an id, in the order of their first places.
    static std::vector<std::string> Distinct(const std::vector<std::string>& ids);

private:
    using Entry = std::pair<std::string, engine::Ref<engine::GameObject>>;

    engine::Ref<engine::GameObject> TakeActive(std::string_view id);
    void Park(engine::GameObject& copy);

    engine::Ref<engine::Transform> parent_;
    engine::Ref<Skein::PropMapper> propMapper_;
    engine::Prefab itemTemplate_;
    int max_;
    std::vector<Entry> active_;  // in the order the ids got their copies
    std::vector<engine::Ref<engine::GameObject>> inactive_;
};
