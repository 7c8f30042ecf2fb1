#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace Skein {

// The framework's log. The data store writes only warnings (values a listener could not
// take) and exceptions (listeners that threw).
class ISkeinLogger {
public:
    virtual ~ISkeinLogger() = default;
    virtual void Log(std::string_view message) = 0;
    virtual void Error(std::string_view message) = 0;
    virtual void Warning(std::string_view message) = 0;
    virtual void Exception(std::exception_ptr exception) = 0;
};

// The message of an exception, for logs: what() for standard exceptions.
std::string DescribeException(std::exception_ptr exception);

}  // namespace Skein
