#include "UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "Services.h"

extern char** environ;

namespace engine {
namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
               return std::tolower(static_cast<unsigned char>(c)) == lower;
           });
}

}  // namespace

std::optional<std::vector<std::string>> UrlOpener::CommandFor(std::string_view url) {
    std::size_t schemeLength = 0;
    for (const std::string_view scheme :
         {std::string_view("http://"), std::string_view("https://")}) {
        if (StartsWithIgnoringCase(url, scheme)) {
            schemeLength = scheme.size();
        }
    }
    const bool hasUnsafeCharacter = std::any_of(url.begin(), url.end(), [](char c) {
        const auto code = static_cast<unsigned char>(c);
        return code <= 0x20 || code == 0x7F;
    });
    if (schemeLength == 0 || url.size() == schemeLength || hasUnsafeCharacter) {
        return std::nullopt;
    }
    return std::vector<std::string>{std::string(kProgram), std::string(url)};
}

UrlOpener::~UrlOpener() {
    CollectEnded();
}

bool UrlOpener::Open(std::string_view url) {
    CollectEnded();
    std::optional<std::vector<std::string>> command = CommandFor(url);
    if (!command) {
        Services::Console().Error("OpenURL: refused \"" + std::string(url) +
                                  "\": only http and https addresses are opened");
        return false;
    }
    std::vector<char*> arguments;
    for (std::string& argument : *command) {
        arguments.push_back(argument.data());
    }
    arguments.push_back(nullptr);
    pid_t child = 0;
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
        return waitpid(child, &status, WNOHANG) != 0;
    });
}

}  // namespace engine
