/*
 * Reduces a water material's settings to three sine trains at one time, and sums them for the
 * height at a point.
 */
#include "engine/render/waves.h"

#include "engine/render/material.h"

namespace engine {

Waves::Waves(const Material& material, float time) {
  // Lengths and headings that share no rhythm, so that the pattern does not show.
  constexpr struct {
    float length, heading, height;
  } kShares[kTrains] = {{1, 0, 0.5f}, {0.61f, 47, 0.3f}, {0.43f, -68, 0.2f}};
  constexpr float kGravity = 9.81f;
  constexpr float kUsualLength = 24;

  const float length = std::max(material.GetFloat("_WaveLength", kUsualLength), kTinyLength);
  for (int index = 0; index < kTrains; ++index) {
    const float number = 2 * kPi / (length * kShares[index].length);
    const float heading = Radians(material.GetFloat("_WaveHeading") + kShares[index].heading);
    // Deep-water waves: at length 24 the number is about 0.262, so the frequency is about 1.6
    // radians a second.
    const float frequency = std::sqrt(kGravity * number) * material.GetFloat("_WaveSpeed", 1);
    // Whole turns do not change a sine, so the phase is wrapped to stay small.
    trains[index] = {number * std::sin(heading), number * std::cos(heading), Repeat(-frequency * time, 2 * kPi),
                     material.GetFloat("_WaveHeight") * kShares[index].height};
  }
}

float Waves::HeightAt(const Vec3& position) const {
  float height = 0;
  // The 1 in third place adds the train's phase.
  for (const Vec4& train : trains) height += train.w * std::sin(Dot(Vec3(train), Vec3(position.x, position.z, 1)));
  return height;
}

}  // namespace engine
