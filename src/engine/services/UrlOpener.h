#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Opens addresses in the system browser through xdg-open, started directly with an argument
// vector (no shell reads the address). Only web pages over https and the game's own pages
// are opened: a file address must name a file inside the game's packaged files.
class UrlOpener {
public:
    static constexpr std::string_view kProgram = "xdg-open";

    // The file address of `file`: "file://" and its absolute path, every byte but letters,
    // digits, "-._~" and "/" percent-encoded.
    static std::string FileUrl(const std::filesystem::path& file);

    // The argument vector that opens `url`: {"xdg-open", url}. Nothing unless `url` is
    // - an https address (scheme in any letter case, something after "://"), or
    // - a file address "file:///..." without query or fragment whose path, decoded and with
    //   every link resolved, is a regular file inside `assets` (so neither ".." nor a link
    //   leads out of it),
    // without spaces or control characters.
    static std::optional<std::vector<std::string>> CommandFor(std::string_view url,
                                                              const std::filesystem::path& assets);

    // `assets`: the folder of the game's packaged files.
    explicit UrlOpener(std::filesystem::path assets) : assets_(std::move(assets)) {}
    // Collects the openers that have ended; those still running are left to the system.
    ~UrlOpener();
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    // Starts the opener and returns without waiting. A refused address or a failed start is
    // logged as an error and gives false.
    bool Open(std::string_view url);

    const std::filesystem::path& assets() const { return assets_; }

private:
    void CollectEnded();

    std::filesystem::path assets_;
    std::vector<pid_t> running_;
};

}  // namespace engine
