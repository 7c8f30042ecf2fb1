/*
 * Measures and limits turns between unit quaternions, with RotateTowards using Angle to work out
 * what share of the arc one step covers.
 */
#include "Quaternions.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace engine {

float Dot(const Quaternion& a, const Quaternion& b) {
    return glm::dot(a, b);
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // The absolute value treats q and -q alike; the cap keeps rounding from pushing acos outside
    // its domain.
    const float dot = std::min(std::fabs(Dot(a, b)), 1.0f);
    if (dot > 0.999999f) {
        return 0;
    }
    return glm::degrees(2.0f * std::acos(dot));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Also keeps a zero angle out of the division below. With 90 degrees to go and a step of 30,
    // slerp gets 1/3.
    if (angle == 0 || maxDegrees >= angle) {
        return to;
    }
    if (maxDegrees <= 0) {
        return from;
    }
    // glm's slerp takes the shorter of the two arcs between q and -q.
    return glm::normalize(glm::slerp(from, to, maxDegrees / angle));
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const float length = glm::length(axis);
    if (length == 0) {
        return {1, 0, 0, 0};
    }
    return glm::angleAxis(glm::radians(degrees), axis / length);
}

}  // namespace engine
