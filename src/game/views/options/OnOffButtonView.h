#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "skeinworks/client/bindings/DataPath.h"
#include "skeinworks/client/bindings/IPropReceiver.h"
#include "skeinworks/client/bindings/Props.h"

// A two-state button: of its two objects, `Enabled` shows while the boolean at `dataPath`
// equals `invert` and `Disabled` otherwise. With `invert` false the path reads as a
// switched-off flag (music.disabled false shows `Enabled`). The path is read as written,
// straight from the store. When the selection is on either object it moves to the one now
// shown, so the pad's focus stays on the button.
class OnOffButtonView : public engine::Behaviour, public Skein::IPropReceiver {
public:
    // Set before the component is created.
    Skein::DataPath dataPath;
    bool invert = false;
    engine::GameObject* Enabled = nullptr;
    engine::GameObject* Disabled = nullptr;

    const std::shared_ptr<Skein::Props>& props() const override { return props_; }
    void SetProps(std::shared_ptr<Skein::Props> props) override { props_ = std::move(props); }

    void OnValueChanged(bool value);

protected:
    void Awake() override;

private:
    std::shared_ptr<Skein::Props> props_;
};
