#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "skeinworks/client/bindings/DataPath.h"
#include "skeinworks/client/bindings/IPropReceiver.h"
#include "skeinworks/client/bindings/Props.h"

// Shows a format text from the store filled in with values from the store (FormatComposite):
// the format at the prop key `variable`, the values at the keys of `replacements`, read as
// texts. Without replacements the format is shown as it is, braces and all. The text is
// computed again whenever the format or a value changes. A format that cannot be filled in
// leaves the text as it was and is logged once, until the format works again. The text is
// shown by the text of its own object (of either kind).
class TextVB : public engine::Behaviour, public Skein::IPropReceiver {
public:
    Skein::DataPath variable;
    std::vector<Skein::DataPath> replacements;

    const std::shared_ptr<Skein::Props>& props() const override { return props_; }
    void SetProps(std::shared_ptr<Skein::Props> props) override { props_ = std::move(props); }

    void Listener();

protected:
    void Awake() override;

private:
    std::shared_ptr<Skein::Props> props_;
    std::string failure_;  // the last failure logged; empty after a success
};
