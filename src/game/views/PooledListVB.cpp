#include "PooledListVB.h"

#include "engine/core/GameObject.h"
#include "engine/services/Services.h"
#include "skeinworks/client/bindings/PropMapper.h"

void PooledListVB::Awake() {
    Skein::Props::Inject(*this);
    // The template is hidden: its copies are made inactive, so that their views first wake
    // once the mapper has bound them, and are called with their own element's values only.
    item.SetActive(false);
    if (auto* mapper = gameObject().GetComponent<Skein::PropMapper>()) {
        pool_.emplace(&transform(), mapper, item, maxPoolSize);
        props_->AddListener(listPath, Skein::Callback<>::Of<&PooledListVB::Redraw>(this), true);
    } else {
        engine::Services::Console().Error("PooledListVB on " + gameObject().name() +
                                          " has no PropMapper: the list shows nothing");
    }
    Initialize();
}

void PooledListVB::Redraw() {
    Listener(props_->GetElementIds(listPath));
}

void PooledListVB::Listener(const std::vector<std::string>& ids) {
    if (!pool_) {
        return;
    }
    const std::vector<std::string> shown = MappedPool::Distinct(FilterIds(ids));
    pool_->SetIds(shown);
    if (!sortChildren) {
        return;
    }
    int index = 0;
    for (const std::string& id : shown) {
        if (engine::GameObject* copy = pool_->GetObject(id)) {
            copy->transform().SetSiblingIndex(index++);
        }
    }
    for (engine::GameObject* parked : pool_->GetInactiveObjects()) {
        parked->transform().SetSiblingIndex(index++);
    }
}
