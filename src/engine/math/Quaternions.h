#pragma once

#include "Vector.h"

namespace engine {

// Rotations as unit quaternions; q and -q are the same rotation throughout. Angles in
// degrees.

float Dot(const Quaternion& a, const Quaternion& b);
// The angle between two rotations, 0 to 180 degrees; 0 when |Dot| exceeds 0.999999, so that
// rotations equal but for rounding count as equal.
float Angle(const Quaternion& a, const Quaternion& b);
// `from` turned towards `to` along the shortest arc by at most `maxDegrees` (never past `to`;
// a negative step does not turn).
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
// The rotation by `degrees` about `axis` (any length but zero; a zero axis gives no turn).
Quaternion AngleAxis(float degrees, const Vector3& axis);

}  // namespace engine
