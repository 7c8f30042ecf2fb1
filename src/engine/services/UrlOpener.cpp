/*
 * Turns an address into a command line for the system's opener and runs it as a child process.
 * Open first reaps children that have ended, then asks CommandFor for the argument vector; a
 * refused address stops there and nothing is started. CommandFor checks the characters, then the
 * scheme, and for file addresses decodes the path and resolves it on disk against the assets
 * folder. The ids of started children stay in running_ until CollectEnded finds them finished.
 */
#include "UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <system_error>

#include "Services.h"

extern char** environ;

namespace engine {
namespace {

constexpr std::string_view kHttps = "https://";
constexpr std::string_view kFile = "file://";

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
               return std::tolower(static_cast<unsigned char>(c)) == lower;
           });
}

// Gives 0 to 15, or -1 for a character that is no hexadecimal digit: 'b' and 'B' both give 1 + 10
// = 11.
int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    const int lower = std::tolower(static_cast<unsigned char>(c));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// The path of a file address's remainder after "file://"; nothing when it is not a plain
// absolute path (a host, a query, a fragment, a broken or NUL escape).
std::optional<std::string> DecodedFilePath(std::string_view rest) {
    if (rest.empty() || rest.front() != '/' || rest.find_first_of("?#") != std::string_view::npos) {
        return std::nullopt;
    }
    std::string path;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] != '%') {
            path += rest[i];
            continue;
        }
        // Both digits must exist within the text; a cut-off escape such as "%4" at the end gives
        // -1 and refuses the whole address. "%41" gives 4 * 16 + 1 = 65, the letter A. A decoded
        // NUL is refused because it would end the path early in system calls.
        const int high = i + 2 < rest.size() ? HexValue(rest[i + 1]) : -1;
        const int low = i + 2 < rest.size() ? HexValue(rest[i + 2]) : -1;
        if (high < 0 || low < 0 || (high == 0 && low == 0)) {
            return std::nullopt;
        }
        path += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return path;
}

// Whether `path`, every link resolved, is a regular file inside the folder `root`.
bool IsFileInside(const std::filesystem::path& path, const std::filesystem::path& root) {
    std::error_code error;
    // canonical needs the path to exist and resolves "..", "." and links, so the comparison below
    // sees the real location.
    const std::filesystem::path file = std::filesystem::canonical(path, error);
    if (error || !std::filesystem::is_regular_file(file, error) || root.empty()) {
        return false;
    }
    const std::filesystem::path folder = std::filesystem::canonical(root, error);
    if (error) {
        return false;
    }
    // Compares whole path components, not characters: for the folder /game/assets, the file
    // /game/assets2/a.html differs at the last component of the folder and is refused, though its
    // text begins the same.
    const auto [inFolder, inFile] =
        std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    return inFolder == folder.end() && inFile != file.end();
}

}  // namespace

std::string UrlOpener::FileUrl(const std::filesystem::path& file) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url(kFile);
    // The path is encoded byte by byte, so a space becomes "%20" and a two-byte UTF-8 letter
    // becomes two escapes. DecodedFilePath reverses this.
    for (const char c : std::filesystem::absolute(file).string()) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || std::strchr("-._~/", c) != nullptr) {
            url += c;
        } else {
            url += '%';
            url += kHex[byte >> 4];
            url += kHex[byte & 0x0F];
        }
    }
    return url;
}

std::optional<std::vector<std::string>> UrlOpener::CommandFor(std::string_view url,
                                                              const std::filesystem::path& assets) {
    const bool hasUnsafeCharacter = std::any_of(url.begin(), url.end(), [](char c) {
        // Without the cast, bytes from 0x80 up could be negative where char is signed and would
        // count as control characters.
        const auto code = static_cast<unsigned char>(c);
        return code <= 0x20 || code == 0x7F;
    });
    if (hasUnsafeCharacter) {
        return std::nullopt;
    }
    bool allowed = false;
    if (StartsWithIgnoringCase(url, kHttps)) {
        allowed = url.size() > kHttps.size();
    } else if (StartsWithIgnoringCase(url, kFile)) {
        const std::optional<std::string> path = DecodedFilePath(url.substr(kFile.size()));
        allowed = path && IsFileInside(*path, assets);
    }
    if (!allowed) {
        return std::nullopt;
    }
    // The address is passed on as it was given, not in its decoded form. It begins with one of the
    // two schemes, so the program cannot take it for an option.
    return std::vector<std::string>{std::string(kProgram), std::string(url)};
}

UrlOpener::~UrlOpener() {
    CollectEnded();
}

bool UrlOpener::Open(std::string_view url) {
    CollectEnded();
    std::optional<std::vector<std::string>> command = CommandFor(url, assets_);
    if (!command) {
        Services::Console().Error("OpenURL: refused \"" + std::string(url) +
                                  "\": only https addresses and the game's own pages are opened");
        return false;
    }
    // The pointers refer to the strings in `command`, which must stay alive and unchanged until
    // the spawn call returns. The null entry marks the end of the vector.
    std::vector<char*> arguments;
    for (std::string& argument : *command) {
        arguments.push_back(argument.data());
    }
    arguments.push_back(nullptr);
    pid_t child = 0;
    // posix_spawnp searches PATH for the program and returns the error number itself, so errno is
    // not consulted.
    const int error =
        posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ);
    if (error != 0) {
        Services::Console().Error("OpenURL: cannot start " + std::string(kProgram) + ": " +
                                  std::strerror(error));
        return false;
    }
    running_.push_back(child);
    return true;
}

void UrlOpener::CollectEnded() {
    std::erase_if(running_, [](pid_t child) {
        int status = 0;
        // With WNOHANG, 0 means still running and the id is kept. An ended child gives its id and
        // is reaped; -1 means there is nothing left to wait for. Both are dropped from the list.
        return waitpid(child, &status, WNOHANG) != 0;
    });
}

}  // namespace engine
