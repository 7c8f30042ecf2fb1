/*
 * Checks the utf8 helpers that step through a string by whole characters and drop malformed bytes.
 * Positions are byte offsets, not character counts.
 */
#include "engine/input/Utf8.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace engine {
namespace {

// "aé日🎨": characters of one, two, three and four bytes, starting at 0, 1, 3 and 6.
const std::string kMixed = "a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x8E\xA8";

TEST(Utf8, StepsGoByWholeCharacters) {
    EXPECT_EQ(utf8::Length(kMixed), 4u);
    const std::vector<std::size_t> starts{0, 1, 3, 6, 10};
    // Walks each neighbouring pair both ways: Next from 3 gives 6, Previous from 6 gives 3. The
    // last start, 10, is the length in bytes.
    for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
        EXPECT_EQ(utf8::Next(kMixed, starts[i]), starts[i + 1]);
        EXPECT_EQ(utf8::Previous(kMixed, starts[i + 1]), starts[i]);
    }
    // The ends stay the ends.
    EXPECT_EQ(utf8::Next(kMixed, 10), 10u);
    EXPECT_EQ(utf8::Previous(kMixed, 0), 0u);
    EXPECT_EQ(utf8::Previous("", 0), 0u);
}

TEST(Utf8, SanitizingKeepsWellFormedCharactersOnly) {
    struct Case {
        const char* name;
        std::string text;
        std::string kept;
    };
    // Dropped bytes leave nothing in their place. Some literals are split because a hex escape
    // takes in every hex digit after it, so an 'a' directly behind would become part of the
    // number.
    for (const Case& c : std::vector<Case>{
             {"well formed", kMixed, kMixed},
             {"stray continuation",
              "\x80"
              "a\xBF",
              "a"},
             {"cut at the end", "ab\xF0\x9F\x8E", "ab"},
             {"cut by another lead",
              "\xE6\x97"
              "a",
              "a"},
             {"overlong", "\xC0\xAF\xE0\x80\xAF", ""},
             {"surrogate", "\xED\xA0\x80", ""},
             {"beyond U+10FFFF", "\xF4\x90\x80\x80", ""},
             {"highest", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
         }) {
        EXPECT_EQ(utf8::Sanitized(c.text), c.kept) << c.name;
    }
}

}  // namespace
}  // namespace engine
