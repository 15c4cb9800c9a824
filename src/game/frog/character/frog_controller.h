#pragma once

#include <optional>

#include "engine/object/routine.h"
#include "engine/physics/queries.h"
#include "game/core/not_built.h"
#include "game/frog/character/character_controls.h"
#include "game/prelude.h"

namespace engine {
class CapsuleCollider;
class GroundFitter;
class PhysicsMaterial;
struct Collision;
}  // namespace engine

namespace game {

class zvCharacterAnimationFrog;
class zvCharacterBumper;
class zvCharacterInteraction;
class zvFrogData;
class zvFrogHandScanner;
class zvFrogPlacement;
class zvFrogSoundPlayer;
class zvHoldItemAnimationController;
struct ExitStyle;
namespace zvCharacterV2 {
class zvRagdollController;
}

/// Tuning of the walking body that may be authored on the frog's template.
struct AdvancedSettings {
  ZV_STRUCT(AdvancedSettings);

  float stationaryTurnSpeedMlp = 1;
  float movingTurnSpeed = 5;
  float headLookResponseSpeed = 2;
  float jumpRepeatDelayTime = 0.25f;  ///< Seconds.
  float groundStickyEffect = 5;
  float platformFriction = 7;             ///< Per second; how fast the frog takes up the speed of what it stands on.
  float maxVerticalVelocityOnGround = 3;  ///< Metres per second.
  float crouchCapsuleScaleMlp = 0.6f;
  float velocityToGroundTangentWeight = 1;  ///< 0 to 1.
};

/// The walking body of an older frog: an upright capsule that follows the animation and hands every jump and hard
/// knock to the ragdoll.
class zvFrogControllerBase : public Component {
  ZV_TYPE(zvFrogControllerBase, Component);

 public:
  static constexpr float kStandingCentreHeight = 0.625f;  ///< Metres above the body's origin.

  Ref<zvFrogData> frogData;
  bool isNPC = false;
  Ref<zvCharacterAnimationFrog> characterAnimation;
  Ref<zvCharacterV2::zvRagdollController> ragdollController;
  Ref<zvCharacterBumper> bumper;
  Ref<zvCharacterInteraction> characterInteraction;
  Ref<GroundFitter> grounder;
  Ref<zvFrogSoundPlayer> soundPlayer;
  Ref<zvFrogHandScanner> handScanner;
  float forwardAcceleration = 3;  ///< Per second.
  float airSpeed = 0.6f;
  float jumpPower = 12;
  float forward = 0;  ///< Smoothed forward amount, 0 to 2.
  AdvancedSettings advancedSettings;
  float turnAcceleration = 1;
  bool onGround = false;
  float scaleOffset = 0;  ///< Metres the capsule is shortened by in this step.
  bool aboveVoid = false;
  Vec3 normal = kZero;
  Vec3 platformVelocity = kZero;  ///< Metres per second.
  std::optional<RayHit> hit;      ///< The last ground cast.
  float jumpEndTime = 0;          ///< Seconds.
  float forwardMlp = 0;
  float groundDistance = 0;      ///< Metres.
  float lastAirTime = 0;         ///< Seconds.
  float startAirTime = 0;        ///< Seconds.
  float startCapsuleHeight = 1;  ///< Metres.
  float startCapuleRadius = 1;   ///< Metres.
  float accumulatedJumpForce = 0;
  bool isHoldingJump = false;
  int airJumps = 0;
  bool isOnWall = false;
  int doubleJumpMax = 0;
  float fallTime = 0;       ///< Seconds.
  bool IKOverride = false;  ///< The frog is locked into a placement.
  Ref<zvFrogPlacement> lockTarget;
  float maxGroundAngleOffset = 40;  ///< Degrees.
  float airborneThreshold = 0.4f;   ///< Metres, times `frogScale`.
  float slopeStartAngle = 50;       ///< Degrees.
  float slopeEndAngle = 85;         ///< Degrees.
  float spherecastRadius = 0.1f;    ///< Metres.
  LayerMask groundLayers = LayerMask::All();
  Ref<PhysicsMaterial> zeroFrictionMaterial;
  Ref<PhysicsMaterial> highFrictionMaterial;
  Ref<CapsuleCollider> capsule;
  float frogScale = 1;
  bool jumpStraightToRagdoll = false;
  float lastJumpStraightToRagDollTime = 0;  ///< Seconds.
  float immediateJumpForce = 1;
  float strafeSpeed = 1;  ///< Factor of the strafing speed; written by the controls.
  Ref<RigidBody> myBody;
  bool allowScaleCapsule = true;
  bool isScaling = false;
  bool playersLocal = true;  ///< A player frog is near; gates collision reactions.
  float goLimpTime = 0;      ///< Seconds.
  float standUpDelay = 0;    ///< Seconds after `goLimpTime` before the frog may stand.

