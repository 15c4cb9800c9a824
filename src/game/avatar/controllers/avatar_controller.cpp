/*
 * Supplies the default behaviour of an avatar state: finding its parts, choosing what cameras
 * follow, passing on forces and keeping the list of rigs it needs. The setup calls hand it a rig
 * manager and a physiology, and `Init` gathers its controllables once. `ActivateControls` then
 * notes whether a control override exists, and the force and control-body methods depend on that
 * note, so before activation they do nothing or return empty results. Blows take another path and
 * are queued on the physiology. In each late update the rig list goes to the rig manager after the
 * listeners have run.
 */
#include "game/avatar/controllers/avatar_controller.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_collision_detection.h"
#include "game/avatar/controllers/avatar_controllable.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/entities/look_at_focus.h"
#include "game/body/physiology/avatar_physiology.h"
#include "game/camera/avatar/avatar_camera_manager.h"
#include "game/players/player.h"
#include "game/props/avatar_prop_framework.h"
#include "game/wraps/rigs/character_rig_manager.h"
#include "game/wraps/rigs/rig_animator_controller.h"
#include "game/wraps/worn/wraps_control_override.h"

namespace game {

ZV_DESCRIBE(zvAvatarController, "zvIPACS") {
  ZV_FIELDS(setAsOrigionalController, _controlStyle, overrideControlStyle, _targetTransform, _avatarCollision,
            _lookAtFocus, mainRig, otherRigs, physiologyGuide, ignoreColliders, cameraFile);
  ZV_OPERATIONS(Release, ForceLimp);
}

// An empty result is not remembered, so the search runs again at the next call. Once something is
// found the list is fixed, and colliders added below later do not appear in it.
const List<Ref<Collider>>& zvAvatarController::avatarColliders() {
  if (_avatarColliders.IsEmpty()) _avatarColliders = GetAllInChildren<Collider>();
  return _avatarColliders;
}

// A detection given through `SetAvatarCollision` or the described field takes precedence, since
// the search runs only while the reference is empty.
Ref<zvAvatarCollisionDetection> zvAvatarController::avatarCollision() {
  if (!_avatarCollision) _avatarCollision = GetInChildren<zvAvatarCollisionDetection>();
  return _avatarCollision;
}

Ref<zvLookAtFocus> zvAvatarController::lookAtFocus() {
  if (!_lookAtFocus) _lookAtFocus = GetInChildren<zvLookAtFocus>();
  return _lookAtFocus;
}

Ref<zvWRAPSControlOverride> zvAvatarController::controlOverride() {
  if (!_controlOverride) _controlOverride = GetInChildren<zvWRAPSControlOverride>();
  return _controlOverride;
}

zvPlayerControlStyle zvAvatarController::controlStyle() {
  return overrideControlStyle != zvPlayerControlStyle::NOTHING ? overrideControlStyle : _controlStyle;
}

// A scene camera's override comes first, then the controller's own target, then its object.
Ref<SceneObject> zvAvatarController::targetTransform() {
  if (_overrideTargetTransform) return _overrideTargetTransform;
  return _targetTransform ? _targetTransform : Owner();
}

// Without an animator the answer is false. With one, it is false only when the animation controls
// movement and the animator does not update in the physics step.
bool zvAvatarController::useImmediateRagdoll() {
  const Ref<Animator> animator = animatorController ? animatorController->animator() : nullptr;
  return animator && (animator->updateMode == Animator::UpdateMode::PhysicsStep || !animationControlsMovement());
}

void zvAvatarController::SetDefaultCameraController(const Ref<zvPlayer>& player) {
  if (!player || !player->avatar) return;
  // Cleared before the camera checks, so the scene camera's target is dropped even when no default
  // camera can be set.
  _overrideTargetTransform = nullptr;
  const Ref<zvAvatarCameraManager> cameras = player->avatar->cameraManager();
  if (!cameras) {
    LogError("SetDefaultCameraController fail NO avatar.cameraManager");
  } else if (cameraFile == "none") {
    LogError("SetDefaultCameraController fail NO cameraFile");
  } else {
    cameras->SetActiveController(this, cameraFile);
    cameras->ActivateCamera(player);
  }
}

void zvAvatarController::SetSceneCameraController(const Ref<zvPlayer>& player,
                                                  const Ref<zvAvatarCameraController>& camera,
                                                  const Ref<SceneObject>& overrideTarget) {
  if (!player || !player->avatar) return;
  // Stored before the camera is checked; an empty `overrideTarget` also removes one left by an
  // earlier scene camera.
  _overrideTargetTransform = overrideTarget;
  const Ref<zvAvatarCameraManager> cameras = player->avatar->cameraManager();
  if (!cameras || !camera) return;
  cameras->SetSceneActiveController(this, camera);
  cameras->ActivateCamera(player);
}

Ref<RigidBody> zvAvatarController::GetControlBody(std::string_view overrideStyle) {
  // `ActiveOverride` fills `_controlOverride` through its getter, so the member may be used
  // directly once the test has passed.
  return ActiveOverride() ? _controlOverride->GetControlBody(overrideStyle) : nullptr;
}

Ref<SceneObject> zvAvatarController::GetControlTransform(std::string_view overrideStyle) {
  return ActiveOverride() ? _controlOverride->GetControlTransform(overrideStyle) : nullptr;
}

List<Ref<SceneObject>> zvAvatarController::GetControlFixings(std::string_view overrideStyle) {
  return ActiveOverride() ? _controlOverride->GetFixings(overrideStyle) : List<Ref<SceneObject>>();
}

void zvAvatarController::ApplyForce(const Vec3& force, ForceMode mode) {
  if (ActiveOverride()) _controlOverride->ApplyForce(force, mode);
}

void zvAvatarController::ApplyForceAtPosition(const Vec3& /*position*/, const Vec3& force, ForceMode mode) {
  // The qualified name bypasses virtual dispatch: a derived `ApplyForce` is not reached from here,
  // and the position has no effect.
  zvAvatarController::ApplyForce(force, mode);
}

void zvAvatarController::StartAddingForce(const Vec3& force, float time, bool useTime) {
  if (ActiveOverride()) _controlOverride->StartAddingForce(force, time, useTime, ForceMode::VelocityChange);
}

void zvAvatarController::ApplyImpact(const zvBodyImpact& impact) {
  // The impact is dropped when no physiology has been handed over yet.
  if (physiology) physiology->bodyImpacts.Add(impact);
}

void zvAvatarController::ApplyExplosiveImpact(const zvBodyExplosiveImpact& impact) {
  if (physiology) physiology->bodyExplosiveImpacts.Add(impact);
}

void zvAvatarController::Stamp() {
  if (rigManager) rigManager->Stamp();
}

void zvAvatarController::Init() {
  // The flag is set before the collecting starts, so a controllable that calls back into `Init`
  // does not start a second pass.
  if (!std::exchange(inited, true)) CollectControllables();
}

void zvAvatarController::CollectControllables() {
  controllables.Clear();
  for (const Ref<zvAvatarControllable>& controllable : GetAllInChildren<zvAvatarControllable>()) {
    // A controllable that refuses detection as a child counts only when it sits on this very
    // object, which keeps a collision controllable further down from being claimed.
    if (!controllable->allowDetectionAsChild() && controllable->Owner() != Owner()) continue;
    // Set before `Init`, so that the controllable can already reach its controller there.
    controllable->avatarController = this;
    controllable->Init();
    controllables.Add(controllable);
  }
  if (!propFramework) propFramework = GetInChildren<zvAvatarPropFramework>();
}

void zvAvatarController::SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) {
  rigManager = manager;
  activeRigList.Clear();
  // During a transition the control rig is left alone, but the active list below is still rebuilt
  // and sent.
  if (rigManager && !useTransition) {
    rigManager->EndTransition();
    rigManager->SetRigByName(mainRig);
  }
  ResetActiveRigList();
  UpdateRigActiveStatus();
}

