#include "TypeConverter.h"

#include <cmath>
#include <optional>

namespace Skein {
namespace {

__extension__ using Int128 = __int128;

std::string TextOf(const Value& value) {
    return value.Type()->toText(value);
}

// The integer range of `type` as [low, high].
Int128 LowestOf(const TypeDesc& type) {
    return type.isSigned ? -(Int128{1} << (type.bits - 1)) : 0;
}
Int128 HighestOf(const TypeDesc& type) {
    return type.isSigned ? (Int128{1} << (type.bits - 1)) - 1 : (Int128{1} << type.bits) - 1;
}

std::optional<Value> FitInteger(Int128 number, const TypeDesc& target) {
    if (number < LowestOf(target) || number > HighestOf(target)) {
        return std::nullopt;
    }
    return Value::Scalar(target, static_cast<std::uint64_t>(number));
}

Int128 IntegerOf(const Value& value) {
    return value.Type()->isSigned ? Int128{value.AsInt64()} : Int128{value.AsUInt64()};
}

std::optional<Value> DoubleToInteger(double number, const TypeDesc& target) {
    if (!std::isfinite(number)) {
        return std::nullopt;
    }
    const double rounded = TextForms::RoundHalfToEven(number);
    // Both bounds are powers of two, exact in a double.
    const double low = target.isSigned ? -std::ldexp(1.0, target.bits - 1) : 0.0;
    const double highExclusive = std::ldexp(1.0, target.isSigned ? target.bits - 1 : target.bits);
    if (rounded < low || rounded >= highExclusive) {
        return std::nullopt;
    }
    return FitInteger(static_cast<Int128>(rounded), target);
}

std::optional<double> StandardToDouble(const Value& value) {
    switch (value.Kind()) {
        case TypeKind::Integer:
            return static_cast<double>(IntegerOf(value));
        case TypeKind::Enum:
            return static_cast<double>(value.AsInt64());
        case TypeKind::Bool:
            return value.AsBool() ? 1.0 : 0.0;
        case TypeKind::Float:
            return value.AsFloat();
        case TypeKind::Double:
            return value.AsDouble();
        case TypeKind::Text:
            return TextForms::ParseDouble(TextOf(value));
        default:
            return std::nullopt;
    }
}

std::optional<Value> StandardToInteger(const Value& value, const TypeDesc& target) {
    switch (value.Kind()) {
        case TypeKind::Integer:
            return FitInteger(IntegerOf(value), target);
        case TypeKind::Enum:
            return FitInteger(value.AsInt64(), target);
        case TypeKind::Bool:
            return FitInteger(value.AsBool() ? 1 : 0, target);
        case TypeKind::Char:
            return FitInteger(static_cast<unsigned char>(value.AsChar()), target);
        case TypeKind::Float:
            return DoubleToInteger(value.AsFloat(), target);
        case TypeKind::Double:
            return DoubleToInteger(value.AsDouble(), target);
        case TypeKind::Text: {
            const std::string text = TextOf(value);
            if (target.isSigned) {
                const auto number = TextForms::ParseInteger(text);
                return number ? FitInteger(*number, target) : std::nullopt;
            }
            const auto number = TextForms::ParseUnsigned(text);
            return number ? FitInteger(*number, target) : std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

std::optional<Value> ToInteger(const Value& value, const TypeDesc& target) {
    if (auto converted = StandardToInteger(value, target)) {
        return converted;
    }
    const auto number = StandardToDouble(value);
    return number ? DoubleToInteger(*number, target) : std::nullopt;
}

std::optional<Value> ToBool(const Value& value) {
    switch (value.Kind()) {
        case TypeKind::Integer:
        case TypeKind::Enum:
            return Box(value.Bits() != 0);
        case TypeKind::Float:
            return Box(value.AsFloat() != 0.0f);
        case TypeKind::Double:
            return Box(value.AsDouble() != 0.0);
        case TypeKind::Text: {
            const auto parsed = TextForms::ParseBool(TextOf(value));
            return parsed ? std::optional(Box(*parsed)) : std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

std::optional<Value> ToChar(const Value& value) {
    switch (value.Kind()) {
        case TypeKind::Integer:
        case TypeKind::Enum: {
            const auto code = FitInteger(
                value.Kind() == TypeKind::Enum ? Int128{value.AsInt64()} : IntegerOf(value),
                TypeOf<unsigned char>());
            return code ? std::optional(Box(static_cast<char>(code->Bits()))) : std::nullopt;
        }
        case TypeKind::Text: {
            const std::string text = TextOf(value);
            return text.size() == 1 ? std::optional(Box(text[0])) : std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

std::optional<Value> ToFloat(const Value& value) {
    if (value.Kind() == TypeKind::Text) {
        const auto parsed = TextForms::ParseFloat(TextOf(value));
        return parsed ? std::optional(Box(*parsed)) : std::nullopt;
    }
    const auto number = StandardToDouble(value);
    return number ? std::optional(Box(static_cast<float>(*number))) : std::nullopt;
}

std::optional<Value> ToDouble(const Value& value) {
    const auto number = StandardToDouble(value);
    return number ? std::optional(Box(*number)) : std::nullopt;
}

std::optional<Value> ToEnum(const Value& value, const TypeDesc& target) {
    const std::string text = TextOf(value);
    const std::string_view trimmed = TextForms::TrimWhiteSpace(text);
    if (trimmed.empty()) {
        return std::nullopt;
    }
    const char first = trimmed.front();
    if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
        const auto number = TextForms::ParseInteger(trimmed);
        if (!number || !FitInteger(*number, target)) {
            return std::nullopt;
        }
        return Value::Scalar(target, static_cast<std::uint64_t>(*number));
    }
    for (const EnumMember& member : target.enumMembers) {
        if (TextForms::EqualsIgnoringCase(member.name, trimmed)) {
            return Value::Scalar(target, static_cast<std::uint64_t>(member.value));
        }
    }
    return std::nullopt;
}

std::optional<Value> ToDateTime(const Value& value) {
    const auto parsed = TextForms::ParseDateTime(TextOf(value));
    return parsed ? std::optional(Box(*parsed)) : std::nullopt;
}

std::optional<Value> ByOperator(const std::vector<ConversionOperator>& operators,
                                const Value& value, const TypeDesc& target) {
    for (const ConversionOperator& op : operators) {
        if (op.target == &target) {
            return op.convert(value);
        }
    }
    return std::nullopt;
}

std::optional<Value> ConvertEnumerable(const Value& value, const TypeDesc& target,
                                       bool sourceEnumerable) {
    if (!target.fromItems) {
        // Dictionaries have no single-item add: nothing converts into one.
        return std::nullopt;
    }
    // A text is one item, not a list of characters.
    const bool spread = sourceEnumerable && value.Kind() != TypeKind::Text;
    if (!spread) {
        return target.fromItems({value});
    }
    const std::vector<Value> items = value.Type()->items(value);
    if (items.empty()) {
        return TypeConverter::CreateEmpty(target, 0);
    }
    return target.fromItems(items);
}

// Rules 4 to 11; nothing when the value cannot be converted.
std::optional<Value> ConvertGuarded(const Value& value, const TypeDesc& target) {
    const TypeDesc& source = *value.Type();
    if (auto converted = ByOperator(source.implicitOperators, value, target)) {
        return converted;
    }
    switch (target.kind) {
        case TypeKind::Integer:
            return ToInteger(value, target);
        case TypeKind::Bool:
            return ToBool(value);
        case TypeKind::Char:
            return ToChar(value);
        case TypeKind::Float:
            return ToFloat(value);
        case TypeKind::Double:
            return ToDouble(value);
        case TypeKind::Enum:
            return ToEnum(value, target);
        case TypeKind::DateTime:
            return ToDateTime(value);
        default:
            break;
    }
    if (auto converted = ByOperator(source.explicitOperators, value, target)) {
        return converted;
    }
    const bool sourceEnumerable = source.IsEnumerable();
    if (target.kind == TypeKind::Text) {
        return Box(sourceEnumerable ? TypeConverter::RenderList(value) : TextOf(value));
    }
    if (target.IsCollection()) {
        return ConvertEnumerable(value, target, sourceEnumerable);
    }
    return std::nullopt;
}

}  // namespace

Value TypeConverter::Convert(const Value& value, const TypeDesc& target) {
    if (value.IsNull()) {
        return CreateEmpty(target, 0);
    }
    if (target.Accepts(*value.Type())) {
        return value;
    }
    std::optional<Value> converted;
    try {
        converted = ConvertGuarded(value, target);
    } catch (...) {
        converted.reset();
    }
    return converted ? *converted : CreateEmpty(target, 0);
}

Value TypeConverter::CreateEmpty(const TypeDesc& type, std::size_t length) {
    if (!type.createEmpty) {
        throw ConversionError("DataStore: no empty value for type " + type.name);
    }
    return type.createEmpty(length);
}

std::string TypeConverter::RenderList(const Value& value) {
    std::string text = kListPrefix;
    if (!value.IsNull() && value.Type()->items) {
        const char* separator = "";
        for (const Value& item : value.Type()->items(value)) {
            text += separator;
            text += Convert<std::string>(item);
            separator = kListSeparator;
        }
    }
    text += kListSuffix;
    return text;
}

}  // namespace Skein
