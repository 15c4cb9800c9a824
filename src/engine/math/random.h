#pragma once

#include <cstdint>
#include <string>

#include "engine/math/rotation.h"

namespace engine {

/// A stream of chance that is the same for one seed with every compiler and standard library.
class Random {
 public:
  explicit Random(uint64_t seed = 0) : _state(seed) {}

  uint64_t NextBits();
  /// From `low` up to but not including `high`; `low` when they are equal.
  int Range(int low, int high);
  /// Includes both ends.
  float Range(float low, float high);
  /// 0 to 1, both included.
  float Value();

  /// The sphere and the circle have radius 1.
  Vec3 InSphere();
  Vec3 OnSphere();
  Vec2 InCircle();
  Quat Rotation();
  /// Lower-case text in groups of 8-4-4-4-12.
  std::string Guid();

 private:
  uint64_t _state;
};

// The engine's shared stream, for the main thread. Each call is that of the same name in Random.
void SeedRandom(uint64_t seed);
int RandomRange(int low, int high);
float RandomRange(float low, float high);
float RandomValue();
Vec3 RandomInSphere();
Vec3 RandomOnSphere();
Vec2 RandomInCircle();
Quat RandomRotation();
std::string NewGuid();

}  // namespace engine
