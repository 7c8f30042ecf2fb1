#pragma once

#include <functional>
#include <typeindex>
#include <vector>

#include "IServerObject.h"
#include "ITimeService.h"
#include "skeinworks/client/data/ISkeinLogger.h"

namespace Skein::ServerObjects {

class ServerObjectMessage;

// The hooks that run when a message of a given type is applied to a server object, in the
// order they were registered. Class-wide; main thread only.
class MessageHookRegistry {
public:
    using Hook = std::function<void(const ServerObjectMessage& message, IServerObject& serverObject,
                                    ISkeinLogger& logger, ITimeService& timeService)>;

    static void Register(std::type_index messageType, Hook hook);
    // The hooks of `messageType`, in registration order (a copy: a hook may register more).
    static std::vector<Hook> HooksOf(std::type_index messageType);
    // Forgets every hook; for tests.
    static void Clear();
};

}  // namespace Skein::ServerObjects
