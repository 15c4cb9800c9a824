#pragma once

#include <fmt/format.h>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/scalar.h"

#ifndef GLM_FORCE_CTOR_INIT
#error "Define GLM_FORCE_CTOR_INIT: the engine relies on vectors starting at zero and rotations at identity."
#endif

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

// Space is left-handed.
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kLeft{-1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kBack{0, 0, -1};

/// A vector no longer than this has no direction.
inline constexpr float kTinyLength = 1e-5f;

inline float Dot(Vec2 a, Vec2 b) { return glm::dot(a, b); }
inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline float LengthSquared(Vec2 v) { return Dot(v, v); }
inline float LengthSquared(Vec3 v) { return Dot(v, v); }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Length(Vec3 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }

/// The direction of `v`, or zero when it has none.
inline Vec3 Normalized(Vec3 v) {
  const float length = Length(v);
  return length > kTinyLength ? v / length : kZero;
}
inline Vec2 Normalized(Vec2 v) { return Vec2(Normalized(Vec3(v, 0))); }

/// Some unit vector at right angles to `v`.
Vec3 Perpendicular(Vec3 v);

/// Degrees in 0..180; 0 when either is zero.
float Angle(Vec2 from, Vec2 to);
float Angle(Vec3 from, Vec3 to);
/// Degrees in -180..180, positive from x towards y.
float SignedAngle(Vec2 from, Vec2 to);
/// Angle, positive for a turn that is clockwise when seen from the tip of `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// The part of `v` along `onto`, which may have any length.
Vec3 Project(Vec3 v, Vec3 onto);
inline Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }
/// Bounces `v` off a plane with the given unit normal.
inline Vec3 Reflect(Vec3 v, Vec3 normal) { return v - 2 * Dot(v, normal) * normal; }
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);

inline Vec2 LerpUnclamped(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
inline Vec3 LerpUnclamped(Vec3 from, Vec3 to, float t) { return from + (to - from) * t; }
/// Blends with `t` clamped to 0..1.
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline Vec4 Lerp(Vec4 from, Vec4 to, float t) { return from + (to - from) * Clamp01(t); }
/// Blends the direction along an arc and the length along a line.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

/// Steps at most `maxDistance` towards `target` and never past it.
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);
/// Turns by at most `maxRadians` and changes the length by at most `maxLengthChange`.
Vec3 RotateTowards(Vec3 current, Vec3 target, float maxRadians, float maxLengthChange = 0);
/// A critically damped spring that arrives in about `smoothTime` seconds; keep `velocity` between calls.
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kInfinity);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kInfinity);

inline bool IsFinite(Vec2 v) { return IsFinite(v.x) && IsFinite(v.y); }
inline bool IsFinite(Vec3 v) { return IsFinite(v.x) && IsFinite(v.y) && IsFinite(v.z); }
inline bool NearlyEqual(Vec2 a, Vec2 b, float tolerance = kTinyLength) { return Distance(a, b) <= tolerance; }
inline bool NearlyEqual(Vec3 a, Vec3 b, float tolerance = kTinyLength) { return Distance(a, b) <= tolerance; }

/// A half-line; its direction is normalised on construction.
struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;

  Ray() = default;
  Ray(Vec3 from, Vec3 along) : origin(from), direction(Normalized(along)) {}

  Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace engine

/// Prints "(x, y, z)"; a format such as {:.2f} applies to each component.
template <glm::length_t N>
struct fmt::formatter<glm::vec<N, float>> : fmt::formatter<float> {
  template <class Context>
  auto format(const glm::vec<N, float>& v, Context& context) const {
    for (glm::length_t i = 0; i < N; ++i) {
      context.advance_to(fmt::format_to(context.out(), "{}", i == 0 ? "(" : ", "));
      context.advance_to(fmt::formatter<float>::format(v[i], context));
    }
    return fmt::format_to(context.out(), ")");
  }
};
