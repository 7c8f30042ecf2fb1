/*
 * Fills one map per kind of resource and answers loads from it. The kinds do not mix: a path added
 * as a text is not found as an image. A missing path gives a failed LoadResult whose error names
 * the kind and the path.
 */
#include "MemoryResources.h"

namespace engine {

void MemoryResources::AddText(std::string path, std::string text) {
    // Adding a path again replaces its text, where `emplace` would keep the first.
    texts_.insert_or_assign(std::move(path), std::move(text));
}

void MemoryResources::AddImage(std::string path, RgbaImage image) {
    images_.insert_or_assign(std::move(path), std::move(image));
}

void MemoryResources::AddVideo(std::string path, std::string bytes) {
    videos_.insert_or_assign(std::move(path), std::move(bytes));
}

LoadResult<std::string> MemoryResources::LoadText(std::string_view path) const {
    const auto found = texts_.find(path);
    if (found == texts_.end()) {
        return LoadResult<std::string>::Failure("no text resource \"" + std::string(path) + "\"");
    }
    // Hands out a copy, so the same path can be loaded again.
    return LoadResult<std::string>::Success(found->second);
}

LoadResult<RgbaImage> MemoryResources::LoadImage(std::string_view path) const {
    const auto found = images_.find(path);
    if (found == images_.end()) {
        return LoadResult<RgbaImage>::Failure("no image resource \"" + std::string(path) + "\"");
    }
    return LoadResult<RgbaImage>::Success(found->second);
}

LoadResult<std::string> MemoryResources::LoadVideo(std::string_view path) const {
    const auto found = videos_.find(path);
    if (found == videos_.end()) {
        return LoadResult<std::string>::Failure("no video resource \"" + std::string(path) + "\"");
    }
    return LoadResult<std::string>::Success(found->second);
}

}  // namespace engine
