/*
 * Keeps what a test adds in one map per kind, from which the const load methods answer without
 * touching the disk.
 */
#pragma once

#include <functional>
#include <map>
#include <string>

#include "IResources.h"

namespace engine {

// Resources for tests: texts, images and videos added by the test, by path.
class MemoryResources final : public IResources {
public:
    void AddText(std::string path, std::string text);
    void AddImage(std::string path, RgbaImage image);
    void AddVideo(std::string path, std::string bytes);

    LoadResult<std::string> LoadText(std::string_view path) const override;
    LoadResult<RgbaImage> LoadImage(std::string_view path) const override;
    LoadResult<std::string> LoadVideo(std::string_view path) const override;

private:
    // `std::less<>` lets `find` compare a string_view with the keys directly, without building a
    // std::string for each load.
    std::map<std::string, std::string, std::less<>> texts_;
    std::map<std::string, RgbaImage, std::less<>> images_;
    std::map<std::string, std::string, std::less<>> videos_;
};

}  // namespace engine
