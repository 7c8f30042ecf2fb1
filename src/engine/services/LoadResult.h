#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace engine {

// What a load gives: the value, or an error text that names what could not be loaded.
template <class T>
class LoadResult {
public:
    static LoadResult Success(T value) {
        LoadResult result;
        result.value_.emplace(std::move(value));
        return result;
    }
    static LoadResult Failure(std::string error) {
        LoadResult result;
        result.error_ = std::move(error);
        return result;
    }

    bool IsOk() const { return value_.has_value(); }
    explicit operator bool() const { return IsOk(); }

    const T& Value() const& {
        assert(IsOk() && "LoadResult::Value: the load failed");
        return *value_;
    }
    T&& Value() && {
        assert(IsOk() && "LoadResult::Value: the load failed");
        return std::move(*value_);
    }
    // Empty when the load succeeded.
    const std::string& Error() const { return error_; }

private:
    LoadResult() = default;
    std::optional<T> value_;
    std::string error_;
};

}  // namespace engine