  void Init();
  void SetAsPlayer();
  void SetAsNPC();

  Ref<RigidBody> GetBody() const { return myBody; }
  Ref<zvCharacterAnimationFrog> GetCharacterAnimation() const { return characterAnimation; }
  Ref<zvCharacterInteraction> GetCharacterInteraction() const { return characterInteraction; }
  Ref<zvCharacterBumper> GetBumper() const { return bumper; }
  Ref<zvCharacterBumper> GetCharacterBumper() const { return bumper; }
  Ref<zvFrogHandScanner> GetHandScanner() const { return handScanner; }
  Ref<zvFrogSoundPlayer> GetSoundPlayer() const { return soundPlayer; }
  /// Looked up above it on first use.
  Ref<zvFrogData> GetFrogData();
  bool HasPath() const { return false; }

  void KillFrog();
  void DropHat();
  void FaceForward(const Vec3& direction);
  void ForceSpin(float degrees);
  void ForceLocation(const Ref<SceneObject>& transform);
  void RigidbodyRotateAround(const Vec3& point, const Vec3& axis, float degrees);
  virtual Vec3 GetThrowVector();
  /// Degrees from the frog's forward, about its up.
  float GetAngleFromForward(const Vec3& direction) const;
  void SetScale(float scale);
  void InvincibleLayer() { MoveToLayer("BuildingNoCamera"); }
  void NoPhysicsLayer() { MoveToLayer("Ignore Raycast"); }
  void Avatar() { MoveToLayer("Avatar"); }
  void SetCollisionWithFrogStatus(const Ref<RigidBody>& body, bool status);
  bool IsPartOfFrog(const Ref<RigidBody>& body) const;

  void LockFrogToTarget(const Ref<zvFrogPlacement>& placement);
  void ForceFrogToTarget(const Ref<zvFrogPlacement>& placement);
  void ReleaseHold(const ExitStyle& style);
  /// `lockTarget` while locked.
  Ref<zvFrogPlacement> GetCurrentPlacement() const { return IKOverride ? lockTarget : nullptr; }
  bool CanForceExitHold();
  void MoveTo(const Ref<SceneObject>& transform);

  virtual void EnterRagdoll();
  void PreExitRagdoll();
  void ExitRagdoll();
  void SetStandDelay(float seconds);
  /// Asked by the ragdoll before it stands up; on true the capsule is put on the ground.
  bool CanStand();
  void ConvertEnergyToRagdoll(bool restrict = true);
  void TransferForceToRagdoll(float strength, float seconds, const Vec3& direction, bool forceit = false);
  virtual void HitByBullet(int killPower);
  void HitExplosion();
  void HitFan();
  void WarningPreparationShot();
  void ApplyImpact(const Ref<zvHoldItemAnimationController>& controller);
  /// The body's velocity, zero without a body.
  Vec3 GetPhysicalVelocity() const;
  void CheckPlayerProximity();
  void HighFriction();
  void ZeroFriction();

  /// Steers the body by a step of root motion.
  void Move(const Vec3& deltaPosition, const Quat& deltaRotation);
  /// Casts for the ground and updates `onGround`, the platform speed and the landing.
  void GroundCheck();
  virtual void StartJump();
  /// A tapering push on `body`, cut short when the jump is let go; nothing starts it.
  Routine JumpProcess(Ref<RigidBody> body, Vec3 force);
  void ProcessCollisionData(const Collision& collision);
  /// Height of the capsule's bottom in the world.
  float GetBottomY() const;
  Vec3 BaseLoc() const;

