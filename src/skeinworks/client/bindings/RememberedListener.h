#pragma once

#include <string>
#include <utility>

#include "skeinworks/client/data/Callback.h"

namespace Skein {

class Props;

// A store listener as a bag of props remembers it: the key it was added with (not the path
// that key resolved to), so that it can be added again to another bag, at that bag's path.
class RememberedListener {
public:
    RememberedListener(std::string key, CallbackIdentity identity)
        : key_(std::move(key)), identity_(identity) {}
    virtual ~RememberedListener() = default;

    const std::string& key() const { return key_; }
    const CallbackIdentity& identity() const { return identity_; }
    bool Matches(const CallbackIdentity& identity) const { return identity_ == identity; }

    // Adds the callback to `props` under the same key, called once at once.
    virtual void Register(Props& props) const = 0;

private:
    std::string key_;
    CallbackIdentity identity_;
};

}  // namespace Skein
