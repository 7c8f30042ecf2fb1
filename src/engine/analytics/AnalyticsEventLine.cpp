/*
 * Builds the JSON text of one event by appending to a string. Format lays out the object,
 * AppendParameter adds each typed value, and names and texts pass through Quote, which walks the
 * bytes and uses Utf8SequenceLength to tell plain, multi-byte and broken input apart. Nothing is
 * kept between calls.
 */
#include "AnalyticsEventLine.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// The length of the valid UTF-8 sequence starting at text[at], or 0 when it is not one
// (overlong forms, surrogates and code points above U+10FFFF are not valid).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
    // char may be signed; without the cast a continuation byte such as 0x82 would be negative and
    // fall below the lower bounds tested further down.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // The second byte's range narrows after two leads: E0 needs at least A0, or the character
        // would fit in two bytes, and ED allows at most 9F, because ED A0 begins the surrogates.
        secondLow = lead == 0xE0 ? 0xA0 : 0x80;
        secondHigh = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // F0 90 starts the encoding of U+10000, the first character that needs four bytes, and F4
        // 8F begins the last sequences up to U+10FFFF.
        secondLow = lead == 0xF0 ? 0x90 : 0x80;
        secondHigh = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The size test comes first so that a cut-off sequence is not read past its end: for the two
    // bytes E2 82 alone, 0 + 3 > 2 returns 0.
    if (at + length > text.size() || byte(at + 1) < secondLow || byte(at + 1) > secondHigh) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

void AppendEscaped(std::string& out, char c) {
    switch (c) {
        case '"':
            out += "\\\"";
            return;
        case '\\':
            out += "\\\\";
            return;
        case '\b':
            out += "\\b";
            return;
        case '\f':
            out += "\\f";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\t':
            out += "\\t";
            return;
        default:
            break;
    }
    if (static_cast<unsigned char>(c) < 0x20) {
        static constexpr char kHex[] = "0123456789abcdef";
        out += "\\u00";
        out += kHex[(c >> 4) & 0xF];
        out += kHex[c & 0xF];
    } else {
        out += c;
    }
}

std::string DoubleText(double value) {
    if (std::isnan(value)) {
        return AnalyticsEventLine::Quote("NaN");
    }
    if (std::isinf(value)) {
        return AnalyticsEventLine::Quote(value > 0 ? "Infinity" : "-Infinity");
    }
    // to_chars writes the shortest text that reads back as the same double, with a dot whatever
    // the locale. That takes at most 24 characters, so the buffer suffices and the error code
    // needs no test.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

void AppendParameter(std::string& out, const AnalyticsParameter& parameter) {
    out += "{\"name\":";
    out += AnalyticsEventLine::Quote(parameter.name);
    if (const auto* integer = std::get_if<std::int64_t>(&parameter.value)) {
        out += ",\"type\":\"int64\",\"value\":";
        out += std::to_string(*integer);
    } else if (const auto* real = std::get_if<double>(&parameter.value)) {
        out += ",\"type\":\"double\",\"value\":";
        out += DoubleText(*real);
    } else {
        out += ",\"type\":\"text\",\"value\":";
        out += AnalyticsEventLine::Quote(std::get<std::string>(parameter.value));
    }
    out += '}';
}

}  // namespace

std::string AnalyticsEventLine::Quote(std::string_view text) {
    std::string out = "\"";
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = Utf8SequenceLength(text, at);
        if (length == 0) {
            out += "\\ufffd";
            ++at;
        } else if (length == 1) {
            AppendEscaped(out, text[at]);
            ++at;
        } else {
            out.append(text, at, length);
            at += length;
        }
    }
    out += '"';
    return out;
}

std::string AnalyticsEventLine::Format(std::string_view name,
                                       const std::vector<AnalyticsParameter>& parameters,
                                       const std::optional<std::string>& userId,
                                       const UserProperties& userProperties) {
    std::string out = "{\"name\":" + Quote(name) + ",\"parameters\":[";
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        AppendParameter(out, parameters[i]);
    }
    out += ']';
    // Tests whether an id was set, not whether it has text, so an empty id is still written as "".
    if (userId) {
        out += ",\"user_id\":" + Quote(*userId);
    }
    if (!userProperties.empty()) {
        out += ",\"user_properties\":{";
        for (std::size_t i = 0; i < userProperties.size(); ++i) {
            if (i > 0) {
                out += ',';
            }
            out += Quote(userProperties[i].first) + ':' + Quote(userProperties[i].second);
        }
        out += '}';
    }
    out += '}';
    return out;
}

}  // namespace engine
