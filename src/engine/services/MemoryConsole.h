#pragma once

#include <string>
#include <vector>

#include "IConsole.h"

namespace engine {

// The console for tests: keeps every line in memory, in order.
class MemoryConsole final : public IConsole {
public:
    struct Line {
        LogLevel level;
        std::string message;
        bool operator==(const Line&) const = default;
    };

    void Write(LogLevel level, std::string_view message) override;

    const std::vector<Line>& Lines() const { return lines_; }
    // The number of lines at `level`.
    int Count(LogLevel level) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
};

}  // namespace engine
