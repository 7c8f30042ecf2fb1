#pragma once

// How C++ types become stored values and back. Every type the store holds has a
// specialisation of ValueTraits<T> with three static members:
//   const TypeDesc& Type();         its descriptor, one per process
//   Value Box(const T&);            the stored form
//   T Unbox(const Value&);          the C++ form; the value's type is accepted by Type()
//
// Provided here: the integer types, bool, char, float, double, std::string, enumerations
// (with EnumInfo<E>), date-times, Value itself (the universal type), std::vector<T>
// (arrays), std::shared_ptr<std::vector<T>> (shared lists), std::shared_ptr<std::map<K, V>>
// (shared dictionaries), std::pair<K, V>, and std::shared_ptr<T> for any class T (shared
// objects). Small value structs derive their specialisation from StructTraits; classes that
// declare members or bases derive it from ClassTraits:
//
//   template <> struct Skein::ValueTraits<Color> : Skein::StructTraits<Color, ValueTraits<Color>> {
//       static TypeDesc Describe() {
//           TypeDesc type = DescribeStruct("Color");
//           type.members = {Field<&Color::r>("r"), ...};
//           return type;
//       }
//   };

#include <cxxabi.h>
#include <array>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "TextForms.h"
#include "TypeDesc.h"
#include "Value.h"

