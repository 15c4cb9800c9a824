#pragma once

#include "engine/physics/rigid_body.h"
#include "game/prelude.h"

namespace game {

/// A rig of four markers that rides a little ahead of the frog's body, from which carried items take their poses.
class zvExoSkeleton : public Component {
  ZV_TYPE(zvExoSkeleton, Component);

 public:
  static constexpr float kLeadSeconds = 0.03f;  ///< How far ahead it rides, as the body's travel in this time,
  static constexpr float kMostLead = 0.1f;      ///< but never more than this many metres.

  Ref<SceneObject> aimPosition;
  Ref<SceneObject> holdPosition;
  Ref<SceneObject> backPosition;
  Ref<SceneObject> forwardPosition;
  Ref<RigidBody> parentRb;  ///< The frog's main body.

  /// Gives the other rig this one's layout of markers.
  void Clone(zvExoSkeleton& target) const;

 protected:
  void PhysicsStep() override;
};

/// Which of a frog's hands a grab point is for.
ZV_ENUM(zvHand, LEFT, RIGHT, BOTH);

/// A grab point on an object, at which a frog's hands aim in place of the surface they touch.
class zvFocusIKLocation : public Component {
  ZV_TYPE(zvFocusIKLocation, Component);

 public:
  zvHand attraction = zvHand::LEFT;
};

}  // namespace game
