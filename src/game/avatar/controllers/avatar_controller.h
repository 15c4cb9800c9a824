#pragma once

#include "engine/physics/rigid_body.h"
#include "game/avatar/controllers/controller_ids.h"
#include "game/body/physiology/physiology_guide.h"
#include "game/players/player_control_style.h"
#include "game/prelude.h"

namespace game {

class zvAvatar;
class zvAvatarCameraController;
class zvAvatarCollisionDetection;
class zvAvatarControllable;
class zvAvatarControllerManager;
class zvAvatarEntity;
class zvAvatarPhysiology;
class zvAvatarPropFramework;
class zvAvatarPropManager;
class zvBot;
class zvCharacterRigManager;
class zvLookAtFocus;
class zvPlayer;
class zvRagdollController;
class zvRigAnimatorController;
class zvRigIKController;
class zvWRAPSControlOverride;
enum class zvPropFixingLocation;
struct zvAvatarCollisionData;
struct zvBodyExplosiveImpact;
struct zvBodyImpact;
struct zvTeleportData;

/// A switch of controller that waits for the end of the frame's IK.
struct zvControllerChangeRequest {
  std::string nextController;
  std::string message;     ///< The reason.
  Vec3 targetVelocity{0};  ///< The target ragdoll velocity when it was asked for.
};

/// One state of an avatar: walking, ragdoll, seated and so on. It decides how the body moves while it is active.
///
/// A switch runs the old controller's `Stamp`, the new one's `CanChangeFrom`, the old one's `DeactivateControls`, then
/// the new one's `Init`, `SetRigManager`, `SetPhysiology`, `SetPropManager`, `ActivateControls` and `Activate`.
class zvAvatarController : public Component {
  ZV_TYPE(zvAvatarController, Component);

 public:
  Event<Ref<zvAvatar>> OnStartController;
  Event<Ref<zvAvatar>> OnEndController;
  Event<Ref<zvAvatar>> OnProcessUpdate;
  Event<Ref<zvAvatar>> OnProcessPhysics;
  Event<Ref<zvAvatar>> OnProcessLateUpdate;
  Event<Ref<zvAvatar>> OnProcessPostIKUpdate;
  Event<Ref<zvAvatar>> OnProcessPostTransitionUpdate;
  Event<Ref<zvBot>> OnProcessBot;
  Event<Ref<zvPlayer>> OnProcessInput;
  Event<Ref<zvAvatarEntity>> OnProcessEntity;

  bool setAsOrigionalController = false;
  zvPlayerControlStyle overrideControlStyle = zvPlayerControlStyle::NOTHING;
  std::string mainRig;
  List<std::string> otherRigs;  ///< Kept active as well.
  zvPhysiologyGuide physiologyGuide = zvPhysiologyGuide::Nothing;
  List<Ref<Collider>> ignoreColliders;  ///< Carried props pass through these.
  std::string cameraFile = "none";      ///< The id of the camera controller that it wants.

  // What it is handed as it becomes active.
  Ref<zvAvatarControllerManager> controllerManager;
  Ref<zvCharacterRigManager> rigManager;
  Ref<zvAvatarPhysiology> physiology;
  Ref<zvAvatarPropManager> propManager;
  Ref<zvRigAnimatorController> animatorController;
  Ref<zvRagdollController> ragdollController;
  Ref<zvRigIKController> iKController;

  List<Ref<zvAvatarControllable>> controllables;
  Ref<zvAvatarPropFramework> propFramework;
  List<std::string> activeRigList;
  bool activeRigListDirty = false;  ///< The list changed since the rig manager was last told.
  Vec3 targetRagdollVelocity{0};    ///< For the ragdoll that takes over: a velocity divided by the physics step.
  bool targetIsSameRig = false;
  bool hasControlOverride = false;
  bool activeControls = false;
  bool inited = false;

  // Found on its object or below on first use.

  virtual const List<Ref<Collider>>& avatarColliders();
  Ref<zvAvatarCollisionDetection> avatarCollision();
  void SetAvatarCollision(const Ref<zvAvatarCollisionDetection>& detection) { _avatarCollision = detection; }
  Ref<zvLookAtFocus> lookAtFocus();
  Ref<zvWRAPSControlOverride> controlOverride();

  // What it says of the avatar.

  virtual zvPlayerControlStyle controlStyle();
  /// What cameras follow.
  virtual Ref<SceneObject> targetTransform();
  virtual void SetTargetTransform(const Ref<SceneObject>& target) { _targetTransform = target; }
  virtual Vec3 GetCorePosition() { return Owner()->Position(); }
  virtual Vec3 GetLookDirection() { return Owner()->Forward(); }
  /// Metres a second.
  virtual float relativeVelocity() { return 0; }
  virtual float movementFactor() { return 0; }
  virtual float timeSinceMotion() { return 0; }
  /// Whether it may be offered to an avatar.
  virtual bool available() { return _available; }
  virtual void SetAvailable(bool isAvailable) { _available = isAvailable; }
  virtual bool instantChange() { return false; }
  virtual bool isLimp() { return false; }
  virtual bool isDead() { return false; }
  virtual bool isHidden() { return false; }
  virtual bool isSeated() { return false; }
  virtual bool requireAir() { return true; }
  virtual bool isValidPrey() { return !isHidden() && !isDead(); }
  virtual bool IsPortable() { return false; }
  virtual bool IsCarried() { return false; }
  virtual bool CanTeleport(const zvTeleportData& /*data*/) { return true; }
  virtual bool animationControlsMovement() { return false; }
  /// False when root motion is still to come in this frame, so that a switch to the ragdoll had better wait.
  bool useImmediateRagdoll();

