/*
 * Fills numbered placeholders in a text with values, in one pass from left to right. The main loop
 * copies plain characters and doubled braces itself. At a single opening brace it hands over to a
 * reader that starts just past it, takes index, alignment and format part in that order, and gives
 * back the position where copying resumes. Bad syntax or an index without a value ends the call
 * with an exception, so a partly filled text is never returned.
 */
#include "CompositeFormat.h"

#include <charconv>
#include <cstddef>

#include "TextCharacters.h"

namespace {

// Wider alignments are refused rather than padded: a format in content text must not make a
// text of any size.
constexpr int kMaxAlignment = 999999;

// Reads a placeholder's pieces from the text after its "{".
class PlaceholderReader {
public:
    // Keeps a view and not a copy, so the format's characters must outlive the reader.
    PlaceholderReader(std::string_view format, std::size_t at) : format_(format), at_(at) {}

    std::size_t position() const { return at_; }

    void SkipSpaces() {
        while (at_ < format_.size() && format_[at_] == ' ') {
            ++at_;
        }
    }
    bool Take(char expected) {
        if (at_ < format_.size() && format_[at_] == expected) {
            ++at_;
            return true;
        }
        return false;
    }
    // A decimal number, with a '-' in front when `signedNumber`.
    int Number(bool signedNumber) {
        const std::size_t start = at_;
        if (signedNumber && at_ < format_.size() && format_[at_] == '-') {
            ++at_;
        }
        while (at_ < format_.size() && format_[at_] >= '0' && format_[at_] <= '9') {
            ++at_;
        }
        int value = 0;
        const auto [end, error] =
            std::from_chars(format_.data() + start, format_.data() + at_, value);
        // from_chars reports an error for an empty range, for a lone '-' and for a number too
        // large for int, so all three fail here.
        if (error != std::errc() || end != format_.data() + at_) {
            Fail("a number");
        }
        return value;
    }
    // Skips a format part up to its closing brace, leaving the brace to read.
    void SkipFormatPart() {
        // Also stops at the end of the text; the caller's check for the closing brace then reports
        // the missing one.
        while (at_ < format_.size() && format_[at_] != '}') {
            if (format_[at_] == '{') {
                Fail("no brace inside a format part");
            }
            ++at_;
        }
    }
    [[noreturn]] void Fail(const char* expected) const {
        throw CompositeFormatError("Format \"" + std::string(format_) + "\": expected " + expected +
                                   " at character " + std::to_string(at_));
    }

private:
    std::string_view format_;
    std::size_t at_;
};

std::string Aligned(const std::string& value, int alignment) {
    // The caller has already limited the alignment to 999999 either way, so the negation cannot
    // overflow.
    const auto width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
    const std::size_t length = CountCharacters(value);
    // A value that fills the width is returned whole, never cut. Alignment 0 always ends here.
    if (length >= width) {
        return value;
    }
    const std::string padding(width - length, ' ');
    return alignment < 0 ? value + padding : padding + value;
}

}  // namespace

std::string FormatComposite(std::string_view format, const std::vector<std::string>& values) {
    std::string result;
    std::size_t at = 0;
    while (at < format.size()) {
        const char c = format[at];
        if (c == '}') {
            if (at + 1 < format.size() && format[at + 1] == '}') {
                result.push_back('}');
                at += 2;
                continue;
            }
            PlaceholderReader(format, at).Fail("\"}}\" for a closing brace");
        }
        if (c != '{') {
            result.push_back(c);
            ++at;
            continue;
        }
        if (at + 1 < format.size() && format[at + 1] == '{') {
            result.push_back('{');
            at += 2;
            continue;
        }
        // For "{0,-5:x}" at position 0 the reader starts at 1, reads index 0 and alignment -5,
        // skips ":x", takes the brace and ends at position 8.
        PlaceholderReader reader(format, at + 1);
        // No spaces are skipped before the index and no sign is accepted, so "{ 0}" and "{-1}"
        // both fail.
        const int index = reader.Number(false);
        reader.SkipSpaces();
        int alignment = 0;
        if (reader.Take(',')) {
            reader.SkipSpaces();
            alignment = reader.Number(true);
            if (alignment > kMaxAlignment || alignment < -kMaxAlignment) {
                reader.Fail("an alignment within 999999 characters");
            }
            reader.SkipSpaces();
        }
        if (reader.Take(':')) {
            reader.SkipFormatPart();
        }
        if (!reader.Take('}')) {
            reader.Fail("\"}\" closing the placeholder");
        }
        if (static_cast<std::size_t>(index) >= values.size()) {
            throw CompositeFormatError("Format \"" + std::string(format) + "\": no value for {" +
                                       std::to_string(index) + "}, " +
                                       std::to_string(values.size()) + " given");
        }
        // The loop scans only the format, so braces inside a value are copied as they are.
        result += Aligned(values[static_cast<std::size_t>(index)], alignment);
        at = reader.position();
    }
    return result;
}
