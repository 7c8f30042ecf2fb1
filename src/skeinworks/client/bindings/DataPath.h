#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Skein {

// A view's key into the store, as set in the scene: a short relative key resolved through
// the view's props, or an absolute store path. A null path (never set) reads as empty text.
class DataPath {
public:
    DataPath() = default;
    DataPath(const char* text) {  // NOLINT: a path converts from its text
        if (text != nullptr) {
            pathString = text;
        }
    }
    DataPath(std::string text) : pathString(std::move(text)) {}  // NOLINT: as above

    bool IsNull() const { return !pathString.has_value(); }
    // The text; empty for a null path.
    const std::string& ToString() const {
        static const std::string empty;
        return pathString ? *pathString : empty;
    }
    operator std::string_view() const { return ToString(); }  // NOLINT: a path is its text

    // Equal when the texts are equal; a null path equals only another null path.
    bool operator==(const DataPath&) const = default;

    std::optional<std::string> pathString;
};

}  // namespace Skein

template <>
struct std::hash<Skein::DataPath> {
    std::size_t operator()(const Skein::DataPath& path) const {
        return std::hash<std::string_view>{}(path.ToString());
    }
};
