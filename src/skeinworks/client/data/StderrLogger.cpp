#include "StderrLogger.h"

#include <cstdio>

namespace Skein {
namespace {

void WriteLine(const char* level, std::string_view message) {
    std::fprintf(stderr, "%s%.*s\n", level, static_cast<int>(message.size()), message.data());
}

}  // namespace

std::string DescribeException(std::exception_ptr exception) {
    try {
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

void StderrLogger::Log(std::string_view message) {
    WriteLine("", message);
}
void StderrLogger::Error(std::string_view message) {
    WriteLine("Error: ", message);
}
void StderrLogger::Warning(std::string_view message) {
    WriteLine("Warning: ", message);
}
void StderrLogger::Exception(std::exception_ptr exception) {
    WriteLine("Exception: ", DescribeException(exception));
}

}  // namespace Skein
