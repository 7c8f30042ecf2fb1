#pragma once

#include <memory>

#include "FunctionBackedData.h"
#include "ListenerTarget.h"
#include "Value.h"

namespace Skein {

// The holder of one stored value and its listeners.
class SingleVar {
public:
    // Created with the holder and never replaced.
    const std::shared_ptr<ListenerTarget> target = std::make_shared<ListenerTarget>();
    Value value;     // null when empty
    Value previous;  // the value before the current Set, only while that Set notifies
    bool notifying = false;
    bool empty = true;
    bool hasPrevious = false;

    // What readers see now: function-backed values are evaluated at every read.
    Value Current() const { return Evaluate(value); }
    Value Previous() const { return Evaluate(previous); }
};

}  // namespace Skein
