#pragma once

#include <cstdint>

namespace engine::Mathf {

// What RoundToInt and FloorToInt give for NaN and for values beyond the int32 range: a
// number that lies off every board and every screen.
inline constexpr std::int32_t kNoInteger = -2147483647 - 1;

// The nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -0.5 -> 0); the
// value is rounded as a double.
std::int32_t RoundToInt(float value);
std::int32_t FloorToInt(float value);
float Clamp(float value, float low, float high);
float Clamp01(float value);
float Lerp(float from, float to, float t);

}  // namespace engine::Mathf
