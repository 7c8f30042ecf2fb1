#include "ValueTraits.h"

#include <cstdlib>

namespace Skein {
namespace {

// What CreateEmpty gives for the universal type: a new object with no content.
struct PlainObject {};

TypeDesc Scalar(std::string name, TypeKind kind, std::string (*toText)(const Value&),
                Value (*createEmpty)(std::size_t)) {
    TypeDesc type;
    type.name = std::move(name);
    type.kind = kind;
    type.toText = toText;
    type.createEmpty = createEmpty;
    return type;
}

template <int Bits, bool Signed>
const TypeDesc& IntegerDesc() {
    static const TypeDesc type = [] {
        TypeDesc desc = Scalar(
            std::string(Signed ? "Int" : "UInt") + std::to_string(Bits), TypeKind::Integer,
            [](const Value& value) {
                return Signed ? TextForms::FormatInteger(value.AsInt64())
                              : TextForms::FormatUnsigned(value.AsUInt64());
            },
            [](std::size_t) { return Value::Scalar(IntegerDesc<Bits, Signed>(), 0); });
        desc.bits = Bits;
        desc.isSigned = Signed;
        return desc;
    }();
    return type;
}

}  // namespace

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : type.name();
    std::free(demangled);
    return name;
}

const TypeDesc& ObjectType() {
    static const TypeDesc type = Scalar(
        "Object", TypeKind::Object, [](const Value& value) { return value.Type()->name; },
        [](std::size_t) { return Value::Shared(ObjectType(), std::make_shared<PlainObject>()); });
    return type;
}

const TypeDesc& IntegerTypeDesc(int bits, bool isSigned) {
    switch (bits) {
        case 8:
            return isSigned ? IntegerDesc<8, true>() : IntegerDesc<8, false>();
        case 16:
            return isSigned ? IntegerDesc<16, true>() : IntegerDesc<16, false>();
        case 32:
            return isSigned ? IntegerDesc<32, true>() : IntegerDesc<32, false>();
        default:
            return isSigned ? IntegerDesc<64, true>() : IntegerDesc<64, false>();
    }
}

const TypeDesc& BoolType() {
    static const TypeDesc type = Scalar(
        "Boolean", TypeKind::Bool,
        [](const Value& value) { return TextForms::FormatBool(value.AsBool()); },
        [](std::size_t) { return Box(false); });
    return type;
}

const TypeDesc& CharType() {
    static const TypeDesc type = Scalar(
        "Char", TypeKind::Char, [](const Value& value) { return std::string(1, value.AsChar()); },
        [](std::size_t) { return Box('\0'); });
    return type;
}

const TypeDesc& FloatType() {
    static const TypeDesc type = Scalar(
        "Single", TypeKind::Float,
        [](const Value& value) { return TextForms::FormatFloat(value.AsFloat()); },
        [](std::size_t) { return Box(0.0f); });
    return type;
}

const TypeDesc& DoubleType() {
    static const TypeDesc type = Scalar(
        "Double", TypeKind::Double,
        [](const Value& value) { return TextForms::FormatDouble(value.AsDouble()); },
        [](std::size_t) { return Box(0.0); });
    return type;
}

const TypeDesc& TextType() {
    static const TypeDesc type = [] {
        TypeDesc desc = Scalar(
            "String", TypeKind::Text,
            [](const Value& value) { return ValueTraits<std::string>::Unbox(value); },
            [](std::size_t) { return Box(std::string()); });
        // A text enumerates its characters.
        desc.items = [](const Value& value) {
            std::vector<Value> characters;
            for (char c : *static_cast<const std::string*>(value.Object().get())) {
                characters.push_back(Box(c));
            }
            return characters;
        };
        return desc;
    }();
    return type;
}

const TypeDesc& DateTimeType() {
    static const TypeDesc type = Scalar(
        "DateTime", TypeKind::DateTime,
        [](const Value& value) {
            return TextForms::FormatDateTime(ValueTraits<DateTime>::Unbox(value));
        },
        [](std::size_t) { return Box(DateTime{}); });
    return type;
}

std::string CollectionTypeName(std::string_view kind, std::initializer_list<const TypeDesc*> args) {
    std::string name(kind);
    name += '<';
    const char* separator = "";
    for (const TypeDesc* arg : args) {
        name += separator;
        name += arg->name;
        separator = ", ";
    }
    name += '>';
    return name;
}

}  // namespace Skein
