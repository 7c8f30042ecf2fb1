#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// The names of the game's packaged resources as files: every kind of resource (texts,
// pictures, sounds) is named by a path without extension under one root folder.
class ResourcePaths {
public:
    // The folder "assets" beside the running executable.
    static std::filesystem::path BesideExecutable();

    // Whether a resource path stays inside the root: relative, its pieces names other than
    // "." and "..", no NUL; so content text cannot reach files outside the root.
    static bool IsResourcePath(std::string_view path);
    // The error text for a refused path; kind is "text", "image" and so on.
    static std::string NotAPath(std::string_view kind, std::string_view path);
    // The first `root / path` + extension that is a regular file, trying `extensions` in order;
    // nothing when none does, with every file looked for added to `lookedFor` (", " between).
    static std::optional<std::filesystem::path> FindFile(
        const std::filesystem::path& root, std::string_view path,
        std::span<const std::string_view> extensions, std::string& lookedFor);
};

}  // namespace engine
