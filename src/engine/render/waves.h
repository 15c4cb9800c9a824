#pragma once

#include "engine/math/vector.h"

namespace engine {

class Material;

/// The swell that a water material describes. The water shader lifts its vertices by the same sum of the same trains.
///
/// These are Gerstner waves without the sideways motion, so that each place has one height.
struct Waves {
  static constexpr int kTrains = 3;

  /// From the material's `_WaveHeight`, `_WaveLength`, `_WaveSpeed` and `_WaveHeading`, at a game time.
  Waves(const Material& material, float time);

  /// How far the surface is above its level at a place in the world.
  float HeightAt(const Vec3& position) const;

  /// Each has radians a unit along x and z, its phase at the origin, and its amplitude.
  Vec4 trains[kTrains];
};

}  // namespace engine
