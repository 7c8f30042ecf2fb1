#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "skeinworks/client/bindings/DataPath.h"
#include "skeinworks/client/bindings/IPropReceiver.h"
#include "skeinworks/client/bindings/Props.h"

// Shows the value at its prop key `path`, as text, on the text of its own object, from
// its creation on and after every change.
class ScoreView : public engine::Behaviour, public Skein::IPropReceiver {
public:
    Skein::DataPath path;

    const std::shared_ptr<Skein::Props>& props() const override { return props_; }
    void SetProps(std::shared_ptr<Skein::Props> props) override { props_ = std::move(props); }

    void OnScoreChange(std::string value);

protected:
    void Awake() override;

private:
    std::shared_ptr<Skein::Props> props_;
};
