#pragma once

#include "game/core/stop_watch.h"
#include "game/mechanics/physics/aim_stabilization.h"
#include "game/prelude.h"

namespace game {

class zvBodyHelper;

/// Steers a placed prop's own body toward where the avatar's framework wants it, and pulls a hand toward an aim.
class zvPropPlacementPhysics : public Component {
  ZV_TYPE(zvPropPlacementPhysics, Component);

 public:
  static constexpr float kHandSmoothing = 20;  ///< The rate at which a hand is brought toward an aim.

  bool useLocalDisplacement = false;  ///< Puts the framework fixing point, not the body's origin, on the target.
  bool immediateRotation = false;
  bool immediatePositioning = false;
  float rotationLimit = 180;  ///< Degrees of error above which the rotation is set at once.
  float positionLimit = 2;    ///< Metres of one step, above which the position is set at once.
  Ref<SceneObject> aimOrientationTransform;
  bool useAim = false;
  Vec3 aimPosition{0};
  Ref<SceneObject> localPropFrameworkFixing;
  float lerpSpeed = 45;  ///< Of the smoothed goal, a second.
  std::optional<zvAimStabilization> stabilization;
  Ref<RigidBody> body;
  Vec3 heldTargetPosition{0};
  bool hasBodyHelper = true;
  bool useBodyPosition = false;
  ForceMode pullFMode = ForceMode::VelocityChange;
  float pullPower = 1;
  float rVelocityFactor = 0.1f;
  Ref<SceneObject> pullLocation;
  float barrelLength = 1;
  float armLength = 1;
  float potential = 0;  ///< The pick-up ramp, from 0 to 1.

  void PrepareProp();
  void ResetPotential();
  void SetLocalDisplacement(const Ref<SceneObject>& transform);
  void UpdatePlacement(const Ref<SceneObject>& target, bool immediate = false);
  void UpdatePlacement(const Ref<RigidBody>& steered, const Ref<SceneObject>& target, bool immediate, bool aimOnly);
  void FocusPlacement(const Ref<RigidBody>& steered, const Vec3& corePosition, const Vec3& aimAt, const Vec3& aimUp,
                      bool immediate = false);
  void MoveToPosition(const Vec3& position, const Vec3& forward, const Vec3& up) {
    MoveToPosition(body, position, forward, up);
  }
  void MoveToPosition(const Ref<RigidBody>& steered, const Vec3& position, const Vec3& forward, const Vec3& up);
  void MoveToPosition(const Ref<RigidBody>& steered, const Vec3& position, const Vec3& forward, const Vec3& up,
                      const Vec3& bodyForward, const Vec3& bodyUp, float pull);
  Vec3 GetLocalFwd() const;
  Vec3 GetLocalUp() const;
  Vec3 GetPullPosition() const;
  void CreateBodyHelper();
  Ref<zvBodyHelper> bodyHelper();
  zvStopWatch& pickupTime();

 protected:
  void Started() override;

 private:
  Ref<zvBodyHelper> _bodyHelper;
  std::optional<zvStopWatch> _pickupTime;
};

}  // namespace game
