#include "Platform.h"

#include "StderrLogger.h"

namespace Skein {

Platform::Platform() : logger(std::make_shared<StderrLogger>()) {}

Platform& Platform::Instance() {
    static Platform platform;
    return platform;
}

}  // namespace Skein
