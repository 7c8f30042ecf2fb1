#pragma once

#include <string>
#include <utility>

#include "RememberedListener.h"
#include "skeinworks/client/data/Callback.h"

namespace Skein {

class Props;

// A remembered listener of one callback shape: no argument, the value, or the previous
// value and the value. Register is defined with Props (Props.h).
template <class... Args>
class RememberedCallback final : public RememberedListener {
public:
    RememberedCallback(std::string key, Callback<Args...> callback)
        : RememberedListener(std::move(key), callback.Identity()), callback_(std::move(callback)) {}

    void Register(Props& props) const override;

private:
    Callback<Args...> callback_;
};

}  // namespace Skein
