#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Skein {

class Value;

// What a stored value is, as far as conversion and expansion need to know.
enum class TypeKind : std::uint8_t {
    Object,   // the universal type: accepts every value (Skein::Value itself)
    Integer,  // the eight integer types
    Bool,
    Char,
    Float,
    Double,
    Text,
    Enum,
    DateTime,
    Struct,      // small value structs, copied on every read
    Class,       // shared objects, held by std::shared_ptr; reads keep identity
    Interface,   // abstract classes: accepted as bases, never created empty
    Array,       // std::vector<T>: copied on read
    List,        // std::shared_ptr<std::vector<T>>: shared, reads keep identity
    Dictionary,  // std::shared_ptr<std::map<K, V>>: shared, reads keep identity
    Function,    // a function-backed value, evaluated on every read
};

struct EnumMember {
    std::string_view name;
    std::int64_t value;
};

// Steers how expansion spreads a member or a type into child paths.
struct ExpandRule {
    bool recursiveCollection = false;
    int maxDepth = -1;  // -1: no limit
};

// One public field or readable property of a type that expansion spreads into child paths.
struct MemberDesc {
    std::string_view name;
    bool isProperty = false;  // fields are written before properties
    bool ignore = false;      // never written into the store
    std::optional<ExpandRule> expand;
    Value (*get)(const Value& owner) = nullptr;
    // The member's declared type, whose own expand rule applies when the member has none.
    const struct TypeDesc& (*declaredType)() = nullptr;
};

// A user-defined conversion from this type to another.
struct ConversionOperator {
    const struct TypeDesc* target;
    Value (*convert)(const Value& source);
};

// A base class or implemented interface of a class type.
struct BaseType {
    const struct TypeDesc* type;
    void* (*upcast)(void* object);
};

// The runtime descriptor of one C++ type the store can hold. One instance per type lives
// for the whole process (see TypeOf<T>()); type identity is the descriptor's address.
struct TypeDesc {
    std::string name;
    TypeKind kind = TypeKind::Object;

    // Integer
    int bits = 0;
    bool isSigned = false;

    // Enum
    std::vector<EnumMember> enumMembers;

    // Struct and Class
    std::vector<BaseType> bases;
    std::vector<MemberDesc> members;  // in declaration order
    std::optional<ExpandRule> expand;
    // Tried before the primitive rules and after the enumeration/date rules respectively.
    std::vector<ConversionOperator> implicitOperators;
    std::vector<ConversionOperator> explicitOperators;

    // Array, List (element) and Dictionary (key, value)
    const TypeDesc* elementType = nullptr;
    const TypeDesc* keyType = nullptr;

    // The text form of a value of this type (its "ToString").
    std::string (*toText)(const Value& value) = nullptr;
    // The empty value with `length` elements for arrays. May throw for types that have no
    // empty value (interfaces, classes without a default constructor).
    Value (*createEmpty)(std::size_t length) = nullptr;
    // Collections: the items in enumeration order (dictionaries: key/value pairs).
    std::vector<Value> (*items)(const Value& collection) = nullptr;
    // Dictionaries: the key/value pairs in enumeration order.
    std::vector<std::pair<Value, Value>> (*entries)(const Value& dictionary) = nullptr;
    // Arrays and lists: a new collection of this type holding `items` converted to the
    // element type.
    Value (*fromItems)(const std::vector<Value>& items) = nullptr;

    bool IsEnumerable() const {
        return kind == TypeKind::Text || kind == TypeKind::Array || kind == TypeKind::List ||
               kind == TypeKind::Dictionary;
    }
    bool IsCollection() const {
        return kind == TypeKind::Array || kind == TypeKind::List || kind == TypeKind::Dictionary;
    }

    // True when a value of type `source` can be read as this type unchanged: the same type,
    // the universal type, or a base of it.
    bool Accepts(const TypeDesc& source) const;

    // The address of the `target` base inside `object` (of this type), or nullptr when
    // `target` is not this type or one of its bases.
    void* UpcastTo(const TypeDesc& target, void* object) const;

    const EnumMember* FindEnumMember(std::int64_t value) const;
};

}  // namespace Skein