namespace Skein {

using DateTime = TextForms::DateTime;

template <class T, class Enable = void>
struct ValueTraits;

template <class T>
const TypeDesc& TypeOf() {
    return ValueTraits<T>::Type();
}

template <class T>
Value Box(const T& value) {
    return ValueTraits<T>::Box(value);
}
inline Value Box(const Value& value) {
    return value;
}

// Defined in TypeConverter.h: `value` as T, or T's empty value when it cannot be converted.
template <class T>
T Convert(const Value& value);

// Thrown when a type has no empty value (an interface, a class without a default
// constructor) and when a conversion operator returns a value of another type.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The readable name of a C++ type, for types that do not give one.
std::string DemangledName(const std::type_info& type);

// The universal type: the descriptor behind Value itself.
const TypeDesc& ObjectType();

template <>
struct ValueTraits<Value> {
    static const TypeDesc& Type() { return ObjectType(); }
    static Value Box(const Value& value) { return value; }
    static Value Unbox(const Value& value) { return value; }
};

// ---- scalars ------------------------------------------------------------------------------

template <class T>
concept IntegerType = std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>;

const TypeDesc& IntegerTypeDesc(int bits, bool isSigned);

template <IntegerType T>
struct ValueTraits<T> {
    static const TypeDesc& Type() {
        return IntegerTypeDesc(static_cast<int>(sizeof(T) * 8), std::is_signed_v<T>);
    }
    static Value Box(T value) {
        if constexpr (std::is_signed_v<T>) {
            return Value::Scalar(Type(),
                                 static_cast<std::uint64_t>(static_cast<std::int64_t>(value)));
        } else {
            return Value::Scalar(Type(), static_cast<std::uint64_t>(value));
        }
    }
    static T Unbox(const Value& value) { return static_cast<T>(value.Bits()); }
};

const TypeDesc& BoolType();
const TypeDesc& CharType();
const TypeDesc& FloatType();
const TypeDesc& DoubleType();
const TypeDesc& TextType();
const TypeDesc& DateTimeType();

template <>
struct ValueTraits<bool> {
    static const TypeDesc& Type() { return BoolType(); }
    static Value Box(bool value) { return Value::Scalar(Type(), value ? 1 : 0); }
    static bool Unbox(const Value& value) { return value.AsBool(); }
};

template <>
struct ValueTraits<char> {
    static const TypeDesc& Type() { return CharType(); }
    static Value Box(char value) {
        return Value::Scalar(Type(), static_cast<unsigned char>(value));
    }
    static char Unbox(const Value& value) { return value.AsChar(); }
};

template <>
struct ValueTraits<float> {
    static const TypeDesc& Type() { return FloatType(); }
    static Value Box(float value) {
        return Value::Scalar(Type(), std::bit_cast<std::uint32_t>(value));
    }
    static float Unbox(const Value& value) { return value.AsFloat(); }
};

template <>
struct ValueTraits<double> {
    static const TypeDesc& Type() { return DoubleType(); }
    static Value Box(double value) {
        return Value::Scalar(Type(), std::bit_cast<std::uint64_t>(value));
    }
    static double Unbox(const Value& value) { return value.AsDouble(); }
};

template <>
struct ValueTraits<std::string> {
    static const TypeDesc& Type() { return TextType(); }
    static Value Box(const std::string& value) {
        return Value::Shared(Type(), std::make_shared<std::string>(value));
    }
    static std::string Unbox(const Value& value) {
        return *static_cast<const std::string*>(value.Object().get());
    }
};

template <>
struct ValueTraits<DateTime> {
    static const TypeDesc& Type() { return DateTimeType(); }
    static Value Box(DateTime value) {
        return Value::Scalar(Type(), static_cast<std::uint64_t>(value.time_since_epoch().count()));
    }
    static DateTime Unbox(const Value& value) {
        return DateTime{std::chrono::microseconds{value.AsInt64()}};
    }
};

inline Value Box(const char* text) {
    return ValueTraits<std::string>::Box(text);
}
inline Value Box(std::string_view text) {
    return ValueTraits<std::string>::Box(std::string(text));
}

// ---- enumerations -------------------------------------------------------------------------

// Specialise for every enumeration the store holds:
//   template <> struct Skein::EnumInfo<HintType> {
//       static constexpr std::string_view kName = "HintType";
//       static constexpr std::array kMembers = {std::pair{"None", HintType::None}, ...};
//   };
template <class E>
struct EnumInfo;

template <class E>
requires std::is_enum_v<E>
struct ValueTraits<E> {
    static const TypeDesc& Type() {
        static const TypeDesc type = Describe();
        return type;
    }
    static Value Box(E value) {
        return Value::Scalar(Type(), static_cast<std::uint64_t>(static_cast<std::int64_t>(value)));
    }
    static E Unbox(const Value& value) { return static_cast<E>(value.AsInt64()); }

private:
    static TypeDesc Describe() {
        TypeDesc type;
        type.name = std::string(EnumInfo<E>::kName);
        type.kind = TypeKind::Enum;
        using Underlying = std::underlying_type_t<E>;
        type.bits = static_cast<int>(sizeof(Underlying) * 8);
        type.isSigned = std::is_signed_v<Underlying>;
        for (const auto& [name, member] : EnumInfo<E>::kMembers) {
            type.enumMembers.push_back({name, static_cast<std::int64_t>(member)});
        }
        type.toText = [](const Value& value) {
            if (const EnumMember* member = value.Type()->FindEnumMember(value.AsInt64())) {
                return std::string(member->name);
            }
            return TextForms::FormatInteger(value.AsInt64());
        };
        type.createEmpty = [](std::size_t) { return Box(E{}); };
        return type;
    }
};

// ---- members, structs and classes ---------------------------------------------------------

namespace Detail {

template <class M>
struct MemberPointer;
template <class C, class T>
struct MemberPointer<T C::*> {
    using Owner = C;
    using Type = T;
};
template <class C, class T>
struct MemberPointer<T (C::*)() const> {
    using Owner = C;
    using Type = std::decay_t<T>;
};

// The object inside a stored struct or class value, seen as an `Owner`.
template <class Owner>
const Owner& OwnerOf(const Value& value) {
    void* object = value.Object().get();
    if (value.Kind() == TypeKind::Class || value.Kind() == TypeKind::Interface) {
        object = value.Type()->UpcastTo(TypeOf<std::shared_ptr<Owner>>(), object);
    }
    return *static_cast<const Owner*>(object);
}

template <auto Member>
Value ReadField(const Value& owner) {
    using Info = MemberPointer<decltype(Member)>;
    return Box(OwnerOf<typename Info::Owner>(owner).*Member);
}

template <auto Getter>
Value ReadProperty(const Value& owner) {
    using Info = MemberPointer<decltype(Getter)>;
    return Box((OwnerOf<typename Info::Owner>(owner).*Getter)());
}

}  // namespace Detail

// A public field, for TypeDesc::members.
template <auto Member>
MemberDesc Field(std::string_view name) {
    MemberDesc member;
    member.name = name;
    member.get = &Detail::ReadField<Member>;
    member.declaredType = &TypeOf<typename Detail::MemberPointer<decltype(Member)>::Type>;
    return member;
}

// A readable property (a const getter), for TypeDesc::members.
template <auto Getter>
MemberDesc Property(std::string_view name) {
    MemberDesc member;
    member.name = name;
    member.isProperty = true;
    member.get = &Detail::ReadProperty<Getter>;
    member.declaredType = &TypeOf<typename Detail::MemberPointer<decltype(Getter)>::Type>;
    return member;
}

// Traits of a small value struct T: copied into the store and out of it. `Self` is the
// specialisation deriving from this, which may define its own `static TypeDesc Describe()`.
template <class T, class Self>
struct StructTraits {
    static const TypeDesc& Type() {
        static const TypeDesc type = Self::Describe();
        return type;
    }
    static Value Box(const T& value) { return Value::Shared(Type(), std::make_shared<T>(value)); }
    static T Unbox(const Value& value) { return *static_cast<const T*>(value.Object().get()); }

