/*
 * Turns a rider's actions into facing, driving, shooting and toggling. The controllables that act
 * here subscribe to their avatar controller's events in Initialize. For facing, driving and
 * shooting, the input step only records what the player wants, and a separate physics or update
 * step applies it, so the two share the stored look or input record. Those three also activate
 * themselves on the first input that finds them not yet controlled. The toggle does all its work
 * in the input step, from a hold timer and two flags.
 */
#include "game/vehicles/seats/vehicle_controllables.h"

#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/entities/avatar_entity.h"
#include "game/avatar/entities/ipacs_avatar_profile.h"
#include "game/camera/avatar/avatar_camera_controller.h"
#include "game/camera/avatar/avatar_camera_manager.h"
#include "game/camera/camera_component.h"
#include "game/camera/camera_manager.h"
#include "game/players/player.h"
#include "game/vehicles/systems/ground_vehicle.h"
#include "game/weapons/guns/gun_system.h"

namespace game {

ZV_DESCRIBE(zvFightDirectionAvatarControllable, "zvVehicle") { ZV_FIELDS(desiredLook); }
ZV_DESCRIBE(zvGroundVehicleAvatarControlable, "zvVehicle") { ZV_FIELDS(target); }
ZV_DESCRIBE(zvMountedGunAvatarControllable, "zvVehicle") {
  ZV_FIELDS(gun);
  ZV_OPERATIONS(ShootGun);
}
ZV_DESCRIBE(zvMoveBodyAvatarControllable, "zvVehicle") { ZV_FIELDS(body, torqueForce, moveForce, restrictY); }
ZV_DESCRIBE(zvToggleProcessControllable, "zvVehicle") {
  ZV_FIELDS(OnActivateProcess, OnEndProcess, OnToggleProcess, holdDelayStart);
  ZV_OPERATIONS(ToggleProcess, EndProcess, ActivateProcess);
}

// Height is dropped before normalizing, so a steep camera steers as strongly as a level one: (0,
// -0.8, 0.6) becomes (0, 0, 1), not a vector of length 0.6.
Vec3 LevelDirection(Vec3 v) {
  v.y = 0;
  return Normalized(v);
}

// Fight direction.

void zvFightDirectionAvatarControllable::Initialize() {
  Base::Initialize();
  avatarController->OnProcessInput.Add(this, &Self::ProcessInput);
  avatarController->OnProcessPhysics.Add(this, &Self::ProcessPhysics);
}

void zvFightDirectionAvatarControllable::ActivateControls(const Ref<zvAvatar>& avatar) {
  Base::ActivateControls(avatar);
  // Starting from the present facing keeps the object still until the player gives a direction.
  desiredLook = Owner()->Forward();
}

void zvFightDirectionAvatarControllable::ProcessInput(const Ref<zvPlayer>& player) {
  if (!player) return;
  if (!isControlled) ActivateControls(player->avatar);
  const Ref<zvCameraComponent> camera = zvCameraManager::GetAvailableCameraComponentToPlayer(player);
  if (!camera) return;
  const Ref<zvAvatarCameraManager> cameras = player->avatar ? player->avatar->cameraManager() : nullptr;
  const Ref<zvAvatarCameraController> active = cameras ? cameras->GetActiveCameraController() : nullptr;
  // The active camera controller's axes win over the camera object's own, which serve only when
  // the avatar has no manager or no active controller.
  const Vec3 forward = LevelDirection(active ? active->camForward() : camera->Owner()->Forward());
  const Vec3 right = LevelDirection(active ? active->camRight() : camera->Owner()->Right());
  // A stick near its centre keeps the last direction.
  constexpr float kDeadStick = 0.3f;
  // While Strafe is held the stick is not read, and the look is halfway between the camera's
  // forward and right.
  Vec3 wanted = forward + right;
  if (!player->Actions->Strafe.IsHeld()) {
    const Vec2 move = player->Actions->Move.Value();
    // The length is tested, not each axis: (0.2, 0.2) is about 0.28 long and changes nothing,
    // while (0.3, 0.3) is about 0.42 and turns the object.
    if (Length(move) <= kDeadStick) return;
    wanted = forward * move.y + right * move.x;
  }
  desiredLook = Normalized(wanted);
}

void zvFightDirectionAvatarControllable::ProcessPhysics(const Ref<zvAvatar>& /*avatar*/) {
  constexpr float kSameLook = 1e-10f;
  // The limit is on a squared length, so looks less than 0.00001 apart count as equal and the
  // rotation is not written again.
  if (LengthSquared(desiredLook - Owner()->Forward()) < kSameLook) return;
  Owner()->SetRotation(LookRotation(desiredLook, kUp));
}

// Ground vehicle.

zvGroundVehicleInput& zvGroundVehicleAvatarControlable::input() {
  // The record is made on first use, so callers may ask for it before any activation.
  if (!_input) _input.emplace().Reset();
  return *_input;
}

void zvGroundVehicleAvatarControlable::Initialize() {
  Base::Initialize();
  avatarController->OnProcessInput.Add(this, &Self::ProcessInput);
  avatarController->OnProcessPhysics.Add(this, &Self::ProcessPhysics);
}

void zvGroundVehicleAvatarControlable::ActivateControls(const Ref<zvAvatar>& avatar) {
  Base::ActivateControls(avatar);
  // Clears what an earlier ride left in the record, so that physics does not pass it on to the
  // vehicle.
  input().Reset();
}

void zvGroundVehicleAvatarControlable::DeactivateControls(const Ref<zvAvatar>& avatar) {
  Base::DeactivateControls(avatar);
  // The vehicle keeps the last values copied to it, so they are zeroed on the target itself;
  // otherwise it would still hold the rider's last steer and throttle. This needs target to be
  // set.
  target->steerInput = 0;
  target->throttleInput = 0;
}

void zvGroundVehicleAvatarControlable::ProcessInput(const Ref<zvPlayer>& player) {
  if (!player) return;
  if (!isControlled) ActivateControls(player->avatar);
  const Vec2 move = player->Actions->Move.Value();
  // The vehicle's steering sign is opposite to the stick's: a stick fully right, at 1, is stored
  // as -1.
  input().steer = -move.x;
  input().throttle = move.y;
  input().impulse = player->Actions->Jump.IsHeld();
}

void zvGroundVehicleAvatarControlable::ProcessPhysics(const Ref<zvAvatar>& /*avatar*/) {
  target->steerInput = input().steer;
  target->throttleInput = input().throttle;
}

// Mounted gun.

zvGunInput& zvMountedGunAvatarControllable::input() {
  if (!_input) _input.emplace().Reset();
  return *_input;
}

void zvMountedGunAvatarControllable::Initialize() {
  Base::Initialize();
  avatarController->OnProcessInput.Add(this, &Self::ProcessInput);
  avatarController->OnProcessUpdate.Add(this, &Self::ProcessUpdate);
  gun->Init();
}

void zvMountedGunAvatarControllable::ActivateControls(const Ref<zvAvatar>& avatar) {
  Base::ActivateControls(avatar);
  const Ref<zvAvatarEntity> entity = avatar ? avatar->avatarEntity() : nullptr;
  // The id is written before the body is refreshed, so the refresh runs with the new rider in
  // place. An avatar without an entity or a profile gives an empty id.
  gun->currentAvatarProfileId = entity && entity->profile ? entity->profile->avatarid : "";
  gun->ResfreshBody();
}

void zvMountedGunAvatarControllable::DeactivateControls(const Ref<zvAvatar>& avatar) {
  Base::DeactivateControls(avatar);
  // ProcessUpdate looks only at the record, not at isControlled, so a trigger still held on
  // leaving would go on firing if this were not cleared.
  input().Reset();
  gun->currentAvatarProfileId.clear();
  gun->ResfreshBody();
}

void zvMountedGunAvatarControllable::ProcessInput(const Ref<zvPlayer>& player) {
  if (!player) return;
  if (!isControlled) ActivateControls(player->avatar);
  // Activation may not have taken hold, and then no trigger state is recorded.
  if (!isControlled) return;
  input().shoot = player->Actions->MountedGunShoot.IsHeld();
  input().shootWasPressed = player->Actions->MountedGunShoot.WasPressed();
}

void zvMountedGunAvatarControllable::ProcessUpdate(const Ref<zvAvatar>& /*avatar*/) {
  // Asks for a shot on each update while the trigger is held, not once per press.
  if (input().shoot) ShootGun();
}

// The gun keeps its own rate of fire and magazine.
void zvMountedGunAvatarControllable::ShootGun() { gun->Shoot(); }

// Move body.

zvMoveBodyInput& zvMoveBodyAvatarControllable::input() {
  if (!_input) _input.emplace().Reset();
  return *_input;
}

// Toggle process.

void zvToggleProcessControllable::Initialize() {
  Base::Initialize();
  avatarController->OnProcessInput.Add(this, &Self::ProcessInput);
}

void zvToggleProcessControllable::ActivateControls(const Ref<zvAvatar>& avatar) {
  Base::ActivateControls(avatar);
  _holdTime->Restart();
  // With isHeld false, a button that is already down counts as a fresh press at the next input,
  // and its time starts from there.
  isHeld = false;
  validHold = true;
}

void zvToggleProcessControllable::ProcessInput(const Ref<zvPlayer>& player) {
  if (!player) return;
  const bool held = player->Actions->Attack.IsHeld();
  if (held) {
    if (!isHeld) {
      _holdTime->Restart();
      isHeld = true;
    }
    // With a delay of 1, letting go after 0.9 seconds does nothing. Holding for 3 seconds toggles
    // once, just after the first second, because validHold then stays false until release.
    if (_holdTime->Seconds() > holdDelayStart && validHold) {
      ToggleProcess();
      validHold = false;
    }
  } else if (isHeld) {
    isHeld = false;
    // Release is what arms the next toggle.
    validHold = true;
  }
}

// Raises only the toggle event; the activate and end events have their own methods and are not
// raised from here.
void zvToggleProcessControllable::ToggleProcess() {
  LogInfo("TOGGLE PROCESS ");
  if (OnToggleProcess.HasSubscribers()) OnToggleProcess();
}

void zvToggleProcessControllable::EndProcess() {
  if (OnEndProcess.HasSubscribers()) OnEndProcess();
}

void zvToggleProcessControllable::ActivateProcess() {
  if (OnActivateProcess.HasSubscribers()) OnActivateProcess();
}

}  // namespace game
