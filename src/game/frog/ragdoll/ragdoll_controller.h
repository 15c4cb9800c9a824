#pragma once

#include <optional>

#include "engine/animation/biped_ik.h"
#include "engine/physics/queries.h"
#include "game/frog/character/character_controls.h"
#include "game/frog/ragdoll/ragdoll_limb_unit.h"
#include "game/prelude.h"

namespace engine {
class AimIK;
class GroundFitter;
class LookAtIK;
class PhysicsMaterial;
class FixedJoint;
}  // namespace engine

namespace game {

class zvCharacterAnimationFrog;
class zvCharacterBumper;
class zvCharacterRagdollFrog;
class zvFartSpawner;
class zvFrogData;
class zvFrogHandScanner;
class zvFrogLimbPlacer;
class zvFrogPlacement;
class zvFrogSoundPlayer;
struct ExitStyle;

namespace zvCharacterV2 {

/// Declared in this order; other parts compare the numbers.
ZV_ENUM(RAGDOLL_STATE, RAGDOLL = 1, ANIMATING = 0, TRANSITION = 2, PLACEMENT = 3);

/// The bend goals of the full-body solver's four limbs; any other number is the right knee.
ZV_ENUM(zvIKBendGoal, LEFTELBOW = 0, RIGHTELBOW = 1, LEFTKNEE = 2, RIGHTKNEE = 3);

/// An older frog's ragdoll: limb units that follow the animated skeleton while the frog animates, hang free while it
/// is limp, and are bent onto a placement's limb placers while it sits.
///
/// The animated skeleton lies under `animationParent`; the limbs are a second skeleton of their own. The one skin that
/// is drawn is the ragdoll's, which follows the limbs in every state.
class zvRagdollController : public Component {
  ZV_TYPE(zvRagdollController, Component);

 public:
  static constexpr float kStartSteerAbility = 5;
  static constexpr float kMinFartInterval = 0.5f;  ///< Seconds.

  bool allowRagdoll = true;                ///< When false, `EnterRagdoll` does nothing.
  bool useIK = true;                       ///< When false, the IK pass does nothing.
  List<Ref<zvRagdollLimbUnit>> limbUnits;  ///< Filled once at set-up, in child order.
  RAGDOLL_STATE ragdollState = RAGDOLL_STATE::ANIMATING;
  LayerMask touchLayers;  ///< What the arm ray hits.
  Ref<zvFrogData> frogData;
  Ref<PhysicsMaterial> limbPhysicsMaterial;  ///< When set, every collider under the controller gets it at start.
  Ref<zvCharacterRagdollFrog> character;
  Ref<zvFrogHandScanner> handScanner;
  Ref<SceneObject> lookAtTarget;
  Ref<SceneObject> animationParent;  ///< Holds the animator, the IK solvers and the frog's animation.
  Ref<BipedIK> ik;
  Ref<GroundFitter> grounder;
  Ref<LookAtIK> lookAtIK;
  Ref<AimIK> aimIK;
  Ref<zvCharacterAnimationFrog> characterAnimation;
  float standTime = 0;  ///< Seconds; when the current blend towards the animation began.
  Ref<zvRagdollLimbUnit> rootLimb;
  Ref<zvRagdollLimbUnit> headLimb;
  List<Ref<zvRagdollLimbUnit>> legLimbs;
  List<Ref<zvRagdollLimbUnit>> leftArmLimbs;
  List<Ref<zvRagdollLimbUnit>> rightArmLimbs;
  bool armsInUse = false;                    ///< Suppresses the look-at pass.
  Ref<SceneObject> lastLHandTargetPosition;  ///< Moved by the hand sensors.
  Ref<SceneObject> lastRHandTargetPosition;
  float rHandTouchWeight = 0;
  float lHandTouchWeight = 0;
  float standWeight = 0;  ///< 0 to 1: from the marked limb pose to the animated bones.
  zvRagdollFrogInput inputState;
  float ragdollStartTime = 0;  ///< Seconds; when the frog last went limp.
  float lastFartTime = 0;      ///< Seconds.
  float minFartInterval = kMinFartInterval;
  float lastWallContact = 0;  ///< Seconds.
  Vec3 wallNormal = kZero;    ///< Of the wall last touched.
  bool jumpContact = false;   ///< A hand touches a wall on the jump layers.
  bool hasFrogMap = false;    ///< The frog is mapped onto a placement.
  Ref<zvFrogPlacement> frogFrame;
  bool ignoreGameIK = false;
  bool isCarried = false;  ///< Another frog carries it; it is not solved.
  float steerAbility = kStartSteerAbility;
  float frogScale = 1;
  bool manualSolve = false;  ///< A parent controller solves it.
  List<Ref<zvRagdollController>> childrenToSolve;
  bool isDead = false;
  Vec3 cameraIKPosition = kZero;
  bool hasIKPosition = false;
  Ref<SceneObject> fartTransform;
  Ref<SceneObject> eyeCenter;  ///< Between the eyes, facing where the frog looks.
  Ref<SceneObject> ragdollSkin;
  Ref<SceneObject> avatarSkin;
  float standWeightSpeed = 0.8f;  ///< Seconds of the stand blend.
  bool forceUpdateLimbs = true;
  bool useFartSpawner = true;
  Ref<zvFartSpawner> fartSpawner;
  float headBlend = 0;
  Vec3 leftTargetPosition = kZero;
  Quat leftTargetRotation = kIdentity;
  Vec3 rightTargetPosition = kZero;
  Quat rightTargetRotation = kIdentity;
  bool overrideRight = false;
  bool overrideLeft = false;
  float aimFactor = 0;
  float aimFactorTarget = 0;
  bool hasSounds = false;
  Ref<zvFrogSoundPlayer> soundPlayer;
  std::optional<RayHit> armHit;  ///< Of the last arm ray.

