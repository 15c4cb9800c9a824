#pragma once

#include "engine/math/color.h"
#include "engine/object/component.h"
#include "engine/object/enum.h"
#include "engine/object/layers.h"

namespace engine {

ZV_ENUM(LightType, Directional, Point, Spot);

ZV_ENUM(LightShadows, None, Hard, Soft);

/// A source of light that shines along its object's z axis.
///
/// The brightest directional light is a view's sun, and only it casts shadows. Of the others, a view takes the few
/// that are nearest.
class Light : public Component {
  ZV_TYPE(Light, Component);

 public:
  LightType kind = LightType::Point;
  Color color;
  float intensity = 1;
  float range = 10;      ///< Where a point or spot light ends.
  float spotAngle = 45;  ///< The whole cone, in degrees.
  LightShadows shadows = LightShadows::Soft;
  float shadowStrength = 1;
  LayerMask cullingMask = LayerMask::All();  ///< It lights the views of cameras that draw any of these layers.

 protected:
  void Enabled() override;
  void Disabled() override;
};

}  // namespace engine
