#pragma once

#include <cstddef>
#include <string>

#include "ValueTraits.h"

namespace Skein {

// Turns a stored value into the type a reader asks for. Rules, first that applies wins:
//  1. null gives the empty value of the target type;
//  2. a value the target type accepts (same type, a base, the universal type) is returned
//     unchanged: shared objects keep their identity;
//  3. everything below is guarded: a failure gives the empty value of the target type;
//  4. an implicit conversion operator of the value's type to the target;
//  5. integers: the numeric conversion (text parsed, fractions rounded half to even,
//     range checked), retried through a double; bool, char, float, double: the numeric
//     conversion;
//  6. enumerations: the value's text form parsed as a member name in any letter case, or
//     as a number;
//  7. date-times: the value's text form parsed;
//  8. an explicit conversion operator of the value's type to the target;
//  9-10. text: a collection is rendered as a list, anything else gives its text form;
//  11. arrays and lists: every item converted (a single value becomes one item); anything
//     else cannot be converted.
// Only CreateEmpty failures (interfaces, classes without a parameterless constructor)
// leave Convert.
class TypeConverter {
public:
    static Value Convert(const Value& value, const TypeDesc& target);

    template <class T>
    static T Convert(const Value& value);

    // The empty value of `type`; arrays have `length` empty elements.
    static Value CreateEmpty(const TypeDesc& type, std::size_t length);

    // "[a, b, c]": every item of a collection converted to text.
    static std::string RenderList(const Value& value);

    static constexpr const char* kListPrefix = "[";
    static constexpr const char* kListSeparator = ", ";
    static constexpr const char* kListSuffix = "]";
};

template <class T>
T TypeConverter::Convert(const Value& value) {
    const TypeDesc& target = TypeOf<T>();
    if (value.IsNull() || !target.Accepts(*value.Type())) {
        const Value converted = Convert(value, target);
        if (converted.IsNull() || !target.Accepts(*converted.Type())) {
            throw ConversionError("DataStore: a conversion to " + target.name +
                                  " gave a value of another type");
        }
        return ValueTraits<T>::Unbox(converted);
    }
    return ValueTraits<T>::Unbox(value);
}

template <class T>
T Convert(const Value& value) {
    return TypeConverter::Convert<T>(value);
}

}  // namespace Skein
