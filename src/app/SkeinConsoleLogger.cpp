/*
 * Maps each call on the framework's logger to the console method of the matching severity; plain
 * messages go out as Info, and nothing is kept between calls.
 */
#include "SkeinConsoleLogger.h"

#include "engine/services/Services.h"

void SkeinConsoleLogger::Log(std::string_view message) {
    engine::Services::Console().Info(message);
}

void SkeinConsoleLogger::Error(std::string_view message) {
    engine::Services::Console().Error(message);
}

void SkeinConsoleLogger::Warning(std::string_view message) {
    engine::Services::Console().Warning(message);
}

void SkeinConsoleLogger::Exception(std::exception_ptr exception) {
    engine::Services::Console().Exception(exception);
}
