/*
 * Drives an avatar seated in a vehicle and the short exit phase that follows. The seat hands its
 * chassis and step length to ReleaseFromVehicle. The exit controller times itself from
 * SetRigManager, and movement input, a collision or the time limit calls its Release, which passes
 * the avatar to the ragdoll controller.
 */
#include "game/avatar/controllers/vehicle_seat_avatar_controller.h"

#include "engine/physics/rigid_body.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/body/pose/rig_ik_controller.h"
#include "game/camera/camera_component.h"
#include "game/camera/camera_manager.h"
#include "game/players/player.h"
#include "game/wraps/rigs/rig_ragdoll_mapper.h"

namespace game {

ZV_DESCRIBE(zvVehicleSeatAvatarController, "zvIPACS") { ZV_FIELDS(chassisBody); }

ZV_DESCRIBE(zvVehicleExitAvatarController, "zvIPACS") {
  ZV_FIELDS(capsuleExpander, maximumExitTime, minimumExitTime, deactivateCollisionOnStart, body);
}

// Faces where the vehicle faces; chassisBody must be set before this is called.
Vec3 zvVehicleSeatAvatarController::GetLookDirection() { return chassisBody->Owner()->Forward(); }

void zvVehicleSeatAvatarController::Init() {
  physicsDelta = Clock::kStep;
  Base::Init();
}

void zvVehicleSeatAvatarController::ProcessPhysics(const Ref<zvAvatar>& avatar) {
  physicsDelta = Clock::kStep;
  OnProcessPhysics(avatar);
}

void zvVehicleSeatAvatarController::Release() { ReleaseFromVehicle(chassisBody, physicsDelta); }

void zvVehicleExitAvatarController::Init() {
  Base::Init();
  physicsDelta = Clock::kStep;
}

void zvVehicleExitAvatarController::SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) {
  enableTransition = false;
  Base::SetRigManager(manager, useTransition);
  if (deactivateCollisionOnStart && !body) body = Get<RigidBody>();
  released = false;
  if (body) {
    body->SetDetectCollisions(true);
    body->SetKinematic(true);
  }
  // The capsule's growth and the exit limits are measured from here.
  _activeTime->Restart();
}

void zvVehicleExitAvatarController::ProcessInput(const Ref<zvPlayer>& player) {
  if (!player) return;
  const auto camera = zvCameraManager::GetAvailableCameraComponentToPlayer(player);
  if (camera && lookAtFocus()) lookAtFocus()->cameraFocus = camera->GetCameraTransform()->Position();
  if (LengthSquared(player->Actions->Move.Value()) > 0 && _activeTime->Seconds() > minimumExitTime) Release();
}

void zvVehicleExitAvatarController::OnCollisionEvent(const zvAvatarCollisionData& /*collision*/) {
  if (_activeTime->Seconds() > minimumExitTime) Release();
}

void zvVehicleExitAvatarController::ProcessPhysics(const Ref<zvAvatar>& avatar) {
  physicsDelta = Clock::kStep;
  // Share of the longest exit: 0.5 s of the default 2 s gives 0.25.
  capsuleExpander.Set(_activeTime->Seconds() / maximumExitTime);
  OnProcessPhysics(avatar);
}

void zvVehicleExitAvatarController::ProcessLateUpdate(const Ref<zvAvatar>& avatar) {
  Base::ProcessLateUpdate(avatar);
  if (_activeTime->Seconds() > maximumExitTime) Release();
}

void zvVehicleExitAvatarController::Release() {
  if (body && physicsDelta > 0) targetRagdollVelocity = body->Velocity() / physicsDelta;
  // Makes the check below use this controller's own minimum instead of an inherited interval.
  minimumExitInterval = minimumExitTime;
  // Input, a collision and the time limit can each ask in the same step; `released` lets the first
  // through and stops the rest until SetRigManager clears it.
  if (placementTime->Seconds() < minimumExitInterval || released) return;
  leaveTime->Restart();
  released = true;
  // The pose is solved before the mapper syncs, and the controller switch comes last, once this
  // one has unsubscribed.
  SolveIK();
  occupied = false;
  if (mapper) {
    AddActiveRig(mapper->requestRagdoll);
    mapper->Sync(/*immediate=*/false);
  }
  Unsubscribe();
  if (controllerManager) controllerManager->SetActiveController(kRagdollController);
}

}  // namespace game
