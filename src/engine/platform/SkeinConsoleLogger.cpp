/*
 * Forwards each log call to the console service at the matching level, asking Services for the
 * console every time, so it holds no state.
 */
#include "SkeinConsoleLogger.h"

#include "engine/services/Services.h"

namespace engine {

void SkeinConsoleLogger::Log(std::string_view message) {
    Services::Console().Info(message);
}

void SkeinConsoleLogger::Error(std::string_view message) {
    Services::Console().Error(message);
}

void SkeinConsoleLogger::Warning(std::string_view message) {
    Services::Console().Warning(message);
}

void SkeinConsoleLogger::Exception(std::exception_ptr exception) {
    Services::Console().Exception(exception);
}

}  // namespace engine
