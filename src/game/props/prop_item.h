#pragma once

#include "engine/physics/joint.h"
#include "game/core/stop_watch.h"
#include "game/mechanics/physics/rigidbody_settings_backup.h"
#include "game/prelude.h"
#include "game/props/prop_fixing_location.h"

namespace game {

class zvAvatar;
class zvAvatarPropFramework;
class zvLaunchPropItemController;
class zvObject;
class zvPlayer;
class zvPropAttachmentManager;
class zvPropController;
class zvWeaponFixing;
class zvPropFixingAsset;
class zvPropPlacementPhysics;
class zvPropRelativeFixingPosition;
struct zvIKBendGoalTarget;
struct zvIKTarget;

/// Something loose in the world that an avatar can carry in a hand or put away on its body.
class zvPropItem : public Component {
  ZV_TYPE(zvPropItem, Component);

 public:
  using zvPropFixingDelegate = Event<const Ref<zvPropFixingAsset>&>;
  using zvPropDelegate = Event<>;
  using zvPropUpdateDelegate = Event<const Ref<zvAvatar>&>;

  static constexpr float kFixTolerance = 0.03f;  ///< How far the join point may drift from its fixing, in metres.

  zvPropFixingDelegate OnAttach;
  zvPropDelegate OnLaunch;
  zvPropDelegate OnRelease;
  zvPropDelegate OnUpdateState;
  zvPropDelegate OnRemoveRigidbody;
  zvPropDelegate OnEnterSeatedLocation;
  zvPropDelegate OnExitSeatedLocation;
  zvPropUpdateDelegate OnProcessPhysics;
  zvPropUpdateDelegate OnProcessLateUpdate;
  zvPropUpdateDelegate OnProcessUpdate;
  zvPropUpdateDelegate OnProcessPostIKUpdate;
  zvPropUpdateDelegate OnProcessPostTransitionUpdate;

  bool hasAimDirection = false;
  bool forceRemoveRigidbody = false;  ///< As a child, loses its body rather than being jointed.
  bool canHold = true;
  Ref<zvPropRelativeFixingPosition> holdPosition;
  bool canHolster = false;
  Ref<zvPropRelativeFixingPosition> holsterPosition;
  bool checkSecondaryLocation = true;  ///< In one hand, it needs the other one free too.
  bool freezeOtherChildBodies = false;
  Ref<zvLaunchPropItemController> launchItem;
  float heldMass = 0;  ///< Kept for when the body is removed.
  Ref<ConfigurableJoint> connection;
  JointMotion xMotion = JointMotion::Free;
  JointMotion yMotion = JointMotion::Free;
  JointMotion zMotion = JointMotion::Free;
  JointMotion angularXMotion = JointMotion::Free;
  JointMotion angularYMotion = JointMotion::Free;
  JointMotion angularZMotion = JointMotion::Free;
  Ref<zvPropFixingAsset> fixing;
  float bodyMass = 10;
  zvRigidbodySettingsBackup rigidbodyBackup;
  bool hasRigidbodyBackup = false;
  Ref<zvPropPlacementPhysics> physicsPlacement;
  List<Ref<SceneObject>> colliderParents;
  List<Ref<Collider>> colliders;
  std::string defaultLayerName = "MovableMedium";
  zvPropHoldStyle propHoldStyle = zvPropHoldStyle::HOLD;
  bool allowThrow = true;
  zvPropInput input;
  bool isInteractiveObject = false;
  bool readyForInput = false;
  float minimumHoldTime = 0.3f;  ///< Seconds as a child before the framework may take it out.
  bool useStandardInteraction = true;
  bool alwaysFix = false;
  bool allowParenting = true;
  bool isChild = false;
  Ref<zvPropAttachmentManager> propAttachmentManager;
  bool pacified = false;
  bool inited = false;
  bool hasControllers = false;
  List<Ref<zvPropController>> controllers;
  bool hasCollectedPropColliders = false;
  List<Ref<Collider>> existingIgnoreColliders;

  void Init();

