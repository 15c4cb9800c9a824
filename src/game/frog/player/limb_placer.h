#pragma once

#include "engine/animation/biped_ik.h"
#include "engine/animation/human_bone.h"
#include "game/prelude.h"

namespace game {

/// Poses one IK effector of the frog a placement holds, or gives the point the camera's IK aims at.
class zvFrogLimbPlacer : public Component {
  ZV_TYPE(zvFrogLimbPlacer, Component);

 public:
  EffectorKind effectorType = EffectorKind::Body;
  HumanBone boneId = HumanBone::Hips;
  bool inUse = true;  ///< When clear, the placer is skipped.
  bool isCameraTarget = false;
  Ref<RigidBody> body;  ///< The body followed, keeping the pose relative to it.
  Vec3 localPos{0};     ///< From the body, in its rotated frame, without its scale.
  Quat localRot{0, 0, 0, 0};
  bool forceUpdateLocalPos = false;  ///< The relative pose is taken again at every position query.

  /// Follows the body from here on, keeping the pose the placer has relative to it now.
  void SetBody(const Ref<RigidBody>& newBody);
  Vec3 GetPosition();
  Quat GetRotation() const;

 private:
  // A kinematic body is moved through its object, so its transform is the current pose.
  Vec3 BodyPosition() const;
  Quat BodyRotation() const;
};

/// Marks where a frog's head is.
class zvFrogHeadLocation : public Component {
  ZV_TYPE(zvFrogHeadLocation, Component);
};

}  // namespace game
