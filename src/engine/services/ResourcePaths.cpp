/*
 * Locates the assets folder and turns resource names into files under a root. FindFile joins the
 * path as given, so callers check it with IsResourcePath first and word a refusal with NotAPath.
 */
#include "ResourcePaths.h"

#include <algorithm>
#include <system_error>

namespace engine {

std::filesystem::path ResourcePaths::BesideExecutable() {
    std::error_code error;
    // The link names the running binary, so the result does not depend on the working directory;
    // only the fallback "assets" does.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path("assets") : executable.parent_path() / "assets";
}

bool ResourcePaths::IsResourcePath(std::string_view path) {
    if (path.empty() || path.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view piece = path.substr(start, end - start);
        // An empty piece comes from a leading, doubled or trailing slash: "/a", "a//b" and "a/"
        // are all refused.
        if (piece.empty() || piece == "." || piece == "..") {
            return false;
        }
        if (end == path.size()) {
            return true;
        }
        start = end + 1;
    }
}

std::string ResourcePaths::NotAPath(std::string_view kind, std::string_view path) {
    return std::string(kind) + " resource \"" + std::string(path) +
           "\" is not a resource path (folders and name, each other than \".\" and \"..\", "
           "joined by '/')";
}

std::optional<std::filesystem::path> ResourcePaths::FindFile(
    const std::filesystem::path& root, std::string_view path,
    std::span<const std::string_view> extensions, std::string& lookedFor) {
    for (const std::string_view extension : extensions) {
        std::filesystem::path file = root / path;
        // `+=` adds plain text: "a.b" with ".png" gives "a.b.png", where `replace_extension` would
        // lose ".b".
        file += extension;
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) {
            return file;
        }
        lookedFor += (lookedFor.empty() ? "" : ", ") + file.string();
    }
    return std::nullopt;
}

}  // namespace engine
