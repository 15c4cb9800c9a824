#pragma once

#include <vector>

#include "engine/render/atmosphere.h"
#include "engine/render/color_volume.h"
#include "engine/render/light.h"
#include "engine/render/view.h"

namespace engine {

/// The light, the air and the grading of one view.
struct Lighting {
  static constexpr int kMostLamps = 8;

  explicit Lighting(const View& view);

  /// The boxes that the lamps reach.
  std::vector<Bounds> LampBounds() const;

  Vec3 towardsSun;
  Vec3 sunLight;  ///< Linear.
  LightShadows shadows = LightShadows::None;
  float shadowStrength = 0;
  std::vector<const Light*> lamps;
  Sky sky;
  Fog fog;
  Grading grading;

 private:
  void ChooseSun(const View& view);
  void ChooseLamps(const View& view);
};

/// The linear amount of light.
Vec3 Radiance(const Light& light);

}  // namespace engine
