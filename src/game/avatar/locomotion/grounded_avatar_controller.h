#pragma once

#include "engine/physics/collider.h"
#include "game/avatar/controllers/animated_avatar_controller.h"
#include "game/core/stop_watch.h"
#include "game/prelude.h"

namespace game {

class zvBodyHelper;

/// How a walking avatar meets the ground.
struct zvAdvancedWalkSettings {
  ZV_STRUCT(zvAdvancedWalkSettings);
  float movingTurnSpeed = 5;              ///< Turn-rate factor while walking.
  float groundStickyEffect = 5;           ///< Factor of the downward pull on open ground.
  float maxVerticalVelocityOnGround = 3;  ///< Metres a second upward at most while on the ground.
  float velocityToGroundTangentWeight = 1;
};

/// What one ground test found under the feet.
struct zvGrounding {
  float distance = 0;  ///< How far the sphere went from `airborneThreshold` above the feet.
  Vec3 point{0};
  Vec3 normal{0};
  bool isGrounded = false;
  Ref<Collider> collider;
  Ref<RigidBody> rigidbody;
  bool isSlope = false;
};

/// The base of the controllers whose avatar stands on its own capsule and body: it finds the ground, turns queued
/// displacements into the body's velocity, and knows every reason to fall limp.
///
/// Switches asked for from the physics step or collisions wait for the end of the frame's IK; only the first of a
/// frame is served. Blows switch at once.
class zvGroundedAvatarController : public zvAnimatedAvatarController {
  ZV_TYPE(zvGroundedAvatarController, zvAnimatedAvatarController);

 public:
  zvAdvancedWalkSettings advancedSettings;
  bool onGround = false;
  Vec3 normal{0};  ///< What rising velocity tilts toward.
  Vec3 platformVelocity{0};
  float stickyForce = 0;
  zvGrounding grounding;
  LayerMask groundLayers;
  float standGroundDistance = 1.2f;  ///< Metres of floor ray when an avatar switches in.
  float airSpeed = 2;
  float slopeStartAngle = 50;  ///< Degrees where forward damping begins,
  float slopeEndAngle = 85;    ///< and where it reaches zero.
  float forwardMlp = 1;        ///< Slope damping of the run speed.
  float maxGroundAngleOffset = 40;
  float airborneThreshold = 0.4f;  ///< Metres from the feet up to where the ground cast starts.
  int requestedLandStyle = 0;      ///< 0 normal, 1 after a long slow fall, 2 running forward.
  Ref<PhysicsMaterial> zeroFrictionMaterial;
  Ref<PhysicsMaterial> highFrictionMaterial;
  bool submerged = false;
  float vehicleThreshold = 50;  ///< Squared relative speed.
  List<zvControllerChangeRequest> controllerChangeRequests;
  bool applyAirGroundedVelocity = true;

  Ref<RigidBody> body();
  Ref<zvBodyHelper> bodyHelper();
  virtual Ref<CapsuleCollider> capsuleCollider();
  zvStopWatch& standTime() { return *_standTime; }
  zvStopWatch& submergeTime() { return *_submergeTime; }
  zvStopWatch& airTime() { return *_airTime; }
  zvStopWatch& groundedTime() { return *_groundedTime; }

  // Requests, served after the IK of this frame.

  void RequestRagdoll(std::string_view message) { RequestControllerFunction(kRagdollController, message); }
  void RequestNavigation(std::string_view message) { RequestControllerFunction(kNavigationController, message); }
  void RequestFight(std::string_view message) { RequestControllerFunction("shove_projectile_animated", message); }
  void RequestStanding(std::string_view message) { RequestControllerFunction(kStandingController, message); }
  void RequestWalking(std::string_view message) { RequestControllerFunction(kWalkingController, message); }
  void RequestControllerFunction(std::string_view controllerId, std::string_view message);

  // Switches at once.

  virtual void ChangeController(const zvControllerChangeRequest& request);
  virtual void ChangeController(std::string_view controllerId);
  /// Without `immediate`, only a request.
  virtual void EnterRagdoll(bool immediate, std::string_view message);
  virtual void EnterAttackMode();
  void ForceLimp() override { EnterRagdoll(true, "ForceLimp"); }
  void ApplyForceAtPosition(const Vec3& position, const Vec3& force, ForceMode mode) override;
  void ApplyImpact(const zvBodyImpact& impact) override;
  void ApplyExplosiveImpact(const zvBodyExplosiveImpact& impact) override;

