/*
 * Measures angles between vectors, and turns, limits, moves and damps them. The Vec2 versions lift
 * their input to z = 0 and call the Vec3 ones, so each rule is kept in one place. Slerp and
 * RotateTowards treat direction and length apart: TurnedDirection gives the direction, and a
 * scalar blend or step gives the length. Vectors too short to have a direction take a
 * straight-line path instead.
 */
#include "engine/math/vector.h"

#include <algorithm>

#include "engine/math/rotation.h"

namespace engine {
namespace {

bool HasDirection(Vec3 v) { return Length(v) > kTinyLength; }

/// The direction of `from` after turning by `degrees` towards `to`.
Vec3 TurnedDirection(Vec3 from, Vec3 to, float degrees) {
  const Vec3 direction = Normalized(from);
  const Vec3 axis = Cross(direction, Normalized(to));
  // Parallel vectors give no axis; for opposite ones a perpendicular still allows the half turn.
  return AngleAxis(degrees, HasDirection(axis) ? axis : Perpendicular(direction)) * direction;
}

}  // namespace

Vec3 Perpendicular(Vec3 v) {
  const Vec3 direction = Normalized(v);
  // Up comes first, so that turning right round happens on the level.
  const bool isSteep = std::abs(direction.y) > 0.9f;
  // Up has almost nothing left in the plane when the direction is nearly vertical, so right
  // replaces it there.
  return Normalized(ProjectOnPlane(isSteep ? kRight : kUp, direction));
}

float Angle(Vec2 from, Vec2 to) { return Angle(Vec3(from, 0), Vec3(to, 0)); }

float Angle(Vec3 from, Vec3 to) {
  constexpr float kTinyProduct = 1e-15f;
  if (Length(from) * Length(to) < kTinyProduct) return 0;
  // Sine and cosine carry the same length factor, which atan2 cancels, so neither vector needs
  // normalizing.
  return Degrees(std::atan2(Length(Cross(from, to)), Dot(from, to)));
}

float SignedAngle(Vec2 from, Vec2 to) { return SignedAngle(Vec3(from, 0), Vec3(to, 0), kForward); }

// Sign gives 1 for zero, so exactly opposite vectors give +180, not 0.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) { return Angle(from, to) * Sign(Dot(axis, Cross(from, to))); }

Vec3 Project(Vec3 v, Vec3 onto) {
  const float lengthSquared = LengthSquared(onto);
  // Below the smallest normal float the division could overflow or be 0 / 0.
  return lengthSquared < std::numeric_limits<float>::min() ? kZero : onto * (Dot(v, onto) / lengthSquared);
}

Vec2 ClampLength(Vec2 v, float maxLength) { return Vec2(ClampLength(Vec3(v, 0), maxLength)); }

Vec3 ClampLength(Vec3 v, float maxLength) {
  const float length = Length(v);
  // An infinite limit leaves v as it is, which SmoothDamp relies on for its default speed.
  return length > std::abs(maxLength) ? v * (maxLength / length) : v;
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
  if (!HasDirection(from) || !HasDirection(to)) return Lerp(from, to, t);
  // Halfway from (2, 0, 0) to (0, 4, 0) turns 45 degrees and has length 3.
  return TurnedDirection(from, to, Angle(from, to) * Clamp01(t)) * Lerp(Length(from), Length(to), t);
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance) {
  return Vec2(MoveTowards(Vec3(current, 0), Vec3(target, 0), maxDistance));
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
  const float distance = Distance(current, target);
  // The zero test guards the division below when maxDistance is negative.
  if (distance == 0 || distance <= maxDistance) return target;
  return current + (target - current) * (maxDistance / distance);
}

Vec3 RotateTowards(Vec3 current, Vec3 target, float maxRadians, float maxLengthChange) {
  if (!HasDirection(current) || !HasDirection(target)) return MoveTowards(current, target, maxLengthChange);
  // The limit comes in radians, while Angle and TurnedDirection use degrees.
  const float turn = std::min(Degrees(maxRadians), Angle(current, target));
  return TurnedDirection(current, target, turn) * MoveTowards(Length(current), Length(target), maxLengthChange);
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  Vec3 inPlane(velocity, 0);
  const Vec3 result = SmoothDamp(Vec3(current, 0), Vec3(target, 0), inPlane, smoothTime, deltaTime, maxSpeed);
  velocity = Vec2(inPlane);
  return Vec2(result);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  constexpr float kShortestTime = 1e-4f;
  // With no time passed, velocity is left alone too.
  if (deltaTime <= 0) return current;
  smoothTime = std::max(smoothTime, kShortestTime);

  const float frequency = 2 / smoothTime;
  const float decay = std::exp(-frequency * deltaTime);
  // Limiting the distance limits the speed; the spring then pulls towards current - offset, a
  // nearer goal than target when the limit applies.
  const Vec3 offset = ClampLength(current - target, maxSpeed * smoothTime);
  // This is the exact solution of a critically damped spring, so long steps stay stable. From 0 to
  // 10 at rest, with smoothTime 1 and deltaTime 0.5, drift is -10, the result about 2.64 and the
  // velocity about 7.36.
  const Vec3 drift = (velocity + frequency * offset) * deltaTime;
  const Vec3 result = current - offset + (offset + drift) * decay;

  // The product is positive when the result lies beyond target as seen from current; stopping
  // there prevents swinging back.
  const bool overshot = Dot(target - current, result - target) > 0;
  velocity = overshot ? kZero : (velocity - frequency * drift) * decay;
  return overshot ? target : result;
}

}  // namespace engine