 protected:
  void PhysicsStep() override;
  void CollisionBegan(const Collision& collision) override;
  void JointBroke(float force) override;

  bool IsKilled() const;
  bool RagdollActive() const;
  /// Casts down from the capsule's bottom; sets `hit`, `aboveVoid`, `normal` and `groundDistance`.
  void CastForGround();
  void ScaleCapsule();
  void LandingCheck();
  float SlopeDamper(const Vec3& velocity, const Vec3& groundNormal) const;
  void MoveToLayer(std::string_view layer);
  /// The animation takes no jump style, so there is nothing to reset.
  void ResetJumpStyle() {}

  float _capsuleHeight = 1;  ///< Metres; the capsule as it was first taken.
  Vec3 _capsuleCentre = kZero;
};

/// What the animation is told of one physics step; made anew for every step.
struct zvAnimState {
  float forward = 0;  ///< 0 to 2.
  bool jump = false;  ///< A jump started in this step.
  bool attack = false;
  bool strafe = false;  ///< Only while on the ground.
  bool onGround = false;
  float yVelocity = 1;
  Vec3 move = kZero;   ///< The input's, in the world.
  Vec3 stick = kZero;  ///< The input's.
  bool ragdoll = false;
};

/// The older frog's body with its state of each step: it turns, walks, jumps and steers through the air for a
/// player, and makes up its own input to chase for an NPC.
class zvCharacterRagdollFrog : public zvFrogControllerBase {
  ZV_TYPE(zvCharacterRagdollFrog, zvFrogControllerBase);

 public:
  static constexpr float kNPCStandInterval = 4;  ///< Seconds between a limp NPC's tries to stand.
  static constexpr float kFallHeight = 3;        ///< Metres above the ground at which a fall is timed.
  static constexpr float kFallSeconds = 1.5f;    ///< Of such a fall, before the frog topples.
  static constexpr float kAirSteerLimit = 0.3f;  ///< Of `accumulatedJumpForce`, before the frog topples.

  zvRagdollFrogInput inputState;  ///< This step's, from the controls or made up by the NPC update.
  zvAnimState animState;
  float lastStand = 0;  ///< Seconds; when the frog last went limp, or a limp NPC last tried to stand.

  /// A player frog's step; called by its controls.
  void UpdateState(const zvRagdollFrogInput& input);
  /// An NPC frog's step; called by its controls.
  void UpdateNPC();
  const zvRagdollFrogInput& GetInputState() const { return inputState; }
  void FaceForward(const Vec3& direction) { zvFrogControllerBase::FaceForward(direction); }
  /// Faces the input's camera forward, or its reverse for a frog seen from the side.
  void FaceForward();
  Vec3 GetThrowVector() override { return GetThrowVector(false); }
  /// The follow camera's forward while strafing, turning to it first with `forceLook`; else the frog's own.
  Vec3 GetThrowVector(bool forceLook);
  void EnterRagdoll() override;
  void HitByBullet(int killPower) override { zvFrogControllerBase::HitByBullet(killPower); }
  void StartJump() override { zvFrogControllerBase::StartJump(); }
  virtual void HitByFire();
  virtual bool IsBurning();
  virtual void EndBurning();
  void EmptyHands();

 private:
  /// The smoothed turn and forward amounts, and what the animation copies of the input.
  void EaseTurnAndForward();
  void Turn();
  bool GroundJump();
  bool AirJump();
  /// The push that keeps a frog in the air falling and lets the input steer it; `k` falls from 1.3 to 0.3.
  void AirPush(float mass);
  float AirFactor() const;
  bool RootUnderWater() const;
  void TakeAnimatorTurn();
  void UpdateAnimation();
  /// The nearest meat or player frog that a zombie goes for; empty for none.
  Ref<SceneObject> FindChaseTarget();
};

}  // namespace game