    static TypeDesc DescribeStruct(std::string name) {
        TypeDesc type;
        type.name = std::move(name);
        type.kind = TypeKind::Struct;
        type.toText = [](const Value& value) { return value.Type()->name; };
        type.createEmpty = [](std::size_t) { return Self::Box(T{}); };
        return type;
    }
    static TypeDesc Describe() { return DescribeStruct(DemangledName(typeid(T))); }
};

// Traits of a shared class T, held as std::shared_ptr<T>: reads give the same object.
template <class T, class Self>
struct ClassTraits {
    static const TypeDesc& Type() {
        static const TypeDesc type = Self::Describe();
        return type;
    }
    static Value Box(const std::shared_ptr<T>& object) {
        return object
                   ? Value::Shared(Type(), std::const_pointer_cast<std::remove_const_t<T>>(object))
                   : Value();
    }
    static std::shared_ptr<T> Unbox(const Value& value) {
        void* object = value.Type()->UpcastTo(Type(), value.Object().get());
        return std::shared_ptr<T>(value.Object(), static_cast<T*>(object));
    }

    static TypeDesc DescribeClass(std::string name) {
        TypeDesc type;
        type.name = std::move(name);
        type.kind = std::is_abstract_v<T> ? TypeKind::Interface : TypeKind::Class;
        type.toText = [](const Value& value) { return value.Type()->name; };
        type.createEmpty = [](std::size_t) -> Value {
            if constexpr (std::is_abstract_v<T>) {
                throw ConversionError("DataStore: no empty value for interface type " +
                                      Type().name);
            } else if constexpr (std::is_default_constructible_v<T>) {
                return Self::Box(std::make_shared<T>());
            } else {
                throw ConversionError("DataStore: " + Type().name +
                                      " has no parameterless constructor");
            }
        };
        return type;
    }
    static TypeDesc Describe() { return DescribeClass(DemangledName(typeid(T))); }

    // A base class or interface of T, for TypeDesc::bases.
    template <class Base>
    static BaseType BaseOf() {
        static_assert(std::is_base_of_v<Base, T>);
        return {&TypeOf<std::shared_ptr<Base>>(),
                [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); }};
    }
};

template <class T>
requires std::is_class_v<T>
struct ValueTraits<std::shared_ptr<T>> : ClassTraits<T, ValueTraits<std::shared_ptr<T>>> {
};

// ---- collections --------------------------------------------------------------------------

std::string CollectionTypeName(std::string_view kind, std::initializer_list<const TypeDesc*> args);

namespace Detail {

// What arrays and lists share: both hold a std::vector<T> behind the value's object.
// `Traits` gives Box(std::vector<T>) for converted items and the empty value.
template <class T, class Traits>
TypeDesc DescribeSequence(std::string_view kindName, TypeKind kind) {
    TypeDesc type;
    type.name = CollectionTypeName(kindName, {&TypeOf<T>()});
    type.kind = kind;
    type.elementType = &TypeOf<T>();
    type.toText = [](const Value& value) { return value.Type()->name; };
    type.createEmpty = &Traits::Empty;
    type.items = [](const Value& value) {
        std::vector<Value> boxed;
        for (const T& item : *static_cast<const std::vector<T>*>(value.Object().get())) {
            boxed.push_back(Skein::Box(item));
        }
        return boxed;
    };
    type.fromItems = [](const std::vector<Value>& items) {
        std::vector<T> converted;
        converted.reserve(items.size());
        for (const Value& item : items) {
            converted.push_back(Convert<T>(item));
        }
        return Traits::FromItems(std::move(converted));
    };
    return type;
}

}  // namespace Detail

