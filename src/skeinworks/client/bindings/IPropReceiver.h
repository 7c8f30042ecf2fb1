#pragma once

#include <memory>

namespace Skein {

class Props;

// A component that resolves its keys through props: every view that takes props, and every
// provider. `Props::Inject` sets them from the nearest provider above.
class IPropReceiver {
public:
    virtual ~IPropReceiver() = default;
    virtual const std::shared_ptr<Props>& props() const = 0;
    virtual void SetProps(std::shared_ptr<Props> props) = 0;
};

}  // namespace Skein