  // What it is doing.
  Ref<zvPropRelativeFixingPosition> currentHoldPosition() const;
  bool IsHeld() const { return isChild || fixing; }
  bool IsHolstered() const;
  bool isAvailable() const { return !IsHeld() && !IsHolstered(); }
  bool useExoskeleton() const;
  bool usePlacementLocation() const;
  bool HasIndependantMovement();
  bool RequireAIM() const { return !IsHolstered() && IsHeld() && hasAimDirection; }
  bool RequireIK() const;
  bool IsUsingPropFixingLocation(zvPropFixingLocation location) const;
  zvStopWatch& holdTime();
  Ref<RigidBody> body();
  Ref<zvObject> obj();
  const List<Ref<Collider>>& propColliders();

  // Riding on a fixing.
  void AttachToFixing(const Ref<zvPropFixingAsset>& to) { AttachToFixing(to, false); }
  void AttachToFixing(const Ref<zvPropFixingAsset>& to, bool forceChild);
  void ReleaseObject();
  void UnRegister() { ReleaseObject(); }
  void SetChild();
  void ForceChild();
  void LeaveParent();
  void ConnectJoint();
  void ReleaseJoint();
  void MimicRBProperties();
  /// The fixing has moved onto another rig: a prop riding on it as a child joins the body it rides on now, and
  /// takes up that body's regime, so that it never rides as a kinematic body on a limp one, which would shove the
  /// wearer's own limbs about.
  void FollowFixingBody();
  void Fix();
  void FixTo(const Ref<SceneObject>& target);
  void FixRotation();
  void CheckFix();
  void CheckFix(const Ref<SceneObject>& target);
  void EnterRagdoll() { SetChild(); }
  void PreExitRagdoll() { SetChild(); }
  void ExitRagdoll();
  void EnterSeatedlocation();
  void ExitSeatedlocation();
  void PacifyCollision();
  void UnPacifyCollision();

  // Layers and collisions with the wearer.
  void SetCollisionLayers(std::string_view layer);
  void SetRagdollLayer() { SetCollisionLayers("Ragdoll"); }
  void SetRagdollDeactivatedLayer() { SetCollisionLayers("RagdollDeactivated"); }
  void SetHomeLayer() { SetCollisionLayers(defaultLayerName); }
  void SetCollisionWithFixingStatus(bool status);
  void SetCollisionStatus(const List<Ref<Collider>>& others, bool status);
  /// Stops meeting those as well as the ones already ignored, until `ResetCollision`.
  void IgnoreCollisionWith(const List<Ref<Collider>>& others);
  void ResetCollision();

  // Driven by the prop manager.
  void ProcessInput(const Ref<zvPlayer>& player);
  void ProcessUpdate(const Ref<zvAvatar>& avatar);
  void ProcessLateUpdate(const Ref<zvAvatar>& avatar);
  void ProcessPhysics(const Ref<zvAvatar>& avatar);
  void ProcessPostIKUpdate(const Ref<zvAvatar>& avatar) { OnProcessPostIKUpdate(avatar); }
  void ProcessPostTransitionUpdate(const Ref<zvAvatar>& avatar) { OnProcessPostTransitionUpdate(avatar); }
  void UpdatePhysics();
  void UpdateState();
  void ReleaseInput() { input.launch = input.drop = input.shoot = false; }
  void UpdatePlacement(const Ref<zvAvatarPropFramework>& propFramework, bool immediate);
  List<zvIKTarget> GetIKTargets();
  List<zvIKBendGoalTarget> GetIKBendGoalTargets();

 protected:
  void Started() override { Init(); }
  /// A held prop that is destroyed, such as a canister that a hopper takes, frees the fixing that held it.
  void Destroyed() override;

 private:
  void StayChild();

  std::optional<zvStopWatch> _holdTime;
  Ref<RigidBody> _body;
  Ref<zvObject> _obj;
  List<Ref<Collider>> _propColliders;
};

/// Keeps the weapon fixings of a prop on the prop's layer.
class zvPropAttachmentManager : public Component {
  ZV_TYPE(zvPropAttachmentManager, Component);

 public:
  List<Ref<zvWeaponFixing>> fixings;
  bool checkedFixings = false;

  /// Finds the weapon fixings on the prop and below it, once.
  void CheckFixings();
  void SetCollisionLayers(int layer);
};

}  // namespace game
