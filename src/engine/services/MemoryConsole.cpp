/*
 * Appends each message as its own copy to a vector, and counts a level by scanning all the lines.
 */
#include "MemoryConsole.h"

#include <algorithm>

namespace engine {

void MemoryConsole::Write(LogLevel level, std::string_view message) {
    lines_.push_back({level, std::string(message)});
}

int MemoryConsole::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(
        lines_.begin(), lines_.end(), [level](const Line& line) { return line.level == level; }));
}

}  // namespace engine
