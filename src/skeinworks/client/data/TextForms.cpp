#include "TextForms.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace Skein::TextForms {
namespace {

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

char ToLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

template <class Float>
std::string FormatFloating(Float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    std::array<char, 64> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), end);
}

// Splits an optional sign off the trimmed text; nothing when the text is empty after it.
struct SignedText {
    bool negative = false;
    std::string_view digits;
};

std::optional<SignedText> SplitSign(std::string_view text) {
    text = TrimWhiteSpace(text);
    SignedText result;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        result.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() == '+' || text.front() == '-') {
        return std::nullopt;
    }
    result.digits = text;
    return result;
}

// For a number text that does not fit a floating type: whether it is too small rather than
// too large.
bool IsTinyMagnitude(std::string_view digits) {
    const std::size_t exponent = digits.find_first_of("eE");
    if (exponent != std::string_view::npos) {
        return exponent + 1 < digits.size() && digits[exponent + 1] == '-';
    }
    for (char c : digits) {
        if (c == '.') {
            return true;
        }
        if (c != '0') {
            return false;
        }
    }
    return true;
}

template <class Float>
std::optional<Float> ParseFloating(std::string_view text) {
    auto split = SplitSign(text);
    if (!split) {
        return std::nullopt;
    }
    std::string_view digits = split->digits;
    Float value{};
    if (EqualsIgnoringCase(digits, "Infinity") || EqualsIgnoringCase(digits, "inf")) {
        value = std::numeric_limits<Float>::infinity();
    } else if (EqualsIgnoringCase(digits, "NaN")) {
        value = std::numeric_limits<Float>::quiet_NaN();
    } else {
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                            std::chars_format::general);
        if (end != digits.data() + digits.size()) {
            return std::nullopt;
        }
        if (error == std::errc::result_out_of_range) {
            // Too large gives an infinity and too small gives zero, as a correctly rounded
            // conversion would.
            value = IsTinyMagnitude(digits) ? Float{0} : std::numeric_limits<Float>::infinity();
        } else if (error != std::errc()) {
            return std::nullopt;
        }
    }
    return split->negative ? -value : value;
}

int ParseFixedDigits(std::string_view text, std::size_t at, std::size_t count, bool& ok) {
    int value = 0;
    if (at + count > text.size()) {
        ok = false;
        return 0;
    }
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            ok = false;
            return 0;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

std::string_view TrimWhiteSpace(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (ToLower(a[i]) != ToLower(b[i])) {
            return false;
        }
    }
    return true;
}

std::string FormatDouble(double value) {
    return FormatFloating(value);
}
std::string FormatFloat(float value) {
    return FormatFloating(value);
}
std::string FormatInteger(std::int64_t value) {
    return std::to_string(value);
}
std::string FormatUnsigned(std::uint64_t value) {
    return std::to_string(value);
}

std::string FormatDateTime(DateTime value) {
    using namespace std::chrono;
    const sys_days day = floor<days>(value);
    const year_month_day date{day};
    const hh_mm_ss<microseconds> time{value - day};
    std::array<char, 48> buffer{};
    const long long fraction = time.subseconds().count();
    const int length = std::snprintf(
        buffer.data(), buffer.size(), "%04d-%02u-%02uT%02lld:%02lld:%02lld", int(date.year()),
        unsigned(date.month()), unsigned(date.day()), static_cast<long long>(time.hours().count()),
        static_cast<long long>(time.minutes().count()),
        static_cast<long long>(time.seconds().count()));
    std::string text(buffer.data(), static_cast<std::size_t>(length));
    if (fraction != 0) {
        std::array<char, 16> digits{};
        std::snprintf(digits.data(), digits.size(), ".%06lld", fraction);
        text += digits.data();
    }
    return text;
}

std::string FormatBool(bool value) {
    return value ? "True" : "False";
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    auto split = SplitSign(text);
    if (!split) {
        return std::nullopt;
    }
    std::uint64_t magnitude = 0;
    auto [end, error] = std::from_chars(split->digits.data(),
                                        split->digits.data() + split->digits.size(), magnitude);
    if (error != std::errc() || end != split->digits.data() + split->digits.size()) {
        return std::nullopt;
    }
    constexpr std::uint64_t kMaxMagnitude = std::uint64_t{1} << 63;
    if (split->negative) {
        if (magnitude > kMaxMagnitude) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(~magnitude + 1);
    }
    if (magnitude >= kMaxMagnitude) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(magnitude);
}

std::optional<std::uint64_t> ParseUnsigned(std::string_view text) {
    auto split = SplitSign(text);
    if (!split) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    auto [end, error] =
        std::from_chars(split->digits.data(), split->digits.data() + split->digits.size(), value);
    if (error != std::errc() || end != split->digits.data() + split->digits.size()) {
        return std::nullopt;
    }
    if (split->negative && value != 0) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseFloating<double>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseFloating<float>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    text = TrimWhiteSpace(text);
    if (EqualsIgnoringCase(text, "True")) {
        return true;
    }
    if (EqualsIgnoringCase(text, "False")) {
        return false;
    }
    return std::nullopt;
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    using namespace std::chrono;
    text = TrimWhiteSpace(text);
    bool ok = true;
    const int y = ParseFixedDigits(text, 0, 4, ok);
    const int mo = ParseFixedDigits(text, 5, 2, ok);
    const int d = ParseFixedDigits(text, 8, 2, ok);
    if (!ok || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)},
                              day{static_cast<unsigned>(d)}};
    if (!date.ok()) {
        return std::nullopt;
    }
    DateTime result = time_point_cast<microseconds>(sys_days{date});
    std::size_t at = 10;
    if (at < text.size() && (text[at] == 'T' || text[at] == ' ')) {
        const int h = ParseFixedDigits(text, at + 1, 2, ok);
        const int mi = ParseFixedDigits(text, at + 4, 2, ok);
        if (!ok || text[at + 3] != ':' || h > 23 || mi > 59) {
            return std::nullopt;
        }
        result += hours{h} + minutes{mi};
        at += 6;
        if (at < text.size() && text[at] == ':') {
            const int s = ParseFixedDigits(text, at + 1, 2, ok);
            if (!ok || s > 59) {
                return std::nullopt;
            }
            result += seconds{s};
            at += 3;
            if (at < text.size() && text[at] == '.') {
                ++at;
                long long micros = 0;
                int digits = 0;
                while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
                    if (digits < 6) {
                        micros = micros * 10 + (text[at] - '0');
                    }
                    ++digits;
                    ++at;
                }
                if (digits == 0) {
                    return std::nullopt;
                }
                for (int i = digits; i < 6; ++i) {
                    micros *= 10;
                }
                result += microseconds{micros};
            }
        }
        if (at < text.size() && text[at] == 'Z') {
            ++at;
        }
    }
    if (at != text.size()) {
        return std::nullopt;
    }
    return result;
}

double RoundHalfToEven(double value) {
    if (!std::isfinite(value)) {
        return value;
    }
    double floor = std::floor(value);
    const double fraction = value - floor;  // exact for every double
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) {
        floor += 1.0;
    }
    return floor;
}

}  // namespace Skein::TextForms
