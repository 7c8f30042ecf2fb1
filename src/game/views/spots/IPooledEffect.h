#pragma once

#include <functional>

// An effect object that a pool lends out: it calls Repool() once it has finished, which
// returns the object to its pool and deactivates it.
class IPooledEffect {
public:
    virtual ~IPooledEffect() = default;
    // Empty until a pool sets it.
    virtual const std::function<void()>& Repool() const = 0;
    virtual void SetRepool(std::function<void()> repool) = 0;
};
