#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The program's one fixed locale for numbers and dates: '.' as the decimal point, no
// thousands separators, whatever the process locale says.
namespace Skein::TextForms {

using DateTime = std::chrono::sys_time<std::chrono::microseconds>;

// The shortest text that reads back to the same value ("1", "0.5", "1e+20"); NaN and
// the infinities as "NaN", "Infinity" and "-Infinity".
std::string FormatDouble(double value);
std::string FormatFloat(float value);
std::string FormatInteger(std::int64_t value);
std::string FormatUnsigned(std::uint64_t value);
// "True" or "False".
std::string FormatBool(bool value);
// ISO 8601: "2026-12-31T23:59:58", with ".ffffff" when there are microseconds.
std::string FormatDateTime(DateTime value);

// Parsers accept leading and trailing white space and a leading sign, and nothing else
// besides the number itself. They return nothing when the text is not such a number or
// the number does not fit.
std::optional<std::int64_t> ParseInteger(std::string_view text);
std::optional<std::uint64_t> ParseUnsigned(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
// "True" or "False" in any letter case.
std::optional<bool> ParseBool(std::string_view text);
// "YYYY-MM-DD", optionally followed by 'T' or ' ' and "HH:MM", ":SS", ".fraction", 'Z'.
std::optional<DateTime> ParseDateTime(std::string_view text);

// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfToEven(double value);

std::string_view TrimWhiteSpace(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace Skein::TextForms
