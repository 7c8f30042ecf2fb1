#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MappedPool.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "skeinworks/client/bindings/DataPath.h"
#include "skeinworks/client/bindings/IPropReceiver.h"
#include "skeinworks/client/bindings/Props.h"

// Shows one copy of `item` per element id of the store path at `listPath` (resolved through
// its props), drawn when the view is created and again on every change of that path. The
// copies are made and bound by the PropMapper on the view's own object and kept in a pool;
// with sortChildren their sibling order follows the list, the parked copies after them.
// Without a PropMapper the view logs one error and shows nothing.
class PooledListVB : public engine::Behaviour, public Skein::IPropReceiver {
public:
    Skein::DataPath listPath;
    engine::Prefab item;
    int maxPoolSize = 200;
    bool sortChildren = true;

    const std::shared_ptr<Skein::Props>& props() const override { return props_; }
    void SetProps(std::shared_ptr<Skein::Props> props) override { props_ = std::move(props); }

    // Reads the element ids at `listPath` and shows them.
    void Redraw();
    // Shows a copy for each of FilterIds(ids); a repeated id keeps its first place.
    void Listener(const std::vector<std::string>& ids);

    // Null until the view is created, and without a PropMapper.
    const MappedPool* pool() const { return pool_ ? &*pool_ : nullptr; }

protected:
    void Awake() override;
    // Which of the ids are shown; all of them here.
    virtual std::vector<std::string> FilterIds(std::vector<std::string> ids) { return ids; }
    // Called once the list is first drawn.
    virtual void Initialize() {}

private:
    std::shared_ptr<Skein::Props> props_;
    std::optional<MappedPool> pool_;
};
