#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <mutex>

#include "IConsole.h"

namespace engine {

// The game's console: every line goes to stderr and, when it could be opened, to the log
// file. Lines are flushed as they are written, so they survive a crash. Safe to use from
// several threads.
class SystemConsole final : public IConsole {
public:
    // A log file larger than this at start-up is renamed to "<name>.old" (replacing an older
    // one) and a new file is started, so the log does not grow without end across runs.
    static constexpr std::uintmax_t kMaxLogFileBytes = 1024 * 1024;
    // What a line break inside a message becomes: the message goes on, indented, so that
    // every line that starts at the margin is a record of its own.
    static constexpr const char* kContinuation = "\n    ";

    // stderr only.
    SystemConsole() = default;
    // stderr and `logFile` (appended to; its folder is created when missing). When the file
    // cannot be opened, or `logFile` is empty (no folder for it is known), a warning goes to
    // stderr and logging goes on there.
    explicit SystemConsole(const std::filesystem::path& logFile);
    ~SystemConsole() override;
    SystemConsole(const SystemConsole&) = delete;
    SystemConsole& operator=(const SystemConsole&) = delete;

    void Write(LogLevel level, std::string_view message) override;

private:
    std::mutex mutex_;
    std::FILE* file_ = nullptr;
};

}  // namespace engine
