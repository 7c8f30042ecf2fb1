#pragma once

#include <exception>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

// The engine's console log. Messages are written exactly as given; the console adds only
// its own line framing (level, and a time in the log file).
class IConsole {
public:
    virtual ~IConsole() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;

    void Info(std::string_view message) { Write(LogLevel::Info, message); }
    void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    void Error(std::string_view message) { Write(LogLevel::Error, message); }
    // Logs the exception's message (what() for standard exceptions).
    void Exception(std::exception_ptr exception);
};

}  // namespace engine
