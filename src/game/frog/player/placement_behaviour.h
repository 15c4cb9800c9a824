#pragma once

#include "game/body/pose/ik_target.h"
#include "game/prelude.h"

namespace game {

class zvFrogPlacement;
class zvFrogPlayer;
class zvLookAtFocus;
class zvPlayer;
class zvPostIKUpdate;

/// What a frog does in a placement.
ZV_ENUM(zvPlacementStyle, NOTHING, MENU, SIT, ZORB, DRIVE, SAIL, FLY, VIEW, LAUNCH, TELEPORT, DRONE, CHOPPER);

/// What a placement switches on while a frog sits in it; subclasses call these first, then do their own work.
class zvPlacementBehaviour : public Component {
  ZV_TYPE(zvPlacementBehaviour, Component);

 public:
  bool isControlled = false;  ///< A frog in the host placement drives this.
  Ref<zvPlayer> player;       ///< Of the frog that last took control; kept after it leaves.

  virtual void ActivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog, const Ref<zvFrogPlacement>& hostPlacement);
  virtual void DeactivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog, const Ref<zvFrogPlacement>& hostPlacement);
  virtual void ProcessInput(const Ref<zvPlayer>& /*controls*/) {}
};

/// A placement behaviour that also runs every physics step and late in every frame, and may move IK goals.
class zvPlacementController : public zvPlacementBehaviour {
  ZV_TYPE(zvPlacementController, zvPlacementBehaviour);

 public:
  // Raised by subclasses; the base never raises them.
  Event<> OnStartController;
  Event<> OnEndController;
  // Authored for subclasses; of them the base reads only `useIKGoals`.
  Ref<SceneObject> animatorPosition;
  bool useIKGoals = false;
  List<zvIKTarget> targets;
  List<zvIKBendGoalTarget> bendGoalTargets;
  bool useLookAt = false;
  Ref<zvLookAtFocus> lookAtFocus;
  Ref<SceneObject> headTransform;
  Ref<zvPostIKUpdate> postIKUpdate;
  bool listeningIK = false;

  /// A hook run after IK; moves the goals as the steps do.
  virtual void PostIKUpdate() { UpdateIKWhenControlled(); }
  /// Where a subclass moves its IK goals; nothing here.
  virtual void UpdateIK() {}

 protected:
  void PhysicsStep() override { UpdateIKWhenControlled(); }
  void LateFrame() override { UpdateIKWhenControlled(); }

 private:
  void UpdateIKWhenControlled() {
    if (isControlled && useIKGoals) UpdateIK();
  }
};

/// A place a frog can be locked into; the frog placement is its one concrete form.
class zvPlayerPlacement : public Component {
  ZV_TYPE(zvPlayerPlacement, Component);

 public:
  bool occupied = false;  ///< A frog holds this, or is still being freed.
  zvPlacementStyle placementStyle = zvPlacementStyle::SIT;
  bool useOverrideFocus = false;  ///< Cameras and carried items take `overrideFocus` in place of the frog.
  Ref<SceneObject> overrideFocus;
  Ref<RigidBody> overrideRigidbody;  ///< What projectiles take as this placement's body.
  Ref<zvFrogPlayer> frogPlayer;      ///< The frog held, kept after it is released.

  virtual void ReleaseHold() {}
  virtual void Release() {}
  void StartHold(const Ref<zvFrogPlayer>& frog) { StartHold(frog, false); }
  virtual void StartHold(const Ref<zvFrogPlayer>& /*frog*/, bool /*immediate*/) {}
  virtual bool IsAvailable() const { return !occupied; }
  virtual Ref<zvFrogPlayer> GetFrogPlayer() const { return frogPlayer; }
};

}  // namespace game
