#pragma once

#include "engine/math/color.h"
#include "engine/object/component.h"

namespace engine {

/// How the lit picture and the sky are coloured. Unlit things keep their colours.
struct Grading {
  ZV_STRUCT(Grading);

  float exposure = 0;  ///< Each step doubles the light.
  float contrast = 1;
  float saturation = 1;
  Color filter;
};

/// A grading that volumes can share, from `color_profiles/`.
class ColorProfile : public Asset {
  ZV_TYPE(ColorProfile, Asset);

 public:
  Grading grading;
};

/// Grades the picture of the cameras inside a box about its object, or of all.
class ColorVolume : public Component {
  ZV_TYPE(ColorVolume, Component);

 public:
  /// All volumes blended, from the lowest priority up.
  static Grading GradingAt(const Vec3& position);

  Ref<ColorProfile> profile;
  bool isGlobal = true;
  Vec3 size{1, 1, 1};
  float blendDistance = 0;  ///< It fades out over this far beyond the box.
  float weight = 1;
  float priority = 0;

 protected:
  void Enabled() override;
  void Disabled() override;

 private:
  float WeightAt(const Vec3& position) const;
};

}  // namespace engine
