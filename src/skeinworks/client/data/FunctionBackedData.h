#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "ValueTraits.h"

namespace Skein {

// A stored value computed by a function at every read.
class FunctionBackedData {
public:
    explicit FunctionBackedData(std::function<Value()> function) : function_(std::move(function)) {}

    template <class T>
    static std::shared_ptr<FunctionBackedData> Of(std::function<T()> function) {
        return std::make_shared<FunctionBackedData>(
            [function = std::move(function)] { return Box(function()); });
    }

    Value Invoke() const { return function_(); }

private:
    std::function<Value()> function_;
};

template <>
struct ValueTraits<std::shared_ptr<FunctionBackedData>>
    : ClassTraits<FunctionBackedData, ValueTraits<std::shared_ptr<FunctionBackedData>>> {
    static TypeDesc Describe() {
        TypeDesc type = DescribeClass("FunctionBackedData");
        type.kind = TypeKind::Function;
        return type;
    }
};

// The value a reader sees: a function-backed value is evaluated now.
inline Value Evaluate(const Value& stored) {
    if (stored.Kind() == TypeKind::Function) {
        return static_cast<const FunctionBackedData*>(stored.Object().get())->Invoke();
    }
    return stored;
}

}  // namespace Skein