  // Queries.

  bool IsRagdoll() const { return ragdollState == RAGDOLL_STATE::RAGDOLL; }
  bool IsSubmerged() const;
  bool IsHeld() const { return hasFrogMap; }
  Ref<zvFrogPlacement> GetFrogFrame() const { return frogFrame; }
  /// Seconds since the frog last went limp.
  float GetRagdollTime() const;
  /// The root limb's body, or the controller's own without a root limb.
  Ref<RigidBody> GetParentBody() const;
  /// The root limb's object, or the controller's own without a root limb.
  Ref<SceneObject> GetTargetTransform() const;
  /// The animation's animator; empty without one.
  Ref<Animator> GetAnimator() const;
  Ref<Animator> animator() const { return GetAnimator(); }
  Vec3 GetWallNormal() const { return wallNormal; }
  bool isContactingWall() const { return jumpContact; }

  // Life and state.

  void StartFrog();
  void SetUpLimbs();
  void SetSoundPlayer(const Ref<zvFrogSoundPlayer>& player);
  /// The input of a physics step while the character is limp.
  void UpdateState(const zvRagdollFrogInput& input);
  void EnterRagdoll();
  /// Stands up when the body may.
  void ExitRagdoll();
  /// Stands up without asking.
  void ForceExitRagdoll();
  void KillFrog(bool immediate = false);
  void KillMe(int killPower);
  void LockFrogToTarget(const Ref<zvFrogPlacement>& placement, bool immediate = false);
  void SetToFrogPlacement(const Ref<zvFrogPlacement>& placement);
  void ReleaseHold(const ExitStyle& style);
  void DisablePlacement() { hasFrogMap = false; }
  /// Without an argument the blend starts now; `immediate` puts the limbs on the animation at the next solve.
  void ResetStandTime();
  void ResetStandTime(bool immediate);
  void ForceKinematic();
  void ResolveLimbs();
  void ReverseLimbs();
  void ForceLimbUpdate();
  void SnapLegs();
  void FreeLegs();
  void SetRagdollCollisionStatus(bool status);
  /// Ignores (false) or restores (true) the collisions between this ragdoll and the body's colliders.
  void SetCollisionWithRagdollStatus(const Ref<RigidBody>& body, bool status);
  /// Limb collisions as the state has them: on while limp, off otherwise.
  void SetSimple();
  void SetComplex();
  void ResolveLayers();
  void SetScale(float scale);
  void FixTransforms();
  void OnUpdate();
  void SolveRagdoll();

  // Forces, farts, carrying and child ragdolls.

