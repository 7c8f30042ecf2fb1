#include "Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine::Mathf {

namespace {

std::int32_t ToInt(double whole) {
    // The conversion is only defined inside the int32 range; NaN fails both tests.
    return whole >= -2147483648.0 && whole <= 2147483647.0 ? static_cast<std::int32_t>(whole)
                                                           : kNoInteger;
}

}  // namespace

std::int32_t RoundToInt(float value) {
    // The default rounding mode, which the game never changes, sends halves to the even
    // neighbour.
    return ToInt(std::nearbyint(static_cast<double>(value)));
}

std::int32_t FloorToInt(float value) {
    return ToInt(std::floor(static_cast<double>(value)));
}

float Clamp(float value, float low, float high) {
    return std::min(std::max(value, low), high);
}

float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

}  // namespace engine::Mathf
