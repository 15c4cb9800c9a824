#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>
#include <type_traits>

namespace engine {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

template <class T>
concept Number = std::is_arithmetic_v<T>;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }

/// Keeps `value` between the limits, which take its type. With crossed limits `low` is tested first.
template <Number T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

/// 1 for zero and above, -1 below.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }

constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
/// Blends with `t` clamped to 0..1.
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
/// Where `value` lies between the two, in 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// Like Lerp, easing in and out.
constexpr float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

/// Rounds halves to the even neighbour.
inline float Round(float value) { return std::nearbyint(value); }
/// The conversions to int saturate, and give 0 for NaN.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

inline bool IsFinite(float value) { return std::isfinite(value); }
/// Equal but for rounding, relative to the size of the two.
bool NearlyEqual(float a, float b);
inline bool NearlyEqual(float a, float b, float tolerance) { return std::abs(a - b) <= tolerance; }

/// Steps at most `maxDelta` towards `target` and never past it.
float MoveTowards(float current, float target, float maxDelta);
/// A critically damped spring that arrives in about `smoothTime` seconds; keep `velocity` between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);

/// Wraps `value` into 0..length, negative values too.
float Repeat(float value, float length);
/// Runs from 0 to `length` and back as `value` grows.
float PingPong(float value, float length);

/// The shortest turn between two angles, in degrees above -180 and up to 180.
float DeltaAngle(float from, float to);
/// Lerp, MoveTowards and SmoothDamp for degrees, the short way round.
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = kInfinity);

/// Smooth repeatable noise in 0..1, with about one feature to a unit.
float PerlinNoise(float x, float y);

}  // namespace engine
