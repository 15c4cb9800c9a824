/*
 * Bends numbers along two curves: a power curve that takes 0.5 to a chosen bias, and a logarithm
 * that squeezes large values. The caller's context holds the last exponent, so repeated calls with
 * one bias skip a logarithm.
 */
#include "game/vehicles/car/common_tools.h"

namespace game {
namespace {

float Bias(float a, float b, CommonTools::BiasLerpContext& context) {
  constexpr float kInverseLog2 = -1.4427f;  // Turns ln(b) into the exponent that maps 0.5 onto b.
  if (a <= 0) return 0;
  if (a >= 1) return 1;
  // Only biases between 0 and 1 are ever stored, so a match may skip the range checks below.
  if (b == context.lastBias) return std::pow(a, context.lastExponent);
  if (b <= 0) return 0;
  if (b >= 1) return 1;
  if (b == 0.5f) return a;
  context.lastBias = b;
  // A bias of 0.25 gives -1.386 * -1.4427, or about 2, and 0.5 squared is 0.25.
  context.lastExponent = std::log(b) * kInverseLog2;
  return std::pow(a, context.lastExponent);
}

}  // namespace

float CommonTools::BiasedLerp(float x, float bias, BiasLerpContext& context) {
  const float a = std::abs(x);
  // Above 0.5 the curve is mirrored: bias 0.75 at x 0.5 gives 1 - Bias(0.5, 0.25), which is 0.75.
  const float r = bias <= 0.5f ? Bias(a, bias, context) : 1 - Bias(1 - a, 1 - bias, context);
  return x < 0 ? -r : r;
}

float CommonTools::Lin2Log(float value) { return (value >= 0 ? 1.0f : -1.0f) * std::log(std::abs(value) + 1); }

Vec3 CommonTools::Lin2Log(const Vec3& value) {
  const float length = Length(value);
  const float compressed = std::log(length + 1);
  // A zero vector fails this test and is returned as it is, which avoids dividing by its length.
  return length * length > compressed * compressed ? value / length * compressed : value;
}

}  // namespace game
