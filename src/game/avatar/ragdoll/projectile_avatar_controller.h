#pragma once

#include "game/avatar/controllers/seated_avatar_controller.h"
#include "game/core/tween.h"
#include "game/prelude.h"

namespace game {

/// The avatar's whole body flying as one rigid body, posed on its animated rig, until it lands limp or on its feet.
///
/// Whoever switches to one places the body on the new controller's object and gives it its velocity.
class zvProjectileAvatarController : public zvSeatedAvatarController {
  ZV_TYPE(zvProjectileAvatarController, zvSeatedAvatarController);

 public:
  bool releaseAfterTime = true;
  bool releaseOnMovement = true;
  bool releaseOnImpact = true;
  float maximumExitTime = 2;     ///< Seconds.
  float minimumExitTime = 0.2f;  ///< Before which the move, bot and impact rules wait.
  bool deactivateCollisionOnStart = false;
  float physicsDelta = Clock::kStep;

  Ref<RigidBody> body();

  bool allowHeldProps() override { return true; }
  void Init() override;
  /// Hands the body's velocity to the ragdoll, or stands.
  void Release() override;
  void SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) override;
  void ProcessBot(const Ref<zvBot>& bot) override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessPhysics(const Ref<zvAvatar>& avatar) override;
  void ProcessLateUpdate(const Ref<zvAvatar>& avatar) override;
  void OnCollisionEvent(const zvAvatarCollisionData& collision) override;

 protected:
  float placedSeconds() { return placementTime->Seconds(); }
  /// Puts the body where the last controller was, with its velocity for the ragdoll.
  void TakeOverFrom(const Ref<zvAvatarController>& from);

 private:
  Ref<RigidBody> _body;
};

/// The limp frog curled into a ball, for as long as Tense is held.
class zvBallProjectileAvatarController : public zvProjectileAvatarController {
  ZV_TYPE(zvBallProjectileAvatarController, zvProjectileAvatarController);

 public:
  void ProcessInput(const Ref<zvPlayer>& player) override;
};

/// A frog shot out of a cannon, its shot pose fading over the first second.
class zvCannonProjectileAvatarController : public zvProjectileAvatarController {
  ZV_TYPE(zvCannonProjectileAvatarController, zvProjectileAvatarController);

 public:
  void SolveIK() override;
  void Release() override;
};

/// A dance step, which only a fast creature, vehicle or body ends early.
class zvDanceProjectileAvatarController : public zvProjectileAvatarController {
  ZV_TYPE(zvDanceProjectileAvatarController, zvProjectileAvatarController);

 public:
  bool autoUpdateFullbodyIK() override { return true; }
  bool CanChangeFrom(const Ref<zvAvatarController>& from) override;
  void ProcessLateUpdate(const Ref<zvAvatar>& avatar) override;
  void OnCollisionEvent(const zvAvatarCollisionData& collision) override;
};

/// A body pushed along the way it looked, easing from a start pose into the seat's.
class zvDisplayProjectileAvatarController : public zvProjectileAvatarController {
  ZV_TYPE(zvDisplayProjectileAvatarController, zvProjectileAvatarController);

 public:
  List<zvIKTarget> startTargets;
  zvTweenMode tweenMode = zvTweenMode::OutElastic;
  float animationDuration = 0.7f;  ///< Seconds from the start pose to the seat's.
  bool disableAnimation = false;
  bool powerBasedOnSpeed = false;
  float power = 10;
  Vec3 dir{0};
  float impactPower = 0;  ///< The push still to come.

  bool autoUpdateFullbodyIK() override { return true; }
  bool CanChangeFrom(const Ref<zvAvatarController>& from) override;
  void ProcessBot(const Ref<zvBot>& bot) override;
  void ProcessPhysics(const Ref<zvAvatar>& avatar) override;
  void ProcessLateUpdate(const Ref<zvAvatar>& avatar) override;
  void ProcessIK() override;
  void OnCollisionEvent(const zvAvatarCollisionData& collision) override;

 protected:
  /// Eases the effectors from `startTargets` to the seat's.
  void PoseFromStart();
};

/// A shove or a swing of a melee weapon.
class zvShoveProjectileAvatarController : public zvDisplayProjectileAvatarController {
  ZV_TYPE(zvShoveProjectileAvatarController, zvDisplayProjectileAvatarController);

 public:
  bool autoUpdateFullbodyIK() override { return false; }
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessBot(const Ref<zvBot>& bot) override { zvProjectileAvatarController::ProcessBot(bot); }
  void ProcessLateUpdate(const Ref<zvAvatar>& avatar) override;
  void UpdatePropFramework() override;
  void ProcessPostIKUpdate(const Ref<zvAvatar>& avatar) override;
  void ProcessIK() override;
  void OnCollisionEvent(const zvAvatarCollisionData& collision) override {
    zvProjectileAvatarController::OnCollisionEvent(collision);
  }

  /// The melee prop's own swing.
  void OverrideAnimationController(const Ref<AnimationMachine>& machine);
};

/// A body sent to a spawn point, which the stick lets go.
class zvWarpProjectileAvatarController : public zvProjectileAvatarController {
  ZV_TYPE(zvWarpProjectileAvatarController, zvProjectileAvatarController);

 public:
  zvPlayerControlStyle controlStyle() override { return zvPlayerControlStyle::NOTHING; }
  bool isValidPrey() override { return false; }
  void ProcessInput(const Ref<zvPlayer>& player) override;
};

}  // namespace game
