#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "skeinworks/client/data/ValueTraits.h"

// A timed outline around one spot, shown from game time `Time` on.
struct Highlight {
    std::int32_t Row = 0;
    std::int32_t Col = 0;
    double Time = 0;

    // Equal when the spot and the time are equal; times are compared exactly. Lists of
    // highlights are searched with this equality.
    bool operator==(const Highlight&) const = default;

    // The same spot, whatever the times.
    bool AreSameSpot(const Highlight& other) const { return Row == other.Row && Col == other.Col; }
};

// Equal highlights hash alike (0.0 and -0.0 are equal times and std::hash<double> agrees).
template <>
struct std::hash<Highlight> {
    std::size_t operator()(const Highlight& highlight) const noexcept {
        std::size_t seed = std::hash<std::int32_t>{}(highlight.Row);
        Combine(seed, std::hash<std::int32_t>{}(highlight.Col));
        Combine(seed, std::hash<double>{}(highlight.Time));
        return seed;
    }

private:
    static void Combine(std::size_t& seed, std::size_t value) {
        seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
    }
};

template <>
struct Skein::ValueTraits<Highlight>
    : Skein::StructTraits<Highlight, Skein::ValueTraits<Highlight>> {
    static TypeDesc Describe() { return DescribeStruct("Highlight"); }
};
