#pragma once

#include "game/prelude.h"

namespace game {

/// Steers a placed prop's own body toward where the avatar's framework wants it.
// TODO(props): only what the prop item calls; the steering itself is still to come.
class zvPropPlacementPhysics : public Component {
  ZV_TYPE(zvPropPlacementPhysics, Component);

 public:
  Ref<SceneObject> localDisplacement;
  bool useAim = false;
  Vec3 aimPosition{0};

  void PrepareProp() {}
  void ResetPotential() {}
  void UpdatePlacement(const Ref<SceneObject>& /*target*/) {}
  void FocusPlacement(const Ref<RigidBody>& /*body*/, const Vec3& /*core*/, const Vec3& /*aim*/, const Vec3& /*up*/) {}
};

}  // namespace game