  // Props.

  virtual bool allowDefaultPropControls() { return true; }
  virtual bool allowPropControls() { return true; }
  virtual bool allowHeldProps() { return true; }
  virtual bool allowHolsteredProps() { return true; }
  virtual bool forcePropChild() { return false; }
  virtual List<Ref<Collider>> GetIgnoreColliders() { return ignoreColliders; }
  virtual List<Ref<Collider>> GetIgnoreCollidersAtlocation(zvPropFixingLocation /*location*/) {
    return GetIgnoreColliders();
  }

  // The camera.

  virtual bool easyBiDirectional() { return true; }
  virtual float easyPitch() { return 5; }
  virtual float easyCamStrength() { return 1; }
  /// Gives the player the camera named by `cameraFile`.
  virtual void SetDefaultCameraController(const Ref<zvPlayer>& player);
  /// Gives the player a camera that lives in the scene, to follow `overrideTarget` if there is one.
  virtual void SetSceneCameraController(const Ref<zvPlayer>& player, const Ref<zvAvatarCameraController>& camera,
                                        const Ref<SceneObject>& overrideTarget);

  // Forces and blows. Without a control override the base has no body to offer or to push.

  virtual Ref<RigidBody> GetControlBody(std::string_view overrideStyle);
  virtual Ref<SceneObject> GetControlTransform(std::string_view overrideStyle);
  virtual List<Ref<SceneObject>> GetControlFixings(std::string_view overrideStyle);
  virtual void ApplyForce(const Vec3& force, ForceMode mode);
  virtual void ApplyForceAtPosition(const Vec3& position, const Vec3& force, ForceMode mode);
  /// `force` is a change of velocity, given at once or, with `useTime`, over `time` seconds.
  virtual void StartAddingForce(const Vec3& force, float time, bool useTime);
  /// Queues it on the physiology, for the ragdoll.
  virtual void ApplyImpact(const zvBodyImpact& impact);
  virtual void ApplyExplosiveImpact(const zvBodyExplosiveImpact& impact);
  virtual void OnCollisionEvent(const zvAvatarCollisionData& /*collision*/) {}

  // Requests.

  virtual void Release() {}
  virtual void Reset() {}
  virtual void Drop() {}
  virtual void DropBones() {}
  virtual void ForceLimp() {}
  virtual void RequestFart() {}
  virtual void SyncRagdollLimbs() {}

  // Switching.

  /// Records the pose that a rig transition starts from.
  virtual void Stamp();
  virtual bool CanChangeFrom(const Ref<zvAvatarController>& /*from*/) { return true; }
  /// Called at each activation; only the first does anything.
  virtual void Init();
  virtual void CollectControllables();
  /// With `useTransition` a running rig transition carries on, and the control rig is left to it.
  virtual void SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition);
  virtual void SetPhysiology(const Ref<zvAvatarPhysiology>& newPhysiology);
  virtual void SetPropManager(const Ref<zvAvatarPropManager>& manager) { propManager = manager; }
  virtual void ActivateControls(const Ref<zvAvatar>& avatar);
  /// Told when it stays because the next controller refused.
  virtual void ReActivateControls(const Ref<zvAvatar>& /*avatar*/) { activeControls = true; }
  virtual void DeactivateControls(const Ref<zvAvatar>& avatar);
  virtual void Unsubscribe() {}
  virtual void Activate() { Owner()->SetActive(true); }
  virtual void Deactivate() { Owner()->SetActive(false); }

  // The passes, while it is active.

  virtual void ProcessInput(const Ref<zvPlayer>& player) { OnProcessInput(player); }
  virtual void ProcessBot(const Ref<zvBot>& bot) { OnProcessBot(bot); }
  virtual void ProcessEntity(const Ref<zvAvatarEntity>& entity) { OnProcessEntity(entity); }
  virtual void ProcessUpdate(const Ref<zvAvatar>& avatar) { OnProcessUpdate(avatar); }
  virtual void ProcessPhysics(const Ref<zvAvatar>& avatar) { OnProcessPhysics(avatar); }
  virtual void ProcessLateUpdate(const Ref<zvAvatar>& avatar);
  virtual void ProcessPostIKUpdate(const Ref<zvAvatar>& avatar) { OnProcessPostIKUpdate(avatar); }
  virtual void ProcessPostTransitionUpdate(const Ref<zvAvatar>& avatar) { OnProcessPostTransitionUpdate(avatar); }
  virtual void AnimatorMove() {}
  virtual void UpdateLODStatus(int /*level*/) {}

  // The rigs that it needs active.

  void AddActiveRig(std::string_view rigId);
  void RemoveActiveRig(std::string_view rigId);
  void ResetActiveRigList();
  virtual void UpdateRigActiveStatus();

 protected:
  zvPlayerControlStyle _controlStyle = zvPlayerControlStyle::NOTHING;
  Ref<SceneObject> _targetTransform;
  Ref<SceneObject> _overrideTargetTransform;
  bool _available = true;

 private:
  /// The control override, if there was one at activation.
  Ref<zvWRAPSControlOverride> ActiveOverride() { return hasControlOverride ? controlOverride() : nullptr; }

  List<Ref<Collider>> _avatarColliders;
  Ref<zvAvatarCollisionDetection> _avatarCollision;
  Ref<zvLookAtFocus> _lookAtFocus;
  Ref<zvWRAPSControlOverride> _controlOverride;
};

}  // namespace game
