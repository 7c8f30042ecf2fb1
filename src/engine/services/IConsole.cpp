/*
 * Turns a stored exception into a text line by rethrowing it and catching it by type.
 */
#include "IConsole.h"

#include <stdexcept>
#include <string>

namespace engine {

namespace {

std::string DescribeException(std::exception_ptr exception) {
    try {
        // Rethrowing a null pointer is undefined, so it is tested first.
        if (exception) {
            std::rethrow_exception(exception);
        }
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
    return "no exception";
}

}  // namespace

void IConsole::Exception(std::exception_ptr exception) {
    Write(LogLevel::Exception, DescribeException(exception));
}

}  // namespace engine
