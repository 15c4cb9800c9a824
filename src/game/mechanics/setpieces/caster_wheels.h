#pragma once

#include "game/prelude.h"

namespace game {

/// One caster: the swivel that turns, and the wheel under it.
struct zvCasterWheel {
  ZV_STRUCT(zvCasterWheel);

  Ref<SceneObject> axisVisual;
  Ref<SceneObject> wheelVisual;  ///< Left as it is.
};

/// Turns the casters of a rolling body to face across its way of travel.
class zvCasterWheels : public Component {
  ZV_TYPE(zvCasterWheels, Component);

 public:
  static constexpr float kLeastSpeed = 1;  ///< Metres a second; slower, the casters stay as they are.

  Ref<RigidBody> body;
  List<zvCasterWheel> wheels;

 protected:
  void Frame() override;
};

}  // namespace game
