/*
 * Writes each message as one record to stderr and, when it is open, to a log file. The constructor
 * creates the folder, moves an oversized file aside and opens the log for appending; if the folder
 * or the open fails, `file_` stays null and Write uses stderr alone. WriteLine passes every
 * message through RecordText before printing it.
 */
#include "SystemConsole.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <string>
#include <system_error>

#include "UserFiles.h"

namespace engine {
namespace {

std::string_view LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Exception:
            return "exception";
    }
    // Reached only by a value outside the four cases.
    return "info";
}

// Local time to the millisecond, "2025-01-31 14:23:05.123".
std::string LocalTimeText() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The remainder is the part below a second: 1738333385123 ms gives 123.
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm local{};
    // Fills our own struct, whereas `localtime` shares one between threads.
    localtime_r(&seconds, &local);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    std::snprintf(text + length, sizeof text - length, ".%03d", static_cast<int>(millis));
    return text;
}

// Messages may carry text from outside (content, addresses): every record starts with its
// own time and level, so a message's line breaks continue it on indented lines and other
// control characters are shown as \xNN; none can forge a record of its own.
std::string RecordText(std::string_view message) {
    std::string text;
    text.reserve(message.size());
    for (const char c : message) {
        // Unsigned, so that UTF-8 bytes from 0x80 up are not negative; they would otherwise count
        // as below 0x20 and be escaped.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            text += SystemConsole::kContinuation;
        } else if ((byte < 0x20 && c != '\t') || byte == 0x7F) {
            // Room for the backslash, the x, two digits and the closing NUL: a carriage return
            // becomes "\x0D".
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            text += escaped;
        } else {
            text += c;
        }
    }
    return text;
}

void WriteLine(std::FILE* stream, std::string_view prefix, LogLevel level,
               std::string_view message) {
    const std::string text = RecordText(message);
    // Views need not end in NUL, so their lengths are passed along. The message can go as "%s",
    // since RecordText has turned any NUL inside it into "\x00".
    std::fprintf(stream, "%.*s%.*s: %s\n", static_cast<int>(prefix.size()), prefix.data(),
                 static_cast<int>(LevelName(level).size()), LevelName(level).data(), text.c_str());
    std::fflush(stream);
}

// Must run before the file is opened, or the open stream would follow the renamed file. A missing
// file sets `error` and is left alone, and exactly 1 MiB is still kept.
void StartNewFileWhenTooLarge(const std::filesystem::path& logFile) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(logFile, error);
    if (!error && size > SystemConsole::kMaxLogFileBytes) {
        std::filesystem::path old = logFile;
        old += ".old";
        // A failed rename is ignored: the log then goes on in the large file.
        std::filesystem::rename(logFile, old, error);
    }
}

}  // namespace

SystemConsole::SystemConsole(const std::filesystem::path& logFile) {
    if (logFile.empty()) {
        WriteLine(stderr, "", LogLevel::Warning,
                  "Console: no folder for the log file is known (neither XDG_STATE_HOME nor "
                  "HOME is set); logging to stderr only");
        return;
    }
    std::string reason;
    if (const std::error_code error = UserFiles::CreateFolder(logFile.parent_path())) {
        reason = error.message();
    } else {
        StartNewFileWhenTooLarge(logFile);
        // "e": close on exec, so programs we start (the URL opener) do not inherit the file.
        file_ = std::fopen(logFile.c_str(), "ae");
        if (!file_) {
            // Read at once, before another library call can change errno.
            reason = std::strerror(errno);
        }
    }
    if (!file_) {
        WriteLine(stderr, "", LogLevel::Warning,
                  "Console: cannot open the log file " + logFile.string() + ": " + reason +
                      "; logging to stderr only");
    }
}

SystemConsole::~SystemConsole() {
    if (file_) {
        std::fclose(file_);
    }
}

void SystemConsole::Write(LogLevel level, std::string_view message) {
    // Held over both writes, so records from several threads do not mix and stand in the same
    // order on stderr and in the file.
    const std::lock_guard lock(mutex_);
    WriteLine(stderr, "", level, message);
    if (file_) {
        WriteLine(file_, LocalTimeText() + " ", level, message);
    }
}

}  // namespace engine
