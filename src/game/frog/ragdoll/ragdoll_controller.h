#pragma once

#include "game/core/not_built.h"
#include "game/prelude.h"

namespace game {

class zvFrogData;
class zvFrogLimbPlacer;
class zvFrogPlacement;
class zvFrogControllerBase;
struct ExitStyle;
struct zvRagdollFrogInput;

namespace zvCharacterV2 {

class zvRagdollLimbUnit;

/// Declared in this order; other parts compare the numbers.
ZV_ENUM(RAGDOLL_STATE, RAGDOLL = 1, ANIMATING = 0, TRANSITION = 2, PLACEMENT = 3);

/// Gives an older frog its ragdoll and chooses what drives its limbs. Does nothing yet.
// TODO(older frogs): the ragdoll itself; only what the frog reads and tells it is declared.
class zvRagdollController : public Component {
  ZV_TYPE(zvRagdollController, Component);

 public:
  bool allowRagdoll = true;  ///< When false, `EnterRagdoll` does nothing.
  bool useIK = true;
  RAGDOLL_STATE ragdollState = RAGDOLL_STATE::ANIMATING;
  Ref<zvFrogData> frogData;
  Ref<zvRagdollLimbUnit> rootLimb;
  Ref<zvRagdollLimbUnit> headLimb;
  Ref<SceneObject> eyeCenter;  ///< Between the eyes, facing where the frog looks.
  bool hasFrogMap = false;     ///< The frog is mapped onto a placement.
  Ref<zvFrogPlacement> frogFrame;
  List<Ref<zvRagdollController>> childrenToSolve;
  bool isDead = false;
  float ragdollStartTime = 0;     ///< Seconds; when the frog last went limp.
  Vec3 wallNormal = kZero;        ///< Of the wall last touched.
  bool jumpContact = false;       ///< A hand touches a wall that the frog may push off.
  Ref<SceneObject> lookAtTarget;  ///< The point that the head looks at.
  float aimFactorTarget = 0;      ///< 0 or 1: where the weight of the aiming pose goes.

  bool IsRagdoll() const { return ragdollState == RAGDOLL_STATE::RAGDOLL; }
  bool IsHeld() const { return hasFrogMap; }
  Ref<zvFrogPlacement> GetFrogFrame() const { return frogFrame; }
  /// The root limb's body, or the controller's own without a root limb.
  Ref<RigidBody> GetParentBody() const;
  /// The root limb's object, or the controller's own without a root limb.
  Ref<SceneObject> GetTargetTransform() const;

