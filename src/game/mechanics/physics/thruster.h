#pragma once

#include "game/prelude.h"

namespace game {

/// Pushes a body along a transform's forward axis in every physics step, at that transform.
class zvThruster : public Component {
  ZV_TYPE(zvThruster, Component);

 public:
  Ref<RigidBody> targetBody;
  Ref<SceneObject> thrusterTransform;
  float power = 0;  ///< Metres per second squared: the force is scaled by the body's mass.

 protected:
  void PhysicsStep() override;
};

}  // namespace game
