#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math/rotation.h"

namespace engine {

/// A place and a rotation, without scale.
struct Pose {
  Vec3 position;
  Quat rotation = kIdentity;

  Vec3 ToWorld(const Vec3& point) const { return position + rotation * point; }
  Vec3 ToLocal(const Vec3& point) const { return Inverse(rotation) * (point - position); }
  Pose operator*(const Pose& local) const { return {ToWorld(local.position), rotation * local.rotation}; }
};

/// The same but for rounding.
inline bool IsSame(const Vec3& a, const Vec3& b) { return LengthSquared(a - b) < 1e-10f; }
inline bool IsSame(const Quat& a, const Quat& b) {
  const Quat difference = Dot(a, b) < 0 ? a + b : a - b;
  return Dot(difference, difference) < 1e-12f;
}
inline bool IsSame(const Pose& a, const Pose& b) {
  return IsSame(a.position, b.position) && IsSame(a.rotation, b.rotation);
}

/// The shortest turn as its axis times its radians, and back.
inline Vec3 ToRotationVector(const Quat& rotation) {
  const Vec3 axis = Vec3(rotation.x, rotation.y, rotation.z) * Sign(rotation.w);
  const float sine = Length(axis);
  return axis * (sine < kTinyLength ? 2 : 2 * std::atan2(sine, std::abs(rotation.w)) / sine);
}
inline Quat FromRotationVector(const Vec3& turn) {
  const float angle = Length(turn);
  return {std::cos(angle / 2), turn * (angle < kTinyLength ? 0.5f : std::sin(angle / 2) / angle)};
}

// Rigid-body mechanics reads the same in either handedness, so nothing is mirrored on the way.

inline btVector3 ToBullet(const Vec3& v) { return {v.x, v.y, v.z}; }
inline btTransform ToBullet(const Pose& pose) {
  const Quat& q = pose.rotation;
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

}  // namespace engine
