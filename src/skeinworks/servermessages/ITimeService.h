#pragma once

namespace Skein::ServerObjects {

// The clock that message hooks read, so that applying a message can be timed and tested.
class ITimeService {
public:
    virtual ~ITimeService() = default;
    // Seconds on the service's own clock.
    virtual double Now() const = 0;
};

}  // namespace Skein::ServerObjects