void zvAvatarController::SetPhysiology(const Ref<zvAvatarPhysiology>& newPhysiology) {
  physiology = newPhysiology;
  if (physiology) physiology->UpdatePhysiologyGuide(physiologyGuide);
}

void zvAvatarController::ActivateControls(const Ref<zvAvatar>& avatar) {
  targetIsSameRig = false;
  // Taken before `OnStartController`, so listeners can already use the control body and forces.
  hasControlOverride = static_cast<bool>(controlOverride());
  activeControls = true;
  OnStartController(avatar);
  // The first flagged controller to be activated takes the role; later ones leave it in place.
  if (setAsOrigionalController && controllerManager && !controllerManager->hasOrigionalController()) {
    controllerManager->origionalController = this;
  }
}

void zvAvatarController::DeactivateControls(const Ref<zvAvatar>& avatar) {
  activeControls = false;
  OnEndController(avatar);
}

void zvAvatarController::ProcessLateUpdate(const Ref<zvAvatar>& avatar) {
  // Listeners go first, so rigs they add or remove reach the rig manager in this same pass.
  OnProcessLateUpdate(avatar);
  UpdateRigActiveStatus();
}

void zvAvatarController::AddActiveRig(std::string_view rigId) {
  // Empty and repeated ids are ignored. With a main rig "a" and other rigs "b", "a" and "", a
  // cleared list becomes "a", "b".
  if (rigId.empty() || activeRigList.Contains(std::string(rigId))) return;
  activeRigList.Add(std::string(rigId));
  activeRigListDirty = true;
}

void zvAvatarController::RemoveActiveRig(std::string_view rigId) {
  if (!rigId.empty() && activeRigList.Remove(std::string(rigId))) activeRigListDirty = true;
}

// Only adds what is missing. Rigs added at run time stay unless the list is cleared first, as
// `SetRigManager` does.
void zvAvatarController::ResetActiveRigList() {
  AddActiveRig(mainRig);
  for (const std::string& rigId : otherRigs) AddActiveRig(rigId);
}

void zvAvatarController::UpdateRigActiveStatus() {
  if (rigManager) rigManager->UpdateActiveRigList(activeRigList);
  activeRigListDirty = false;
}

}  // namespace game
