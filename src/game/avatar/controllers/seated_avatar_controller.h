#pragma once

#include "game/avatar/controllers/animated_avatar_controller.h"
#include "game/body/pose/ik_target.h"
#include "game/prelude.h"

namespace game {

/// What is asked of a seat. Seats with more controls derive their own from it.
struct zvSeatedInput {
  virtual ~zvSeatedInput() = default;
  virtual void Reset() { exit = false; }

  bool exit = false;  ///< Served late in the frame.
};

/// A place that an avatar is locked into, with its hands and feet pinned, until it is let go or thrown out.
class zvSeatedAvatarController : public zvAnimatedAvatarController {
  ZV_TYPE(zvSeatedAvatarController, zvAnimatedAvatarController);

 public:
  Ref<SceneObject> exitVehiclePosition;
  bool releaseToRagdoll = false;      ///< For vehicles: skips the exit controller.
  float minimumEntranceInterval = 4;  ///< Seconds after a release before it is offered again.
  float minimumExitInterval = 4;      ///< For vehicles: seconds before the avatar may leave.
  bool automaticExit = false;
  bool useSeatedLookAtSettngs = true;
  zvLookAtFocusSettings seatedLookAtSettings;
  bool releaseOnInput = true;
  bool enableTransition = true;  ///< Blends into the seated pose.
  Ref<SceneObject> seatedAnimatorPosition;
  bool attemptToStand = false;  ///< `Release` goes on from the ragdoll to walking.
  List<zvIKTarget> targets;
  List<zvIKBendGoalTarget> bendGoalTargets;

  bool released = false;  ///< It has let go of its latest avatar.
  bool occupied = false;
  zvLazyStopWatch placementTime;
  zvLazyStopWatch leaveTime;

  /// A seat with an input record of its own overrides this.
  virtual zvSeatedInput& input() { return _input; }

  // The ways out. Only the first of a stay does anything.

  void Release() override;
  void ExitToRagdoll();
  /// Onto its feet, or limp where it cannot stand.
  virtual void ReleaseToNav();
  void ForceLimp() override { ExitToRagdoll(); }
  void ApplyImpact(const zvBodyImpact& impact) override;
  void ApplyExplosiveImpact(const zvBodyExplosiveImpact& impact) override;
  /// Told the squared relative speed of a hard collision.
  virtual void Crash(float /*sqrMag*/) {}

  zvPlayerControlStyle controlStyle() override { return zvPlayerControlStyle::SIT; }
  bool allowDefaultPropControls() override { return false; }
  bool allowHeldProps() override { return false; }
  bool forcePropChild() override { return true; }
  bool isSeated() override { return true; }
  bool headOnly() override { return true; }
  bool available() override;
  Vec3 GetCorePosition() override;
  const zvLookAtFocusSettings& lookAtFocusSettings() override;

  bool CanChangeFrom(const Ref<zvAvatarController>& /*from*/) override { return !occupied; }
  void Init() override;
  void SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) override;
  void ActivateControls(const Ref<zvAvatar>& avatar) override;
  void DeactivateControls(const Ref<zvAvatar>& avatar) override;
  void Unsubscribe() override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessLateUpdate(const Ref<zvAvatar>& avatar) override;
  void UpdateIKTargets() override;
  void ProcessIK() override;

 protected:
  /// Ends the stay, leaving the ragdoll in the seated pose. Answers false when it had ended already.
  bool LetGo();
  /// Ends the stay through "vehicle_exit_controller", whose body starts at `exitVehiclePosition` with `velocity`.
  void LeaveAtExitPoint(const Vec3& velocity);
  /// A vehicle's way out: at the exit point with the velocity of `vehicle`, refused within `minimumExitInterval` of
  /// sitting down; straight to the ragdoll with `releaseToRagdoll` or without an exit point.
  void ReleaseFromVehicle(const Ref<RigidBody>& vehicle, float physicsDelta);
  /// Asks for that controller. A released seat has no way out, so a refusal leads to the ragdoll.
  void HandOverTo(std::string_view controllerId);

 private:
  zvSeatedInput _input;
};

/// A seat with a camera of its own.
class zvSeatedViewedAvatarController : public zvSeatedAvatarController {
  ZV_TYPE(zvSeatedViewedAvatarController, zvSeatedAvatarController);

 public:
  Ref<zvAvatarCameraController> viewCamera;
  bool cameraInUse = false;

  void ProcessInput(const Ref<zvPlayer>& player) override;
  void Unsubscribe() override;
};

}  // namespace game
