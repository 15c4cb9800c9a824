#pragma once

#include "game/mechanics/physics/flow_zone.h"
#include "game/prelude.h"

namespace game {

/// The wash of spinning blades: a flow zone that pushes every body in it, spins the light ones, and tells each that a
/// fan hit it ("HitFan"), which decides for itself what that does. Each collider of a body is pushed.
class zvBladeFlowZone : public zvFlowZone {
  ZV_TYPE(zvBladeFlowZone, zvFlowZone);

 protected:
  void TriggerStayed(const Ref<Collider>& other) override;
};

/// Turns a blade's picture at a fixed rate: the same step every frame, whatever the frame time.
class zvSpinBlade : public Component {
  ZV_TYPE(zvSpinBlade, Component);

 public:
  Ref<SceneObject> visual;
  float rpm = 28000;  ///< Turns a minute, at 60 frames a second.
  float directionFactor = 1;

  /// Degrees that it turns each frame.
  float StepDegrees() const { return rpm / 60 * 360 * (1.0f / 60) * directionFactor; }

 protected:
  void Frame() override;
};

}  // namespace game
