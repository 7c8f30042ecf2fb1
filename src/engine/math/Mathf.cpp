#include "Mathf.h"

#include <algorithm>
#include <cmath>

#include "skeinworks/client/data/TextForms.h"

namespace engine::Mathf {

std::int32_t RoundToInt(float value) {
    return static_cast<std::int32_t>(Skein::TextForms::RoundHalfToEven(value));
}

std::int32_t FloorToInt(float value) { return static_cast<std::int32_t>(std::floor(value)); }

float Clamp(float value, float low, float high) { return std::min(std::max(value, low), high); }

float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }

}  // namespace engine::Mathf
