#pragma once

#include <cstdint>

// The word the board shader reads for one spot, one texel of the state texture: bits 0-9
// the spot's palette index, bits 10-13 its neighbour figure (15: no figure), bits 14-15 its
// look (State). The texel's red channel holds bits 0-7, green bits 8-15; blue and alpha
// are 0.
class BoardStateTexel {
public:
    enum class State : std::uint32_t {
        Covered = 0,
        Empty = 1,  // uncovered, nothing to guess
        Grey = 2,   // uncovered, its colour not shown yet
        Shown = 3,
    };

    static constexpr std::uint32_t kColorMask = 0x3FF;
    static constexpr int kDigitShift = 10;
    static constexpr int kStateShift = 14;
    static constexpr std::uint32_t kNoDigit = 15;

    // The figure field of a count of 0 to 8: no figure for 0.
    static constexpr std::uint32_t DigitOf(std::int32_t count) {
        return count != 0 ? static_cast<std::uint32_t>(count) & 15u : kNoDigit;
    }

    // The index is masked to its 10 bits, so it never reaches the other fields.
    static constexpr std::uint32_t Pack(std::uint32_t colorIndex, std::int32_t count, State state) {
        return (colorIndex & kColorMask) | DigitOf(count) << kDigitShift |
               static_cast<std::uint32_t>(state) << kStateShift;
    }

    static constexpr State StateBits(std::uint32_t word) {
        return static_cast<State>((word >> kStateShift) & 3u);
    }

    // Where the word of spot (row, col) lies in the texture: its first row is the board's
    // bottom row, so that the board is drawn upright with texture y growing upward.
    static constexpr std::int64_t Index(std::int32_t row, std::int32_t col, std::int32_t width,
                                        std::int32_t height) {
        return static_cast<std::int64_t>(height - 1 - row) * width + col;
    }
};
