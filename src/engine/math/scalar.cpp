/*
 * Rounds, wraps, damps and blends single numbers, and makes lattice noise. The angle functions
 * first reduce the difference to its shortest turn with DeltaAngle, which rests on Repeat, and
 * then use the plain versions. Damping is passed to the Vec3 spring so that the two behave alike.
 */
#include "engine/math/scalar.h"

#include <algorithm>
#include <cstdint>

#include "engine/math/vector.h"

namespace engine {
namespace {

int Saturate(double whole) {
  using Limits = std::numeric_limits<int>;
  // Casting NaN or an out-of-range value to int is undefined, so both are dealt with first. Double
  // holds the int limits exactly, which float does not.
  return std::isnan(whole) ? 0 : static_cast<int>(Clamp(whole, Limits::min(), Limits::max()));
}

/// The height at `offset` of the slope that the noise has at one corner of its lattice.
float CornerSlope(uint32_t x, uint32_t y, Vec2 offset) {
  constexpr float kDiagonal = std::numbers::sqrt2_v<float>;
  static const Vec2 kSlopes[] = {{1, 1},         {-1, 1},         {1, -1},        {-1, -1},
                                 {kDiagonal, 0}, {-kDiagonal, 0}, {0, kDiagonal}, {0, -kDiagonal}};
  uint32_t hash = x * 0x9E3779B1u + y * 0x85EBCA77u;
  hash = (hash ^ (hash >> 15)) * 0x2C1B3C6Du;
  hash = (hash ^ (hash >> 12)) * 0x297A2D39u;
  // The top three bits of the hash choose one of the eight slopes.
  return Dot(kSlopes[hash >> 29], offset);
}

// Its slope is 0 at both 0 and 1, so neighbouring cells join without a crease.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

int RoundToInt(float value) { return Saturate(Round(value)); }
int FloorToInt(float value) { return Saturate(std::floor(value)); }
int CeilToInt(float value) { return Saturate(std::ceil(value)); }

bool NearlyEqual(float a, float b) {
  constexpr float kRelativeTolerance = 1e-6f;
  // The equality test is needed for two zeros and for equal infinities, which the strict
  // comparison rejects.
  return a == b || std::abs(a - b) < kRelativeTolerance * std::max(std::abs(a), std::abs(b));
}

float MoveTowards(float current, float target, float maxDelta) {
  return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  Vec3 alongX(velocity, 0, 0);
  const Vec3 result = SmoothDamp(Vec3(current, 0, 0), Vec3(target, 0, 0), alongX, smoothTime, deltaTime, maxSpeed);
  velocity = alongX.x;
  return result.x;
}

float Repeat(float value, float length) {
  // Floor makes negatives wrap upwards: -30 with length 360 gives 330. Rounding can push the
  // result to the edge or past it, so it is clamped and may equal length.
  return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0, length);
}

// With length 10, 12 is 2 past the turning point and gives 8.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  // From 350 to 10 gives 20; from 10 to 350 gives 340, so -20.
  return turn > 180 ? turn - 360 : turn;
}

// The result is not wrapped: from 350 to 10 it ends at 370.
float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float turn = DeltaAngle(current, target);
  // On arrival this returns target as given, not the equivalent angle a few full turns away.
  return std::abs(turn) < maxDelta ? target : MoveTowards(current, current + turn, maxDelta);
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime, maxSpeed);
}

float PerlinNoise(float x, float y) {
  // Unsigned coordinates let the column and row after the last wrap round instead of overflowing,
  // and negative cells hash like the rest.
  const auto column = static_cast<uint32_t>(FloorToInt(x));
  const auto row = static_cast<uint32_t>(FloorToInt(y));
  const Vec2 inCell(x - std::floor(x), y - std::floor(y));
  const auto alongEdge = [&](uint32_t up) {
    return Lerp(CornerSlope(column, row + up, inCell - Vec2(0, up)),
                CornerSlope(column + 1, row + up, inCell - Vec2(1, up)), Fade(inCell.x));
  };
  // At whole coordinates the nearest corner has a zero offset and full weight, so the noise there
  // is 0.5.
  return Clamp01(0.5f + 0.5f * Lerp(alongEdge(0), alongEdge(1), Fade(inCell.y)));
}

}  // namespace engine