  /// The turn from the level forward to `direction`; it changes nothing.
  Quat FaceDirection(const Vec3& direction);
  virtual void SyncRagdoll();
  virtual Ref<SceneObject> GetFeetLocation() { return Owner(); }
  virtual float GetSphereCastRadius() { return 0.4f; }
  void OnCollisionEvent(const zvAvatarCollisionData& collision) override;

  void Init() override;
  void Reset() override;
  void ActivateControls(const Ref<zvAvatar>& avatar) override;
  void DeactivateControls(const Ref<zvAvatar>& avatar) override;
  void SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) override;
  /// Only with floor under the old controller's core, which the avatar is then put on.
  bool CanChangeFrom(const Ref<zvAvatarController>& from) override;
  void ProcessUpdate(const Ref<zvAvatar>& avatar) override;
  void ProcessLateUpdate(const Ref<zvAvatar>& avatar) override;
  void ProcessPostIKUpdate(const Ref<zvAvatar>& avatar) override;
  /// The movement step, from the physics step or from the animator's root motion.
  void ApplyMovement(float deltaTime) override;

  // The steps of a movement step, which derived classes refine.

  virtual void CheckSubmerged();
  virtual void CheckControllerChangeRequests();
  virtual void ApplyForces(float deltaTime);
  /// Keeps the velocity that the ragdoll takes over, divided by the step.
  virtual void ApplyRagdollTargetVelocity(float deltaTime);
  virtual void ApplyDeltaRotations(Quat& /*rotation*/) {}
  virtual void ApplyDeltaPositions(Vec3& displacement, float deltaTime);
  virtual void ApplyGroundedDeltaPosition(Vec3& displacement, float deltaTime);
  /// 1 on level ground or downhill, falling to 0 up a slope from `slopeStartAngle` to `slopeEndAngle`.
  virtual float GetSlopeDamper(const Vec3& velocity, const Vec3& groundNormal);
  virtual void HandleJumping(float deltaTime);
  virtual void HandleAirMovement(float deltaTime);
  virtual void HandleFriction() {}
  virtual void HandleSlope(float /*deltaTime*/) { RequestRagdoll("slope"); }
  virtual void SetGrounded() { onGround = true; }
  virtual void CheckLanding();
  virtual void GroundCheck(float deltaTime);
  virtual zvGrounding CalculateGroundingData();
  void BeginAir() { _airTime->Restart(); }

  // Knock-over rules.

  virtual void ProcessCreatureCollision(const zvAvatarCollisionData& collision);
  virtual void ProcessVehicleCollision(const zvAvatarCollisionData& collision);
  virtual void ProcessBodyCollision(const zvAvatarCollisionData& collision);
  virtual void ProcessSurfaceCollision(const zvAvatarCollisionData& /*collision*/) {}

 protected:
  /// Ends a running rig transition, solves the IK and puts the limbs on the bones, ready for the ragdoll.
  void PrepareSwitch();
  /// Degrees from the avatar's forward to a direction, positive to the right. The body's own turn counts, which the
  /// drawn pose shows only after the next physics step.
  float HeadingTo(const Vec3& direction);
  /// Hands the held props' grips to the IK, and tells the surface detectors what to ignore.
  void UpdatePropIKTargets();
  /// The walk's velocity, less what would drive the capsule into a loose body harder than the feet can push.
  Vec3 PushOnlyAsTheFeetAllow(const Vec3& velocity, float deltaTime);

  Ref<RigidBody> _body;
  Ref<zvBodyHelper> _bodyHelper;
  Ref<CapsuleCollider> _capsuleCollider;
  Vec3 _walkVelocity{0};  ///< What the walk gave the body in the last step, before anything pressed back.
  zvLazyStopWatch _standTime;
  zvLazyStopWatch _submergeTime;
  zvLazyStopWatch _airTime;
  zvLazyStopWatch _groundedTime;
  /// The last kinematic floor that the ground cast found, and the point found on it in its object's space: the cast
  /// starts higher by what that floor rises in the step.
  Ref<RigidBody> _floor;
  Vec3 _floorPoint{0};
  float _floorDrop = 0;  ///< Metres that floor goes down in the step.
};

}  // namespace game
