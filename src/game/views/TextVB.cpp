/*
 * Binds the format and its values to one shared listener, which reads everything again from the
 * props on each call. It therefore does not matter which path changed or in what order.
 */
#include "TextVB.h"

#include <exception>

#include "CompositeFormat.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "skeinworks/client/data/Platform.h"

void TextVB::Awake() {
    // Has to come before the listeners are added, since props_ is dereferenced right below.
    Skein::Props::Inject(*this);
    const auto listener = Skein::Callback<>::Of<&TextVB::Listener>(this);
    props_->AddListener(variable, listener, true);
    for (const Skein::DataPath& replacement : replacements) {
        props_->AddListener(replacement, listener, true);
    }
}

void TextVB::Listener() {
    const auto format = props_->Get<std::string>(variable);
    std::string text = format;
    if (!replacements.empty()) {
        std::vector<std::string> values;
        values.reserve(replacements.size());
        for (const Skein::DataPath& replacement : replacements) {
            // The values carry no keys, so their order in `replacements` is all that identifies
            // them.
            values.push_back(props_->Get<std::string>(replacement));
        }
        try {
            text = FormatComposite(format, values);
        } catch (const CompositeFormatError& error) {
            // Creation computes the text once per bound path: one failure, one line.
            if (failure_ != error.what()) {
                // The message is remembered, so a different failure is still logged.
                failure_ = error.what();
                if (const auto& logger = Skein::Platform::Instance().logger) {
                    logger->Exception(std::current_exception());
                }
            }
            return;
        }
    }
    // Forgetting the failure lets the same message be logged again if it returns after a success.
    failure_.clear();
    if (auto* label = gameObject().GetComponent<engine::Text>()) {
        label->SetText(std::move(text));
    }
}
