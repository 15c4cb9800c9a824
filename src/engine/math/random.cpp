/*
 * Draws numbers, directions, rotations and ids from a 64-bit state that moves on with each
 * NextBits call. The draws are all built on that call, so a sequence repeats when the same calls
 * follow the same seed in the same order. The free functions share one stream, which starts from
 * seed 0 until SeedRandom replaces it; NewGuid moves it on too.
 */
#include "engine/math/random.h"

namespace engine {
namespace {

Random& SharedStream() {
  static Random stream;
  return stream;
}

}  // namespace

// SplitMix64.
uint64_t Random::NextBits() {
  uint64_t bits = _state += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

int Random::Range(int low, int high) {
  // The distance between two ints can overflow an int, but not 64 bits.
  const int64_t span = int64_t{high} - low;
  if (span == 0) return low;
  // With low 5 and high 2 the steps are 0 to 2 and count down, giving 5, 4 or 3.
  const auto steps = static_cast<int64_t>(NextBits() % static_cast<uint64_t>(std::abs(span)));
  return static_cast<int>(span > 0 ? low + steps : low - steps);
}

float Random::Range(float low, float high) { return std::lerp(low, high, Value()); }

float Random::Value() {
  constexpr uint64_t kLargest = (1 << 24) - 1;  // As many steps as a float holds exactly.
  return static_cast<float>(NextBits() & kLargest) / kLargest;
}

Vec3 Random::InSphere() {
  const Vec3 direction = OnSphere();
  // Volume grows with the cube of the radius, so the cube root keeps points from crowding the
  // centre.
  return direction * std::cbrt(Value());
}

Vec3 Random::OnSphere() {
  // Bands of equal height have equal area on a sphere, so an even height spreads points evenly.
  const float height = Range(-1.0f, 1.0f);
  const float angle = Range(0.0f, 2 * kPi);
  const float radius = std::sqrt(1 - height * height);
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec2 Random::InCircle() {
  const float angle = Range(0.0f, 2 * kPi);
  // Area grows with the square of the radius, hence the square root.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Quat Random::Rotation() {
  const Quat aim = LookRotation(OnSphere());
  // The roll about forward is applied first, then the aim.
  return aim * AngleAxis(Range(0.0f, 360.0f), kForward);
}

std::string Random::Guid() {
  // Separate statements fix the order of the two draws, which function arguments would leave open.
  const uint64_t high = NextBits();
  const uint64_t low = NextBits();
  constexpr uint64_t kVersion = 0x4000;
  constexpr uint64_t kVariant = 0x8000;
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, kVersion | (high & 0xFFF),
                     kVariant | low >> 50, low & 0xFFFF'FFFF'FFFF);
}

void SeedRandom(uint64_t seed) { SharedStream() = Random(seed); }
int RandomRange(int low, int high) { return SharedStream().Range(low, high); }
float RandomRange(float low, float high) { return SharedStream().Range(low, high); }
float RandomValue() { return SharedStream().Value(); }
Vec3 RandomInSphere() { return SharedStream().InSphere(); }
Vec3 RandomOnSphere() { return SharedStream().OnSphere(); }
Vec2 RandomInCircle() { return SharedStream().InCircle(); }
Quat RandomRotation() { return SharedStream().Rotation(); }
std::string NewGuid() { return SharedStream().Guid(); }

}  // namespace engine