  void AddForce(const Vec3& force);
  void SetVelocity(const Vec3& velocity);
  void StartAddingForce(float force, float duration, const Vec3& direction);
  void StartAddingImpactForce(float force, float duration, const Vec3& direction);
  /// Steers the limp frog by its head.
  void ApplyControlForce(const Vec3& force);
  /// The position is not used.
  void beenHit(float magnitude, const Vec3& position);
  void OverrideSteerAbility(float ability) { steerAbility = ability; }
  void RequestFart();
  void TryToFart();
  void ForceFart();
  void CoughFart();
  void FartSpawn();
  bool HasFartSpawner();
  Ref<zvFartSpawner> GetFartSpawner() const { return fartSpawner; }
  void RequestJetPac();
  void RequestFlyPack();
  void RequestAddBalloon();
  void PrepareForCarry(const Ref<zvCharacterRagdollFrog>& carrier);
  void SetForCarry(const Ref<zvCharacterRagdollFrog>& carrier);
  void ReleaseFromCarry(const Ref<zvCharacterRagdollFrog>& carrier);
  List<Ref<RigidBody>> GetRigidbodysForThrow() const;
  /// Does nothing.
  void DelayCollision() {}
  void SetMinMass();
  void SetNormalMass();
  void MoveToPosition(const Vec3& position);
  /// The limb of the placer's bone, or the root limb when none has it.
  Ref<zvRagdollLimbUnit> GetLimb(const Ref<zvFrogLimbPlacer>& placer) const;
  struct LimbPoint {
    Vec3 position;
    Quat rotation;
  };
  /// Where `bone` lies on `limb`: the limb's own pose for its own bone, else the bone's pose as the animation has it
  /// relative to the limb's bone, carried over onto the limb.
  LimbPoint PointOnLimb(const Ref<zvRagdollLimbUnit>& limb, HumanBone bone) const;
  Ref<FixedJoint> AttachToLimb(const Ref<RigidBody>& body, const Ref<zvFrogLimbPlacer>& placer);
  void PlaceOnLimb(const Ref<RigidBody>& body, const Ref<zvFrogLimbPlacer>& placer);
  void AddChildRagdoll(const Ref<zvRagdollController>& child);
  void RemoveChildRagdoll(const Ref<zvRagdollController>& child);
  void SetManualSolve(bool solve) { manualSolve = solve; }
  bool GetManualSolve() const { return manualSolve; }

  // The IK passes.

  void UpdateIK();
  void ResolveLookAtIK();
  void CheckOverRide();
  void ResolveHandsIK();
  void MapToFrogPlacement();
  void UnlockIK();
  void MapEffectorByType(EffectorKind kind, const Ref<SceneObject>& transform, float weight);
  void UnlockFullBodyEffector(EffectorKind kind);
  void MapBendGoalByType(zvIKBendGoal goal, const Ref<SceneObject>& transform, float weight);
  void ReleaseBendGoal(zvIKBendGoal goal);
  /// The flag is not used.
  void LookAt(const Vec3& position, bool focus);
  void UpdateFullBodyIK();
  void ResolveAimIK();
  void ResolveBumperIK(const Ref<zvCharacterBumper>& bumper);
  void AimFactorTarget(float target) { aimFactorTarget = target; }
  /// Logs an error for a missing effector or transform.
  void MapEffector(Effector* effector, const Ref<SceneObject>& transform, float positionWeight, float rotationWeight);
  void UnlockEffector(Effector* effector);
  /// The rotation strength is not used.
  void MapBendGoal(BendGoal* bend, const Ref<SceneObject>& transform, float positionStrength, float rotationStrength);
  /// Metres between two points, the height between them left out.
  static float GetHorizontalDistance(const Vec3& a, const Vec3& b);
  /// Whether an arm reaching by `offset` is neither overstretched nor turned back past 120 degrees.
  bool CheckArmStretchAngle(const Vec3& offset) const;
  /// Casts the arm ray against `touchLayers` into `armHit`; its reach grows with the square of the frog's scale.
  bool GetSpherecastArm(const Vec3& position, const Vec3& direction);

 protected:
  void Frame() override;
  void PhysicsStep() override;
  void LateFrame() override;

 private:
  Routine ForceExitRagdollProcess();
  Routine ProcessKillFrog(bool immediate);
  /// Every object under the controller on one layer moves to the other.
  void MoveLayer(std::string_view from, std::string_view to, std::string_view except = {});
  bool IsNPC() const;
  int PlayerNumber() const;
};

}  // namespace zvCharacterV2
}  // namespace game
