#pragma once

#include "game/avatar/controllers/avatar_controller.h"
#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace game {

class zvPropItem;
class zvRagdoll;
class zvTargetingSystemAvatarControllable;

/// What is asked of a limp body. Directions are in the world.
struct zvRagdollInput {
  virtual ~zvRagdollInput() = default;
  virtual void Reset();

  Vec3 move{0};  ///< A direction times the stick's strength.
  Vec3 stickMove{0};
  Vec3 look{kForward};
  bool stand = false;  ///< Pressed in this step.
  bool fart = false;
  bool fartHeld = false;
  bool tense = false;
  bool tenseHeld = false;
  float steerability = 1;  ///< Added to 0.9 to scale the steering.
  bool portable = false;   ///< The body has a prop item of its own, and can be picked up.
  bool carried = false;
  bool strafe = false;
  bool hasDestination = false;
  Vec3 targetDestination{0};
  Vec3 aimPosition{0};
};

/// The avatar hanging limp in its ragdoll: it takes blows, is steered by a force that fades in after each, farts
/// upward, curls into a ball, and stands up on request or, for bots and idle avatars, once it has come to rest.
class zvRagdollAvatarController : public zvAvatarController {
  ZV_TYPE(zvRagdollAvatarController, zvAvatarController);

 public:
  Ref<zvTargetingSystemAvatarControllable> targetingSystem;
  bool hasTargetingSystem = false;
  Vec3 lastMovementDirection{kForward};
  zvStopWatch limpTime;  ///< Since the last blow or activation.
  zvStopWatch lastFartTime;
  bool fixedPlanarMovement = true;  ///< Steers by the stick's angle from the camera's heading.
  float movementStrength = 19;
  float minimumFartInterval = 0.5f;  ///< Seconds.
  bool inMotion = false;
  bool requireRigChange = true;  ///< The controller before had another main rig.
  Ref<zvPropItem> prop;

  virtual zvRagdollInput& input() { return _input; }
  zvStopWatch& holdJumpTime() { return *_holdJumpTime; }
  zvStopWatch& noMotionTime() { return *_noMotionTime; }
  /// The active rig's, asked each time; empty without a ragdoll controller.
  Ref<zvRagdoll> ragdoll();
  virtual float moveStrength() { return movementStrength; }

  zvPlayerControlStyle controlStyle() override { return zvPlayerControlStyle::RAGDOLL; }
  Ref<SceneObject> targetTransform() override;
  float relativeVelocity() override;
  float timeSinceMotion() override { return _noMotionTime->Seconds(); }
  bool isLimp() override { return true; }
  Vec3 GetCorePosition() override;
  bool easyBiDirectional() override { return false; }
  float easyPitch() override { return 75; }
  float easyCamStrength() override { return 0; }
  Vec3 GetLookDirection() override { return lastMovementDirection; }
  Ref<RigidBody> GetControlBody(std::string_view overrideStyle) override;
  void ApplyForce(const Vec3& force, ForceMode mode) override;
  void StartAddingForce(const Vec3& force, float time, bool useTime) override;
  void CollectControllables() override;
  void Reset() override;
  bool IsPortable() override;
  bool IsCarried() override;
  void Drop() override;
  void ActivateControls(const Ref<zvAvatar>& avatar) override;
  void ReActivateControls(const Ref<zvAvatar>& avatar) override;
  void DeactivateControls(const Ref<zvAvatar>& avatar) override;
  void Unsubscribe() override;
  void SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) override;
  /// Always: a body can always go limp.
  bool CanChangeFrom(const Ref<zvAvatarController>& from) override;
  void ProcessBot(const Ref<zvBot>& bot) override;
  void ProcessInput(const Ref<zvPlayer>& player) override;
  void ProcessEntity(const Ref<zvAvatarEntity>& entity) override;
  void ProcessPhysics(const Ref<zvAvatar>& avatar) override;
  void ProcessLateUpdate(const Ref<zvAvatar>& avatar) override;
  /// An upward push of the hips, now and then a loud one. It pushes the body off what it lies on: in the air it
  /// pushes nothing, and it never leaves the body rising faster than a 1.5 m lift, so that Jump pressed again and
  /// again, or a loud push, never throws the frog into the sky.
  void RequestFart() override;

  virtual void UpdateMovementInput();
  virtual void CheckNavigationComplete(const Ref<zvBot>& bot);
  /// Notes when the body comes to rest.
  virtual void CheckMotion();
  virtual void RequestStanding();
  virtual void RequestWaiting();
  /// `useMass` makes it a force; otherwise it is an acceleration.
  virtual void ApplyControlForce(const Vec3& force, bool useMass);
  virtual void UpdatePropFramework();

  /// Whether ground, or anything but the avatar itself, lies within reach below the hips.
  bool LiesOnSomething();
  /// How much of a fart's upward impulse `push`, in newton seconds, the body takes: none in the air, and at most
  /// what leaves its middle rising fast enough for a 1.5 m lift.
  float FartLift(float push);

  void PrepRagdoll();
  void ProcessBodyImpacts();
  void RequestStand();
  void RequestBall();

 protected:
  /// The body's own prop item, if it has one: whether it can be picked up, and whether it is.
  void ReadProp();
  /// For a bot or an avatar that nobody drives: whether it has lain still long enough to get up.
  bool RestedLongEnough();

 private:
  zvLazyStopWatch _holdJumpTime;
  zvLazyStopWatch _noMotionTime;
  zvRagdollInput _input;
  Ref<zvRagdoll> _ragdoll;
};

/// A frog gone limp.
class zvFrogRagdollAvatarController : public zvRagdollAvatarController {
  ZV_TYPE(zvFrogRagdollAvatarController, zvRagdollAvatarController);
};

/// A pig gone limp, which is where its belly is.
class zvPigRagdollAvatarController : public zvRagdollAvatarController {
  ZV_TYPE(zvPigRagdollAvatarController, zvRagdollAvatarController);

 public:
  Vec3 GetCorePosition() override;
};

/// A snowman gone limp: a bot's never gets up again.
class zvSnowmanRagdollAvatarController : public zvRagdollAvatarController {
  ZV_TYPE(zvSnowmanRagdollAvatarController, zvRagdollAvatarController);

 public:
  void RequestStanding() override {}
};

}  // namespace game
