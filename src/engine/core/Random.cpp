/*
 * Draws integers and floats from one Mersenne Twister with a fixed initial seed, so until
 * InitState is called the sequence is the same in each run.
 */
#include "Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(12345u);
    return generator;
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
    Generator().seed(seed);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    // Widened before subtracting because the span may not fit an int: from -2000000000 to
    // 2000000000 it is 4000000000.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // 64 bits of randomness make the modulo bias negligible for any int span.
    const std::uint64_t bits = (static_cast<std::uint64_t>(Generator()()) << 32) | Generator()();
    return static_cast<int>(min + static_cast<std::int64_t>(bits % span));
}

float Random::value() {
    return static_cast<float>(Generator()()) / static_cast<float>(std::mt19937::max());
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

}  // namespace engine
