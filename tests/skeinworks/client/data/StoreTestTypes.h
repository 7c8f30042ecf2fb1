/*
 * Defines plain data types and then specializes the store's trait templates for them, which is how
 * the converter learns their names, members, bases and operators. Enumerations provide a constant
 * table of names and values, while structs and classes build a descriptor in Describe. The types
 * live in Skein::Testing, but the specializations must sit in Skein, where the templates belong.
 * Shape, Drawable and NeedsArgument get no specialization here.
 */
#pragma once

// Small types standing in for the game's stored types: enumerations with member names, a
// value struct with members, shared classes with a base, and types without an empty value.

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "skeinworks/client/data/TypeConverter.h"

namespace Skein::Testing {

// Touch is zero and is therefore what a missing or unreadable value becomes.
enum class Controls { Touch = 0, Mouse = 1, Gamepad = 2 };
// Shares no member name with Controls, so a conversion between the two finds no match even where
// the numbers agree.
enum class Menu { None = 0, Audio = 1, Graphics = 2, Codes = 3 };

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    bool operator==(const Vec4&) const = default;
};

// Lets tests read a stored Board through its base and still get the same object.
class Shape {
public:
    virtual ~Shape() = default;
    int id = 0;
};

class Board : public Shape {
public:
    int width = 3;
    std::string title = "board";
    // Computed from width, so the default board gives 3 * 3 = 9.
    int Area() const { return width * width; }
};

// Abstract, so no empty instance can be made when a read finds nothing usable.
class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void Draw() = 0;
};

// Has no default constructor, which rules out an empty instance just as an abstract class does.
class NeedsArgument {
public:
    explicit NeedsArgument(int value) : value_(value) {}
    int value_;
};

// A level entry as expansion sees it: fields, then a property, one member ignored, one
// member expanded on its own.
class Entry {
public:
    int Number = 0;
    std::string Name;
    Rgba Tint;
    std::shared_ptr<std::vector<int>> Scores;
    std::string Secret = "hidden";
    // A computed member: false for Number 1, true from 2 upwards.
    bool Completed() const { return Number > 1; }
};

}  // namespace Skein::Testing

namespace Skein {

// The table serves both directions, parsing a name into a value and printing a value as its name.
// A value outside it, such as 7, prints as its number.
template <>
struct EnumInfo<Testing::Controls> {
    static constexpr std::string_view kName = "Controls";
    static constexpr std::array kMembers = {std::pair{"Touch", Testing::Controls::Touch},
                                            std::pair{"Mouse", Testing::Controls::Mouse},
                                            std::pair{"Gamepad", Testing::Controls::Gamepad}};
};

template <>
struct EnumInfo<Testing::Menu> {
    static constexpr std::string_view kName = "Menu";
    static constexpr std::array kMembers = {
        std::pair{"None", Testing::Menu::None}, std::pair{"Audio", Testing::Menu::Audio},
        std::pair{"Graphics", Testing::Menu::Graphics}, std::pair{"Codes", Testing::Menu::Codes}};
};

// Describes only a name; the type serves as the target of Rgba's implicit operator.
template <>
struct ValueTraits<Testing::Vec4> : StructTraits<Testing::Vec4, ValueTraits<Testing::Vec4>> {
    static TypeDesc Describe() { return DescribeStruct("Vec4"); }
};

template <>
struct ValueTraits<Testing::Rgba> : StructTraits<Testing::Rgba, ValueTraits<Testing::Rgba>> {
    static TypeDesc Describe() {
        TypeDesc type = DescribeStruct("Rgba");
        type.members = {Field<&Testing::Rgba::r>("r"), Field<&Testing::Rgba::g>("g"),
                        Field<&Testing::Rgba::b>("b"), Field<&Testing::Rgba::a>("a")};
        // Replaces the default text form, so Rgba{1, 0, 0.5f, 1} prints as "RGBA(1, 0, 0.5, 1)".
        type.toText = [](const Value& value) {
            const Testing::Rgba c = Unbox(value);
            return "RGBA(" + TextForms::FormatFloat(c.r) + ", " + TextForms::FormatFloat(c.g) +
                   ", " + TextForms::FormatFloat(c.b) + ", " + TextForms::FormatFloat(c.a) + ")";
        };
        // The operator belongs to the source type and is keyed by the target's descriptor. It
        // copies r, g, b, a into x, y, z, w in that order.
        type.implicitOperators = {{&TypeOf<Testing::Vec4>(), [](const Value& value) {
                                       const Testing::Rgba c = Unbox(value);
                                       return Skein::Box(Testing::Vec4{c.r, c.g, c.b, c.a});
                                   }}};
        return type;
    }
};

template <>
struct ValueTraits<std::shared_ptr<Testing::Board>>
    : ClassTraits<Testing::Board, ValueTraits<std::shared_ptr<Testing::Board>>> {
    static TypeDesc Describe() {
        TypeDesc type = DescribeClass("Board");
        // Naming the base here is what allows a stored Board to be read as a Shape.
        type.bases = {BaseOf<Testing::Shape>()};
        // The property stands between the fields, which lets a test see that expansion puts fields
        // first.
        type.members = {Field<&Testing::Board::width>("width"),
                        Property<&Testing::Board::Area>("Area"),
                        Field<&Testing::Board::title>("title")};
        return type;
    }
};

template <>
struct ValueTraits<std::shared_ptr<Testing::Entry>>
    : ClassTraits<Testing::Entry, ValueTraits<std::shared_ptr<Testing::Entry>>> {
    static TypeDesc Describe() {
        TypeDesc type = DescribeClass("Entry");
        MemberDesc secret = Field<&Testing::Entry::Secret>("Secret");
        // The flag must be set before the list below is built, because the list holds a copy of
        // the descriptor. The same goes for the rule on Tint.
        secret.ignore = true;
        MemberDesc tint = Field<&Testing::Entry::Tint>("Tint");
        tint.expand = ExpandRule{};
        type.members = {Field<&Testing::Entry::Number>("Number"),
                        Property<&Testing::Entry::Completed>("Completed"),
                        Field<&Testing::Entry::Name>("Name"),
                        tint,
                        Field<&Testing::Entry::Scores>("Scores"),
                        secret};
        return type;
    }
};

}  // namespace Skein
