#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/vector.h"

namespace engine {

/// A rotation. `a * b` turns by b first, and `q * v` turns a vector. The constructor takes w first.
using Quat = glm::quat;

inline constexpr Quat kIdentity{1, 0, 0, 0};

/// A rotation as a turn about a unit axis.
struct AngleAndAxis {
  float degrees = 0;
  Vec3 axis = kRight;
};

/// Turns about z, then x, then y, in degrees.
Quat FromEuler(Vec3 degrees);
inline Quat FromEuler(float x, float y, float z) { return FromEuler(Vec3(x, y, z)); }
/// Degrees from 0 to below 360, with x within 90 of level. Looking straight up or down, z is 0.
Vec3 ToEuler(Quat rotation);

/// Clockwise when seen from the tip of `axis`, which may have any length; identity when it is zero.
Quat AngleAxis(float degrees, Vec3 axis);
/// The angle is in 0..360.
AngleAndAxis ToAngleAxis(Quat rotation);

/// Points z along `forward` and y as near to `up` as it can; identity when `forward` is zero.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest turn between two directions; identity when either is zero.
Quat FromToRotation(Vec3 from, Vec3 to);

inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }
inline float Dot(Quat a, Quat b) { return glm::dot(a, b); }
/// Identity when `rotation` has no length.
Quat Normalized(Quat rotation);
/// Degrees in 0..180.
float Angle(Quat a, Quat b);

/// The blends go the short way round; Lerp is cheaper, Slerp turns at an even rate. Both clamp `t` to 0..1.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat LerpUnclamped(Quat from, Quat to, float t);
Quat SlerpUnclamped(Quat from, Quat to, float t);
/// Turns at most `maxDegrees` towards `target` and never past it.
Quat RotateTowards(Quat current, Quat target, float maxDegrees);

inline bool IsFinite(Quat q) { return IsFinite(Vec3(q.x, q.y, q.z)) && IsFinite(q.w); }
inline bool NearlyEqual(Quat a, Quat b, float degrees = 0.01f) { return Angle(a, b) <= degrees; }

/// Scales, then rotates, then moves.
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace engine

/// Prints "(x, y, z, w)".
template <>
struct fmt::formatter<engine::Quat> : fmt::formatter<engine::Vec4> {
  template <class Context>
  auto format(const engine::Quat& q, Context& context) const {
    return fmt::formatter<engine::Vec4>::format({q.x, q.y, q.z, q.w}, context);
  }
};
