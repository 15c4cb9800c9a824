/*
 * Holds an avatar in a cannon until it is shot out as a projectile. The player and bot steps only
 * fill `_cannonInput`; the physics step reads it, turns the cannon and fires. Firing switches the
 * avatar to the projectile controller and launches that controller's body from the muzzle.
 * `occupied` keeps others out from the arrival of the rig until the shot, and `fired` limits a
 * stay to one shot.
 */
#include "game/vehicles/seats/cannon_avatar_controller.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/rigid_body.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/controller_ids.h"
#include "game/avatar/entities/look_at_focus.h"
#include "game/body/pose/rig_ik_controller.h"
#include "game/camera/avatar/avatar_camera_controller.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/players/player.h"
#include "game/vehicles/systems/cannon_mechanics.h"
#include "game/wraps/rigs/rig_ragdoll_mapper.h"

namespace game {

ZV_DESCRIBE(zvCannonAvatarController, "zvCharacter") {
  ZV_FIELDS_IN(kFactors, power);
  ZV_FIELDS(cannonSoundClip, cannonMechanics, projectilePosition);
  ZV_FIELDS_IN(kDurations, botWaitTime);
  ZV_FIELDS(cannonCamera);
  ZV_OPERATIONS(FireCannon);
}

// Once the wait since the last leaving is over, `_available` holds the answer and the timer is not
// read while it stays true. Occupancy and the cannon's readiness are still checked on each call,
// and a cannon without mechanics counts as ready.
bool zvCannonAvatarController::available() {
  if (occupied) return false;
  if (!_available) _available = leaveTime->Seconds() > minimumEntranceInterval;
  return _available && (!cannonMechanics || cannonMechanics->cannonReady);
}

bool zvCannonAvatarController::CanChangeFrom(const Ref<zvAvatarController>& /*from*/) {
  return !occupied && (!cannonMechanics || cannonMechanics->cannonReady);
}

void zvCannonAvatarController::Init() {
  if (inited) return;
  Base::Init();
  if (!cannonMechanics) cannonMechanics = Get<zvCannonMechanics>();
}

void zvCannonAvatarController::ActivateControls(const Ref<zvAvatar>& avatar) {
  constexpr float kBotWaitLeast = 2;  // Seconds.
  constexpr float kBotWaitMost = 8;
  Base::ActivateControls(avatar);
  if (cannonMechanics) cannonMechanics->CloseDoor();
  // Rearms the shot for this stay; left set, it would make `FireCannon` return at once.
  fired = false;
  if (avatar && avatar->IsBot()) botWaitTime = _chance.Range(kBotWaitLeast, kBotWaitMost);
}

void zvCannonAvatarController::SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) {
  occupied = true;
  // The seated placement starts the 0.75 s blend into the main rig.
  Base::SetRigManager(manager, useTransition);
  if (cannonMechanics) cannonMechanics->CloseDoor();
}

void zvCannonAvatarController::ProcessInput(const Ref<zvPlayer>& player) {
  if (!player) return;
  // `isViewing` limits the camera switch to once a stay, and `Unsubscribe` clears it for the next
  // one.
  if (!isViewing) {
    if (cannonCamera) SetSceneCameraController(player, cannonCamera, nullptr);
    isViewing = true;
  }
  updateKinematics = true;
  // An early press is dropped, not stored: Jump at 0.3 s gives false, and the player has to press
  // again after 0.5 s.
  _cannonInput.launch = placementTime->Seconds() > kLoadingSeconds && player->Actions->Jump.WasPressed();
  const Vec2 stick = player->GetPlayerMoveInput();
  _cannonInput.rotation = stick.x;
  _cannonInput.elevation = stick.y;
  // No seated input step: there is no way out but the muzzle.
}

void zvCannonAvatarController::ProcessBot(const Ref<zvBot>& bot) {
  Base::ProcessBot(bot);
  // Nothing here takes the request back, so it can reach later physics steps too; `fired` absorbs
  // the repeats.
  if (placementTime->Seconds() > botWaitTime) _cannonInput.launch = true;
}

void zvCannonAvatarController::ProcessPhysics(const Ref<zvAvatar>& /*avatar*/) {
  // Elevation changes sign on the way: a stick at 0.5 reaches the mechanics as -0.5.
  if (cannonMechanics) cannonMechanics->UpdateState(_cannonInput.rotation, -_cannonInput.elevation);
  if (_cannonInput.launch) FireCannon();
}

void zvCannonAvatarController::FireCannon() {
  constexpr float kVolume = 0.6f;
  // Tests and sets the flag in one step, so a repeated request ends here.
  if (std::exchange(fired, true)) return;
  if (cannonMechanics) cannonMechanics->OpenDoor();
  SolveIK();
  if (mapper) {
    AddActiveRig(mapper->requestRagdoll);
    mapper->Sync();
  }
  if (controllerManager) {
    zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), cannonSoundClip, kVolume, 1);
    // Keep what this controller was handed: the switch deactivates it.
    const Ref<zvAvatarControllerManager> manager = controllerManager;
    const Ref<zvRigIKController> ik = iKController;
    const Ref<zvBodyPosition> pose = targetPose;
    manager->SetActiveController(kCannonProjectileController);
    if (pose && ik) ik->ReleaseBodyPosition(pose);
    const Ref<zvAvatarController> next = manager->activeController;
    // If the switch did not take place, the active controller is still this one, and there is no
    // projectile body to launch.
    const Ref<RigidBody> body = next && next != this ? next->Get<RigidBody>() : nullptr;
    if (body && projectilePosition) {
      // The body is kinematic while it is moved to the muzzle and must be dynamic again before the
      // push, since forces do not move a kinematic body.
      body->SetKinematic(true);
      body->SetPosition(projectilePosition->Position());
      body->SetRotation(projectilePosition->Rotation());
      body->SetKinematic(false);
      // An impulse changes speed by its size over the mass: at a `power` of 1, a body of 100 kg
      // gains 2500 / 100 = 25 m/s.
      body->AddForce(body->Owner()->Up() * (power * kImpulse), ForceMode::Impulse);
    }
  }
  occupied = false;
}

void zvCannonAvatarController::ProcessLateUpdate(const Ref<zvAvatar>& avatar) {
  constexpr float kLookForward = -0.1f;
  constexpr float kLookBehind = -0.2f;
  // After the shot the seated step must not pose the avatar at the muzzle again.
  if (fired) return;
  // The loaded avatar is posed at the muzzle.
  if (projectilePosition) seatedAnimatorPosition = projectilePosition;
  if (const Ref<zvLookAtFocus> focus = lookAtFocus()) {
    focus->SetLookForwardDot(kLookForward);
    focus->SetLookBehindDot(kLookBehind);
  }
  Base::ProcessLateUpdate(avatar);
}

void zvCannonAvatarController::Unsubscribe() {
  Base::Unsubscribe();
  isViewing = false;
}

}  // namespace game
