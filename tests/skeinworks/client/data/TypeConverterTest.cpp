/*
 * Checks the conversion of boxed values into a requested type, mostly through tables of input and
 * expected result. A conversion that makes no sense yields the target's empty value instead of an
 * error, and it throws only when the target type has no empty value. Text forms are pinned
 * exactly, and reading a shared object as its own type or a base must return that same object. The
 * last test changes the process locale and has to put it back for whatever runs next.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "StoreTestTypes.h"
#include "skeinworks/client/data/TypeConverter.h"

namespace Skein {
namespace {

using Testing::Board;
using Testing::Controls;
using Testing::Menu;
using Testing::Rgba;
using Testing::Vec4;

// `what` is only a label for the failure message; `input` is boxed so that one table can mix
// source types.
template <class T>
struct Row {
    const char* what;
    Value input;
    T expected;
};

// Uses EXPECT, not ASSERT, so one wrong row does not hide the rows after it.
template <class T>
void ExpectConversions(const std::vector<Row<T>>& rows) {
    for (const Row<T>& row : rows) {
        EXPECT_EQ(Convert<T>(row.input), row.expected) << row.what << " as " << TypeOf<T>().name;
    }
}

// Makes a shared list. A plain vector passed to Box is a separate kind of value, which the tables
// call an array.
template <class T>
std::shared_ptr<std::vector<T>> ListOf(std::vector<T> items) {
    return std::make_shared<std::vector<T>>(std::move(items));
}

// NaN never equals itself, so it can be an input in the tables but not an expected result.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(TypeConverter, ToInt32RoundsHalfToEvenAndFallsBackToZero) {
    // Text is parsed as a decimal number and then rounded, with ties going to the even neighbour:
    // 2.5 gives 2 and 3.5 gives 4. Surrounding spaces, a plus sign and an exponent are accepted,
    // but separators and hexadecimal make the whole text unreadable and give 0.
    ExpectConversions<int>({
        {"null", Value(), 0},
        {"text 3.7", Box("3.7"), 4},
        {"text 2.5", Box("2.5"), 2},
        {"text 3.5", Box("3.5"), 4},
        {"text -2.5", Box("-2.5"), -2},
        {"text abc", Box("abc"), 0},
        {"empty text", Box(""), 0},
        {"padded text", Box(" 12 "), 12},
        {"plus sign", Box("+7"), 7},
        {"exponent", Box("1e3"), 1000},
        {"too large", Box("99999999999"), 0},
        {"thousands separator", Box("1,000"), 0},
        {"hexadecimal", Box("0x10"), 0},
        {"float 3.7", Box(3.7f), 4},
        {"double 2.5", Box(2.5), 2},
        {"double -0.5", Box(-0.5), 0},
        {"NaN", Box(kNaN), 0},
        {"true", Box(true), 1},
        {"enumeration", Box(Controls::Gamepad), 2},
        {"64-bit in range", Box(std::int64_t{-5}), -5},
        {"64-bit out of range", Box(std::int64_t{1} << 40), 0},
        {"char", Box('A'), 65},
        {"struct", Box(Rgba{1, 0, 0, 1}), 0},
    });
}

TEST(TypeConverter, IntegerRangesFollowTheTargetWidth) {
    // Out-of-range values become 0 instead of wrapping; a wrapped -1 would be 255. Rounding comes
    // before the range check, so 254.5 becomes 254 and fits, while 255.5 becomes 256 and does not.
    ExpectConversions<std::uint8_t>({
        {"255", Box(255), 255},
        {"256", Box(256), 0},
        {"-1", Box(-1), 0},
        {"text -0", Box("-0"), 0},
        {"254.5 rounds to even", Box(254.5), 254},
        {"255.5 rounds out of range", Box(255.5), 0},
    });
    // The largest value must be parsed as an integer. Going through double would round it up to
    // 2^63, which the third row shows to be out of range.
    ExpectConversions<std::int64_t>({
        {"largest", Box("9223372036854775807"), std::numeric_limits<std::int64_t>::max()},
        {"smallest", Box("-9223372036854775808"), std::numeric_limits<std::int64_t>::min()},
        {"2^63 as double", Box(9223372036854775808.0), 0},
        {"unsigned largest", Box(std::numeric_limits<std::uint64_t>::max()), 0},
    });
    ExpectConversions<std::uint64_t>({
        {"largest", Box("18446744073709551615"), std::numeric_limits<std::uint64_t>::max()},
        {"negative", Box(std::int64_t{-1}), 0},
    });
}

TEST(TypeConverter, ToBoolFloatDoubleAndChar) {
    // Numbers are true when they differ from zero, which includes NaN. Text is true only when it
    // spells "true" in some casing, so the text "1" is false although the number 1 would be true.
    ExpectConversions<bool>({
        {"null", Value(), false},
        {"True", Box("True"), true},
        {"true", Box("true"), true},
        {"padded TRUE", Box(" TRUE "), true},
        {"False", Box("False"), false},
        {"text 1 is no bool text", Box("1"), false},
        {"empty text", Box(""), false},
        {"non-zero int", Box(5), true},
        {"zero int", Box(0), false},
        {"zero float", Box(0.0f), false},
        {"NaN", Box(kNaN), true},
        {"char", Box('x'), false},
    });
    // Unlike the integer targets, a float overflows to infinity instead of falling back to zero:
    // 1e39 is beyond its range.
    ExpectConversions<float>({
        {"text 0.3", Box("0.3"), 0.3f},
        {"padded negative", Box("  -1.5 "), -1.5f},
        {"comma decimal", Box("1,5"), 0.0f},
        {"overflow", Box("1e39"), std::numeric_limits<float>::infinity()},
        {"underflow", Box("1e-50"), 0.0f},
        {"Infinity", Box("-Infinity"), -std::numeric_limits<float>::infinity()},
        {"true", Box(true), 1.0f},
        {"int", Box(2), 2.0f},
        {"double", Box(0.1), 0.1f},
        {"text abc", Box("abc"), 0.0f},
    });
    // Widening keeps the float's exact value, which is not the double 0.1, so the expected value
    // needs the cast.
    ExpectConversions<double>({
        {"text 0.1", Box("0.1"), 0.1},
        {"float widens", Box(0.1f), static_cast<double>(0.1f)},
        {"char", Box('c'), 0.0},
    });
    // Only text of exactly one letter converts, and a number is taken as a character code if it
    // fits: 65 gives 'A', 300 gives the null character.
    ExpectConversions<char>({
        {"one letter", Box("x"), 'x'},
        {"two letters", Box("xy"), '\0'},
        {"code", Box(65), 'A'},
        {"code out of range", Box(300), '\0'},
        {"bool", Box(true), '\0'},
    });
    // Tested apart from the float table because an equality check on NaN would fail even for the
    // right result.
    EXPECT_TRUE(std::isnan(Convert<float>(Box("NaN"))));
}

TEST(TypeConverter, EnumerationsParseMemberNamesInAnyCase) {
    // Text is trimmed and matched against the names without regard to case. Number text is
    // accepted even when no member has that value, so "7" gives 7. Other values go by their text:
    // 1.0f prints as "1" and selects Mouse, while "1.5" and "True" match nothing and give Touch.
    ExpectConversions<Controls>({
        {"null", Value(), Controls::Touch},
        {"lower case", Box("gamepad"), Controls::Gamepad},
        {"upper case", Box("MOUSE"), Controls::Mouse},
        {"padded", Box(" Touch "), Controls::Touch},
        {"no member", Box("nothing"), Controls::Touch},
        {"number text beyond the members", Box("7"), static_cast<Controls>(7)},
        {"int beyond the members", Box(7), static_cast<Controls>(7)},
        {"float whose text is a number", Box(1.0f), Controls::Mouse},
        {"fraction", Box(1.5f), Controls::Touch},
        {"bool", Box(true), Controls::Touch},
    });
    // Between enumerations the member name counts, not the number.
    ExpectConversions<Menu>({
        {"Mouse is no menu", Box(Controls::Mouse), Menu::None},
        {"same name", Box("audio"), Menu::Audio},
    });
}

TEST(TypeConverter, TextFormsAreFixedWhateverTheType) {
    // The inner lists are shared objects too, so printing has to follow the pointers at both
    // levels.
    auto nested =
        ListOf<std::shared_ptr<std::vector<int>>>({ListOf<int>({1, 2}), ListOf<int>({3})});
    // An ordered map, so the pairs print in key order and the expected text is stable.
    auto dictionary = std::make_shared<std::map<int, std::string>>();
    (*dictionary)[1] = "a";
    (*dictionary)[2] = "b";
    // Floating-point text has just enough digits to read back as the same value in its own width.
    // A float 0.1 therefore prints as "0.1", while the double sum 0.1 + 0.2 needs all its digits.
    // A class without a text form of its own prints its type name.
    ExpectConversions<std::string>({
        {"null", Value(), ""},
        {"true", Box(true), "True"},
        {"false", Box(false), "False"},
        {"float 1", Box(1.0f), "1"},
        {"float 0.5", Box(0.5f), "0.5"},
        {"float 0.1", Box(0.1f), "0.1"},
        {"double sum", Box(0.1 + 0.2), "0.30000000000000004"},
        {"large double", Box(1e20), "1e+20"},
        {"NaN", Box(kNaN), "NaN"},
        {"negative int", Box(-3), "-3"},
        {"unsigned", Box(std::uint64_t{18446744073709551615u}), "18446744073709551615"},
        {"member", Box(Controls::Mouse), "Mouse"},
        {"no member", Box(static_cast<Controls>(7)), "7"},
        {"char", Box('q'), "q"},
        {"list", Box(ListOf<int>({1, 2, 3})), "[1, 2, 3]"},
        {"array", Box(std::vector<std::string>{"a", "b"}), "[a, b]"},
        {"empty array", Box(std::vector<int>{}), "[]"},
        {"nested lists", Box(nested), "[[1, 2], [3]]"},
        {"dictionary", Box(dictionary), "[[1, a], [2, b]]"},
        {"struct with its own text", Box(Rgba{1, 0, 0.5f, 1}), "RGBA(1, 0, 0.5, 1)"},
        {"class", Box(std::make_shared<Board>()), "Board"},
        {"date", Box(*TextForms::ParseDateTime("2026-12-31T10:20:30")), "2026-12-31T10:20:30"},
    });
}

TEST(TypeConverter, CollectionsConvertItemByItem) {
    using Texts = std::vector<std::string>;
    // Null and the empty text differ: null gives no items, while "" is a value and gives one empty
    // item.
    ExpectConversions<Texts>({
        {"null", Value(), Texts{}},
        {"list of ints", Box(ListOf<int>({1, 2, 3})), Texts{"1", "2", "3"}},
        {"one text is one item", Box("x"), Texts{"x"}},
        {"the empty text is one item", Box(""), Texts{""}},
        {"empty list", Box(ListOf<int>({})), Texts{}},
        {"single number", Box(5), Texts{"5"}},
    });
    // An item that cannot be read becomes 0 but keeps its place, so positions still match the
    // source list.
    ExpectConversions<std::vector<int>>({
        {"bad items become empty", Box(ListOf<std::string>({"1", "x", "3"})),
         std::vector<int>{1, 0, 3}},
    });
    // A single value that is no list is wrapped into a new list of one item.
    const auto list = Convert<std::shared_ptr<std::vector<int>>>(Box(5));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(*list, std::vector<int>{5});
    const auto empty = Convert<std::shared_ptr<std::vector<std::string>>>(Value());
    ASSERT_NE(empty, nullptr) << "a missing list reads as a new empty list";
    EXPECT_TRUE(empty->empty());
    // A list of numbers offers no key and value pairs, so the result is a new empty dictionary,
    // not null.
    const auto dictionary = Convert<std::shared_ptr<std::map<int, int>>>(Box(ListOf<int>({1})));
    ASSERT_NE(dictionary, nullptr);
    EXPECT_TRUE(dictionary->empty()) << "nothing converts into a dictionary";
}

TEST(TypeConverter, StructsAndClassesGetEmptyValuesAndOperators) {
    EXPECT_EQ(Convert<Rgba>(Value()), (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(Convert<Rgba>(Box("abc")), (Rgba{0, 0, 0, 0}));
    // Vec4 has no members in its description, so the result can come only from the operator that
    // Rgba declares.
    EXPECT_EQ(Convert<Vec4>(Box(Rgba{0.25f, 0.5f, 0.75f, 1})), (Vec4{0.25f, 0.5f, 0.75f, 1}))
        << "the implicit operator of the value's type";
    // Both instances are kept alive until they are compared, so two different addresses really
    // mean two objects.
    const auto first = Convert<std::shared_ptr<Board>>(Box("abc"));
    const auto second = Convert<std::shared_ptr<Board>>(Value());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second) << "every empty read makes a new instance";
    EXPECT_EQ(first->width, 3);
    const Value plain = Convert<Value>(Value());
    EXPECT_FALSE(plain.IsNull()) << "the universal type's empty value is a new plain object";
    // February 30 does not exist, so the text fails to parse and gives the default date.
    EXPECT_EQ(Convert<DateTime>(Box("2026-02-30")), DateTime{});
    // The leading space is trimmed, a space may stand in place of the T, and the fraction .25 is
    // written back with six digits.
    EXPECT_EQ(TextForms::FormatDateTime(Convert<DateTime>(Box(" 2026-01-02 03:04:05.25Z"))),
              "2026-01-02T03:04:05.250000");
}

TEST(TypeConverter, ReadsOfTheStoredTypeOrABaseKeepIdentity) {
    auto list = ListOf<int>({1, 2});
    const Value stored = Box(list);
    EXPECT_EQ(Convert<std::shared_ptr<std::vector<int>>>(stored), list);
    // The conversion returns the stored pointer and not a copy of the items, so the push changes
    // `list` itself.
    Convert<std::shared_ptr<std::vector<int>>>(stored)->push_back(3);
    EXPECT_EQ(list->size(), 3u) << "changes through a read reach the stored list";

    auto board = std::make_shared<Board>();
    const Value boxed = Box(board);
    const std::shared_ptr<Testing::Shape> shape = Convert<std::shared_ptr<Testing::Shape>>(boxed);
    // The cast adjusts the address to the base part of the object, so both sides refer to the same
    // subobject.
    EXPECT_EQ(shape.get(), static_cast<Testing::Shape*>(board.get()));
    EXPECT_TRUE(Convert<Value>(boxed).SameAs(boxed));
}

TEST(TypeConverter, TypesWithoutAnEmptyValueFailTheRead) {
    EXPECT_THROW(Convert<std::shared_ptr<Testing::NeedsArgument>>(Value()), ConversionError);
    // The number 3 is no Drawable, so the read falls back to an empty value, and an abstract class
    // has none to offer.
    EXPECT_THROW(Convert<std::shared_ptr<Testing::Drawable>>(Box(3)), ConversionError);
    try {
        Convert<std::shared_ptr<Testing::Drawable>>(Value());
        // Reached only if nothing was thrown. FAIL records the failure and returns, so the catch
        // block cannot swallow it.
        FAIL();
    } catch (const ConversionError& error) {
        EXPECT_NE(std::string(error.what()).find("Drawable"), std::string::npos);
    }
}

// A C++ locale that writes and reads numbers with a decimal comma.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with value 3 means groups of three digits, so a stream using this locale would
    // write 1234.5 as "1.234,5".
    std::string do_grouping() const override { return "\3"; }
};

TEST(TypeConverter, NumberTextIgnoresTheProcessLocale) {
    // Setting the global locale returns the old one, which is kept for the restore below. The new
    // locale owns the facet and deletes it.
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    EXPECT_EQ(Convert<std::string>(Box(1234.5)), "1234.5");
    EXPECT_EQ(Convert<double>(Box("1234.5")), 1234.5);
    std::locale::global(previous);

    const char* chosen = nullptr;
    // A successful setlocale call takes effect at once, so the loop stops at the first installed
    // name. A failed call returns null and leaves the locale unchanged.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "nl_NL.UTF-8"}) {
        if (std::setlocale(LC_ALL, name)) {
            chosen = name;
            break;
        }
    }
    // Skipping returns from the test here. No locale was changed by the loop, so there is nothing
    // to restore.
    if (!chosen) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    EXPECT_EQ(Convert<std::string>(Box(0.5f)), "0.5");
    EXPECT_EQ(Convert<float>(Box("0.25")), 0.25f);
    // A comma must stay unreadable even while the C library itself would accept it as the decimal
    // point.
    EXPECT_EQ(Convert<float>(Box("0,25")), 0.0f);
    // Returns to the C library's startup locale so that later tests do not run with a decimal
    // comma.
    std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace Skein
