#pragma once

#include <memory>

#include "ISkeinLogger.h"

namespace Skein {

// The framework's services, reached from everywhere. The logger writes to stderr until the
// engine replaces it with its console.
class Platform {
public:
    static Platform& Instance();

    std::shared_ptr<ISkeinLogger> logger;

private:
    Platform();
};

}  // namespace Skein
