/*
 * Builds, blends and takes apart rotations held as quaternions. AngleAxis and FromToRotation
 * supply the turns that other functions need, and Normalized removes the drift in length that
 * blending causes. Angles are measured with atan2 on the vector part and w, which stays accurate
 * for tiny turns. Zero-length input falls back to identity instead of dividing by zero.
 */
#include "engine/math/rotation.h"

namespace engine {
namespace {

/// Rounding noise around zero must read as 0, never as 359.9999.
float ToFullCircle(double radians) {
  constexpr double kNoise = 1e-4;
  // The remainder lies in -180..180, so noise on either side of a full turn lands near 0; -90
  // becomes 270 below.
  const double degrees = std::remainder(glm::degrees(radians), 360.0);
  if (std::abs(degrees) < kNoise) return 0;
  return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

Vec3 VectorPart(Quat q) { return {q.x, q.y, q.z}; }

}  // namespace

// Euler angles are converted in double precision, so that a round trip in every frame does not drift.
Quat FromEuler(Vec3 degrees) {
  const glm::dvec3 radians = glm::radians(glm::dvec3(degrees));
  return Quat(glm::angleAxis(radians.y, glm::dvec3(kUp)) * glm::angleAxis(radians.x, glm::dvec3(kRight)) *
              glm::angleAxis(radians.z, glm::dvec3(kForward)));
}

Vec3 ToEuler(Quat rotation) {
  constexpr double kPole = 1e-5;
  const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  const glm::dvec3 &right = axes[0], &up = axes[1], &forward = axes[2];
  const double level = std::hypot(forward.x, forward.z);
  const float pitch = ToFullCircle(std::atan2(-forward.y, level));
  // Looking straight up or down, yaw and roll turn about the same line and forward has no heading,
  // so the whole turn is read from right as yaw.
  if (level < kPole) return {pitch, ToFullCircle(std::atan2(-right.z, right.x)), 0};
  return {pitch, ToFullCircle(std::atan2(forward.x, forward.z)), ToFullCircle(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 direction = Normalized(axis);
  return direction == kZero ? kIdentity : glm::angleAxis(Radians(degrees), direction);
}

AngleAndAxis ToAngleAxis(Quat rotation) {
  constexpr float kTinySine = 1e-8f;
  const float sine = Length(VectorPart(rotation));
  // Without a vector part there is no axis to divide out, so the result is 0 degrees about the
  // default axis.
  if (sine < kTinySine) return {};
  return {Degrees(2 * std::atan2(sine, rotation.w)), VectorPart(rotation) / sine};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  const Vec3 x = Normalized(Cross(Normalized(up), z));
  // There is no sideways axis when forward is parallel to up or either is zero. A zero forward
  // ends as identity, because its angle is 0.
  if (x == kZero) return FromToRotation(kForward, z);
  return Normalized(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  const Vec3 axis = Cross(from, to);
  const bool areParallel = Length(axis) <= kTinyLength;
  // Opposite directions have no cross product but need a half turn, so any axis square to from
  // serves.
  return AngleAxis(Angle(from, to), areParallel ? Perpendicular(from) : axis);
}

Quat Normalized(Quat rotation) {
  const float length = glm::length(rotation);
  return length > kTinyLength ? rotation / length : kIdentity;
}

float Angle(Quat a, Quat b) {
  const Quat turn = Inverse(a) * b;
  // A quaternion and its negative are the same rotation; the absolute w picks the turn of at most
  // 180 degrees.
  return Degrees(2 * std::atan2(Length(VectorPart(turn)), std::abs(turn.w)));
}

Quat Lerp(Quat from, Quat to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

Quat Slerp(Quat from, Quat to, float t) { return SlerpUnclamped(from, to, Clamp01(t)); }

// Flipping the sign of to when the dot product is negative keeps the blend on the short way round.
Quat LerpUnclamped(Quat from, Quat to, float t) { return Normalized(from * (1 - t) + to * (t * Sign(Dot(from, to)))); }

Quat SlerpUnclamped(Quat from, Quat to, float t) { return Normalized(glm::slerp(from, to, t)); }

Quat RotateTowards(Quat current, Quat target, float maxDegrees) {
  const float angle = Angle(current, target);
  // The zero test comes first so that a negative maxDegrees cannot lead to a division by zero. A
  // limit of 30 on a turn of 90 gives t = 1/3.
  return angle == 0 || angle <= maxDegrees ? target : SlerpUnclamped(current, target, maxDegrees / angle);
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Scaling the columns of the rotation applies the scale along the object's own axes, before it
  // turns.
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
