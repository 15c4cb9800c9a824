#pragma once

#include "game/prelude.h"

namespace game {

/// Finds where its object's forward direction meets the world.
class zvSeekAimLocation : public Component {
  ZV_TYPE(zvSeekAimLocation, Component);

 public:
  LayerMask shootLayers;
  bool useLateUpdate = false;  ///< Look again in every frame.
  float checkDistance = 300;

  /// With nothing in reach, the target lies `checkDistance` ahead and faces back.
  void SetTargetLocation(float probeRadius = 0.1f);
  Vec3 GetTargetPosition() const { return _targetLocation; }
  Vec3 GetTargetNormal() const { return _targetNormal; }
  Vec3 GetPerpendicular() const { return Cross(Owner()->Forward(), _targetNormal); }

 protected:
  void Started() override { SetTargetLocation(); }
  void LateFrame() override;

 private:
  Vec3 _targetLocation;
  Vec3 _targetNormal;
};

}  // namespace game
