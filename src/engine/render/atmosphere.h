#pragma once

#include "engine/math/color.h"
#include "engine/object/component.h"
#include "engine/object/enum.h"

namespace engine {

ZV_ENUM(FogMode, Linear, Exponential, ExponentialSquared);

/// How things fade with distance.
struct Fog {
  ZV_STRUCT(Fog);

  bool enabled = true;
  FogMode mode = FogMode::Linear;
  Color color = ColorFromBytes(205, 230, 246);
  float start = 10;  ///< Linear fog only, as is `end`.
  float end = 1000;
  float density = 0.002f;  ///< The exponential kinds only.
};

/// What is seen where there is nothing, and the light that comes from it.
struct Sky {
  ZV_STRUCT(Sky);

  Color zenith = ColorFromBytes(52, 132, 232);
  Color horizon = ColorFromBytes(205, 230, 246);  ///< Best the same as the fog's colour.
  Color cloudColor = kWhite;
  float clouds = 0.45f;  ///< How much of it they cover, 0..1.
  float stars = 0;       ///< Their brightness, 0..1.
  Color lightFromAbove = ColorFromBytes(168, 186, 216);
  Color lightFromBelow = ColorFromBytes(164, 158, 142);
};

/// A scene's sky and fog. The one enabled last holds; without any it is a sunny day.
class Atmosphere : public Component {
  ZV_TYPE(Atmosphere, Component);

 public:
  // What holds now, for reading and writing. Never keep the reference.
  static Sky& CurrentSky();
  static Fog& CurrentFog();

  Sky sky;
  Fog fog;

 protected:
  void Enabled() override;
  void Disabled() override;
};

}  // namespace engine