// An array: a value copied into the store and out of it.
template <class T>
struct ValueTraits<std::vector<T>> {
    static const TypeDesc& Type() {
        static const TypeDesc type =
            Detail::DescribeSequence<T, ValueTraits>("Array", TypeKind::Array);
        return type;
    }
    static Value Box(const std::vector<T>& items) {
        return Value::Shared(Type(), std::make_shared<std::vector<T>>(items));
    }
    static std::vector<T> Unbox(const Value& value) {
        return *static_cast<const std::vector<T>*>(value.Object().get());
    }
    static Value Empty(std::size_t length) { return Box(std::vector<T>(length)); }
    static Value FromItems(std::vector<T> items) {
        return Value::Shared(Type(), std::make_shared<std::vector<T>>(std::move(items)));
    }
};

// A shared list: reads give the same list object, so changes made through it are seen by
// every reader.
template <class T>
struct ValueTraits<std::shared_ptr<std::vector<T>>> {
    using List = std::vector<T>;
    static const TypeDesc& Type() {
        static const TypeDesc type =
            Detail::DescribeSequence<T, ValueTraits>("List", TypeKind::List);
        return type;
    }
    static Value Box(const std::shared_ptr<List>& list) {
        return list ? Value::Shared(Type(), list) : Value();
    }
    static std::shared_ptr<List> Unbox(const Value& value) {
        return std::static_pointer_cast<List>(value.Object());
    }
    static Value Empty(std::size_t) { return Box(std::make_shared<List>()); }
    static Value FromItems(List items) { return Box(std::make_shared<List>(std::move(items))); }
};

// One entry of a dictionary, as its enumeration yields it; its text form is "[key, value]".
template <class K, class V>
struct ValueTraits<std::pair<K, V>> : StructTraits<std::pair<K, V>, ValueTraits<std::pair<K, V>>> {
    using Base = StructTraits<std::pair<K, V>, ValueTraits<std::pair<K, V>>>;
    static TypeDesc Describe() {
        TypeDesc type =
            Base::DescribeStruct(CollectionTypeName("Pair", {&TypeOf<K>(), &TypeOf<V>()}));
        type.toText = [](const Value& value) {
            const auto pair = Base::Unbox(value);
            return "[" + Convert<std::string>(Skein::Box(pair.first)) + ", " +
                   Convert<std::string>(Skein::Box(pair.second)) + "]";
        };
        return type;
    }
};

// A shared dictionary, enumerated in key order.
template <class K, class V>
struct ValueTraits<std::shared_ptr<std::map<K, V>>> {
    using Map = std::map<K, V>;
    static const TypeDesc& Type() {
        static const TypeDesc type = Describe();
        return type;
    }
    static Value Box(const std::shared_ptr<Map>& map) {
        return map ? Value::Shared(Type(), map) : Value();
    }
    static std::shared_ptr<Map> Unbox(const Value& value) {
        return std::static_pointer_cast<Map>(value.Object());
    }

private:
    static TypeDesc Describe() {
        TypeDesc type;
        type.name = CollectionTypeName("Dictionary", {&TypeOf<K>(), &TypeOf<V>()});
        type.kind = TypeKind::Dictionary;
        type.keyType = &TypeOf<K>();
        type.elementType = &TypeOf<V>();
        type.toText = [](const Value& value) { return value.Type()->name; };
        type.createEmpty = [](std::size_t) { return Box(std::make_shared<Map>()); };
        type.items = [](const Value& value) {
            std::vector<Value> boxed;
            for (const auto& entry : *Unbox(value)) {
                boxed.push_back(Skein::Box(std::pair<K, V>(entry.first, entry.second)));
            }
            return boxed;
        };
        type.entries = [](const Value& value) {
            std::vector<std::pair<Value, Value>> boxed;
            for (const auto& [key, item] : *Unbox(value)) {
                boxed.emplace_back(Skein::Box(key), Skein::Box(item));
            }
            return boxed;
        };
        return type;
    }
};

}  // namespace Skein