  /// Finds its frog when that is not authored; the rest of the start does nothing yet.
  void StartFrog();
  bool IsSubmerged() {
    LogNotBuilt("zvRagdollController.IsSubmerged");
    return false;
  }
  void EnterRagdoll() { LogNotBuilt("zvRagdollController.EnterRagdoll"); }
  /// Does nothing yet.
  void ForceExitRagdoll() { LogNotBuilt("zvRagdollController.ForceExitRagdoll"); }
  /// Every rigid body under the controller, in child order.
  List<Ref<RigidBody>> GetRigidbodysForThrow() const;
  void DelayCollision() {}
  // TODO(older frogs): what the state update tells the ragdoll.
  void UpdateState(const zvRagdollFrogInput& /*input*/) { LogNotBuilt("zvRagdollController.UpdateState"); }
  void ExitRagdoll() { LogNotBuilt("zvRagdollController.ExitRagdoll"); }
  void SnapLegs() { LogNotBuilt("zvRagdollController.SnapLegs"); }
  void FreeLegs() { LogNotBuilt("zvRagdollController.FreeLegs"); }
  void RequestFart() { LogNotBuilt("zvRagdollController.RequestFart"); }
  void CoughFart() { LogNotBuilt("zvRagdollController.CoughFart"); }
  void KillFrog(bool /*immediate*/) { LogNotBuilt("zvRagdollController.KillFrog"); }
  void LockFrogToTarget(const Ref<zvFrogPlacement>& /*placement*/, bool /*immediate*/) {
    LogNotBuilt("zvRagdollController.LockFrogToTarget");
  }
  void ReleaseHold(const ExitStyle& /*style*/) { LogNotBuilt("zvRagdollController.ReleaseHold"); }
  void ResetStandTime(bool /*immediate*/) { LogNotBuilt("zvRagdollController.ResetStandTime"); }
  void SetSimple() { LogNotBuilt("zvRagdollController.SetSimple"); }
  void SetComplex() { LogNotBuilt("zvRagdollController.SetComplex"); }
  void AddForce(const Vec3& /*force*/) { LogNotBuilt("zvRagdollController.AddForce"); }
  void ApplyControlForce(const Vec3& /*force*/) { LogNotBuilt("zvRagdollController.ApplyControlForce"); }
  /// Does nothing yet.
  void SetVelocity(const Vec3& /*velocity*/) { LogNotBuilt("zvRagdollController.SetVelocity"); }
  /// Does nothing yet.
  void StartAddingForce(float /*strength*/, float /*seconds*/, const Vec3& /*direction*/) {
    LogNotBuilt("zvRagdollController.StartAddingForce");
  }
  /// Does nothing yet.
  void UnlockIK() { LogNotBuilt("zvRagdollController.UnlockIK"); }
  /// Does nothing yet.
  void SetUpLimbs() { LogNotBuilt("zvRagdollController.SetUpLimbs"); }
  void ForceFart() { LogNotBuilt("zvRagdollController.ForceFart"); }
  /// Ignores (false) or restores (true) collisions between the limbs and `body`.
  // TODO(older frogs): the limbs' colliders.
  void SetCollisionWithRagdollStatus(const Ref<RigidBody>& /*body*/, bool /*status*/) {
    LogNotBuilt("zvRagdollController.SetCollisionWithRagdollStatus");
  }
  /// Puts `body` where the placer's pose meets the limb that it names, and joins them with a new fixed joint.
  // TODO(older frogs): the limbs to attach to.
  void AttachToLimb(const Ref<RigidBody>& /*body*/, const Ref<zvFrogLimbPlacer>& /*placer*/) {
    LogNotBuilt("zvRagdollController.AttachToLimb");
  }
  void AddChildRagdoll(const Ref<zvRagdollController>& /*child*/) {
    LogNotBuilt("zvRagdollController.AddChildRagdoll");
  }
  void RemoveChildRagdoll(const Ref<zvRagdollController>& /*child*/) {
    LogNotBuilt("zvRagdollController.RemoveChildRagdoll");
  }
};

/// One limb of an older frog's ragdoll. Does nothing yet.
// TODO(older frogs): the limb itself.
class zvRagdollLimbUnit : public Component {
  ZV_TYPE(zvRagdollLimbUnit, Component);

 public:
  Ref<zvRagdollController> controller;

  // TODO(older frogs): the limb's buoyancy.
  bool IsSubmerged() {
    LogNotBuilt("zvRagdollLimbUnit.IsSubmerged");
    return false;
  }

  /// Lets go of what the limb's fixed joint holds.
  // TODO(older frogs): the limb's fixed joint.
  void ReleaseBody() { LogNotBuilt("zvRagdollLimbUnit.ReleaseBody"); }

  /// The controller's frog.
  Ref<zvFrogData> GetFrogData() const { return controller ? controller->frogData : nullptr; }
  Ref<RigidBody> GetParentBody() const { return controller ? controller->GetParentBody() : nullptr; }
  /// Frees the limb's ragdoll from being carried by `character`.
  // TODO(older frogs): the carrying of a ragdoll.
  void ReleaseFromCarry(const Ref<zvFrogControllerBase>& /*character*/) {
    LogNotBuilt("zvRagdollLimbUnit.ReleaseFromCarry");
  }
};

}  // namespace zvCharacterV2
}  // namespace game
