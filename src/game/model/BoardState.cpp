#include "BoardState.h"

#include <array>
#include <cstring>
#include <unordered_map>

namespace {

// A colour by its bits: colours that compare equal as floats but differ in their bits (0 and
// -0) only fall into two classes, which tests them twice and changes no result.
struct ColorBits {
    std::array<std::uint32_t, 4> words;
    bool operator==(const ColorBits&) const = default;
};

struct ColorBitsHash {
    std::size_t operator()(const ColorBits& bits) const {
        std::uint64_t hash = 0xcbf29ce484222325u;
        for (const std::uint32_t word : bits.words) {
            hash = (hash ^ word) * 0x100000001b3u;
        }
        return static_cast<std::size_t>(hash ^ (hash >> 29));
    }
};

ColorBits BitsOf(const engine::Color& color) {
    ColorBits bits{};
    const std::array<float, 4> components{color.r, color.g, color.b, color.a};
    std::memcpy(bits.words.data(), components.data(), sizeof(bits.words));
    return bits;
}

}  // namespace

BoardState::BoardState() : spots(0, 1) {}

BoardState::BoardState(Grid<SpotData> cells) : spots(std::move(cells)) {
    colorClasses_.reserve(spots.Size());
    std::unordered_map<ColorBits, std::uint32_t, ColorBitsHash> classes;
    for (const SpotData& spot : spots) {
        nonEmptySpots_ += spot.isEmpty ? 0 : 1;
        const auto [entry, added] =
            classes.try_emplace(BitsOf(spot.color), static_cast<std::uint32_t>(classes.size()));
        if (added) {
            classColors_.push_back(spot.color);
        }
        colorClasses_.push_back(entry->second);
    }
}
