/*
 * Turns a captured exception into text and writes it at LogLevel::Exception.
 */
#include "IConsole.h"

#include "skeinworks/client/data/ISkeinLogger.h"

namespace engine {

void IConsole::Exception(std::exception_ptr exception) {
    Write(LogLevel::Exception, Skein::DescribeException(exception));
}

}  // namespace engine
