#pragma once

namespace Skein::ServerObjects {

// A server object that messages are applied to. The framing knows nothing of its state:
// message hooks reach it through their own types.
class IServerObject {
public:
    virtual ~IServerObject() = default;
};

}  // namespace Skein::ServerObjects
