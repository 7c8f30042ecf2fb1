/*
 * Describes five engine math types to the data store. Each ValueTraits specialisation lists the
 * type's members by id and, except for Bounds, installs a toText function that unboxes a value and
 * formats its floats. Color and the two vectors share Join for this, while Rect writes its own
 * labelled form. Code that stores or reads one of these types needs its specialisation in view, as
 * Vars.cpp does for colours and rectangles.
 */
#pragma once

// How the engine's math types are held in the data store: as value structs with their
// members and text forms.

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "skeinworks/client/data/TypeConverter.h"

namespace StoredMath {

// Writes the prefix, then the parts in parentheses in the order given. With no parts the result is
// the prefix followed by "()".
inline std::string Join(std::initializer_list<float> parts, const char* prefix) {
    std::string text = prefix;
    text += '(';
    // Empty before the first part and ", " from then on, so three parts give "(x, y, z)" with no
    // stray comma at either end.
    const char* separator = "";
    for (float part : parts) {
        text += separator;
        text += Skein::TextForms::FormatFloat(part);
        separator = ", ";
    }
    return text + ')';
}

}  // namespace StoredMath

namespace Skein {

template <>
struct ValueTraits<engine::Color> : StructTraits<engine::Color, ValueTraits<engine::Color>> {
    static TypeDesc Describe() {
        TypeDesc type = DescribeStruct("Color");
        type.members = {Field<&engine::Color::r>("r"), Field<&engine::Color::g>("g"),
                        Field<&engine::Color::b>("b"), Field<&engine::Color::a>("a")};
        // The text has the shape "RGBA(r, g, b, a)", alpha last as in the member list.
        type.toText = [](const Value& value) {
            const engine::Color c = Unbox(value);
            return StoredMath::Join({c.r, c.g, c.b, c.a}, "RGBA");
        };
        return type;
    }
};

template <>
struct ValueTraits<engine::Vector2> : StructTraits<engine::Vector2, ValueTraits<engine::Vector2>> {
    static TypeDesc Describe() {
        TypeDesc type = DescribeStruct("Vector2");
        type.members = {Field<&engine::Vector2::x>("x"), Field<&engine::Vector2::y>("y")};
        type.toText = [](const Value& value) {
            const engine::Vector2 v = Unbox(value);
            return StoredMath::Join({v.x, v.y}, "");
        };
        return type;
    }
};

template <>
struct ValueTraits<engine::Vector3> : StructTraits<engine::Vector3, ValueTraits<engine::Vector3>> {
    static TypeDesc Describe() {
        TypeDesc type = DescribeStruct("Vector3");
        type.members = {Field<&engine::Vector3::x>("x"), Field<&engine::Vector3::y>("y"),
                        Field<&engine::Vector3::z>("z")};
        type.toText = [](const Value& value) {
            const engine::Vector3 v = Unbox(value);
            return StoredMath::Join({v.x, v.y, v.z}, "");
        };
        return type;
    }
};

template <>
struct ValueTraits<engine::Rect> : StructTraits<engine::Rect, ValueTraits<engine::Rect>> {
    static TypeDesc Describe() {
        TypeDesc type = DescribeStruct("Rect");
        type.members = {Field<&engine::Rect::x>("x"), Field<&engine::Rect::y>("y"),
                        Field<&engine::Rect::width>("width"),
                        Field<&engine::Rect::height>("height")};
        // Labels each part, which Join cannot do, so that position and size can be told apart in
        // the text.
        type.toText = [](const Value& value) {
            const engine::Rect r = Unbox(value);
            return "(x:" + TextForms::FormatFloat(r.x) + ", y:" + TextForms::FormatFloat(r.y) +
                   ", width:" + TextForms::FormatFloat(r.width) +
                   ", height:" + TextForms::FormatFloat(r.height) + ")";
        };
        return type;
    }
};

template <>
struct ValueTraits<engine::Bounds> : StructTraits<engine::Bounds, ValueTraits<engine::Bounds>> {
    // Sets no toText here, so the type keeps whatever DescribeStruct provides.
    static TypeDesc Describe() {
        TypeDesc type = DescribeStruct("Bounds");
        type.members = {Field<&engine::Bounds::center>("center"),
                        Field<&engine::Bounds::extents>("extents")};
        return type;
    }
};

}  // namespace Skein
