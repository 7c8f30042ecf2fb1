#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Opens web addresses in the system browser through xdg-open, started directly with an
// argument vector (no shell reads the address).
class UrlOpener {
public:
    static constexpr std::string_view kProgram = "xdg-open";

    // The argument vector that opens `url`: {"xdg-open", url}. Nothing unless `url` is an
    // http or https address (scheme in any letter case, something after "://") without
    // spaces or control characters.
    static std::optional<std::vector<std::string>> CommandFor(std::string_view url);

    UrlOpener() = default;
    // Collects the openers that have ended; those still running are left to the system.
    ~UrlOpener();
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    // Starts the opener and returns without waiting. A refused address or a failed start is
    // logged as an error and gives false.
    bool Open(std::string_view url);

private:
    void CollectEnded();

    std::vector<pid_t> running_;
};

}  // namespace engine
