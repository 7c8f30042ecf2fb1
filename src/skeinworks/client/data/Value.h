#pragma once

#include <bit>
#include <cstdint>
#include <memory>

#include "TypeDesc.h"

namespace Skein {

// An untyped stored value: null, or a value of a described type. Scalars (numbers, bool,
// char, enumerations, date-times) are held inline; everything else is held by a shared
// pointer, so copying a Value never allocates and shared objects keep their identity.
// Box and Unbox (ValueTraits.h) turn C++ values into Values and back.
class Value {
public:
    Value() = default;

    static Value Scalar(const TypeDesc& type, std::uint64_t bits) {
        Value v;
        v.type_ = &type;
        v.bits_ = bits;
        return v;
    }
    static Value Shared(const TypeDesc& type, std::shared_ptr<void> object) {
        Value v;
        v.type_ = &type;
        v.object_ = std::move(object);
        return v;
    }

    bool IsNull() const { return type_ == nullptr; }
    // nullptr for the null value.
    const TypeDesc* Type() const { return type_; }
    TypeKind Kind() const { return type_ ? type_->kind : TypeKind::Object; }

    std::uint64_t Bits() const { return bits_; }
    std::int64_t AsInt64() const { return static_cast<std::int64_t>(bits_); }
    std::uint64_t AsUInt64() const { return bits_; }
    double AsDouble() const { return std::bit_cast<double>(bits_); }
    float AsFloat() const { return std::bit_cast<float>(static_cast<std::uint32_t>(bits_)); }
    bool AsBool() const { return bits_ != 0; }
    char AsChar() const { return static_cast<char>(bits_); }
    const std::shared_ptr<void>& Object() const { return object_; }

    // The same stored thing: equal scalars of one type, or the very same shared object.
    bool SameAs(const Value& other) const {
        return type_ == other.type_ && bits_ == other.bits_ && object_ == other.object_;
    }

private:
    const TypeDesc* type_ = nullptr;
    std::uint64_t bits_ = 0;
    std::shared_ptr<void> object_;
};

}  // namespace Skein
