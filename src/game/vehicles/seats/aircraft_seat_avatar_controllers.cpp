/*
 * Turns a seated pilot's sticks into the input of a helicopter or an airship. ProcessInput fills
 * an input struct that the seat keeps, and PhysicsStep passes that struct to the aircraft, so the
 * last values stay in force until new ones come or Unsubscribe resets them. The helicopter's
 * throttle is the exception: Frame moves it toward a target that the pilot merely switches on.
 * Each seat hands over its view camera once a stay.
 */
#include "game/vehicles/seats/aircraft_seat_avatar_controllers.h"

#include "engine/physics/rigid_body.h"
#include "game/camera/avatar/avatar_camera_controller.h"
#include "game/players/player.h"
#include "game/vehicles/systems/airship_controller.h"
#include "game/vehicles/systems/helicopter_system.h"

namespace game {

ZV_DESCRIBE(zvHeliCopterPilotAvatarController, "zvCharacter") {
  ZV_FIELDS(heli, viewCamera, cameraInUse, hasViewCamera, avatarFocusTarget);
}
ZV_DESCRIBE(zvBlimpPilotAvatarController, "zvCharacter") {
  ZV_FIELDS(blimp, blimpDoors, viewCamera, cameraInUse, hasViewCamera, avatarFocusTarget);
  ZV_OPERATIONS(OpenDoors, ShutDoors);
}

namespace {

constexpr float kStickCollective = 0.8f;  ///< Share of the collective that a full push of the stick adds.
// With these rates the gap halves in about 23 seconds on the way up and about 7 on the way down.
constexpr float kSpinUpRate = 0.03f;      ///< Share of the throttle's gap closed a second, toward a target.
constexpr float kSpinDownRate = 0.1f;     ///< And without one.

/// Hands a seat's own camera over on the first input step of a stay.
template <class Seat>
void TakeViewCamera(Seat& seat, const Ref<zvPlayer>& player) {
  // `cameraInUse` is cleared in Unsubscribe, so the next stay hands the camera over again.
  if (seat.cameraInUse || !seat.hasViewCamera) return;
  seat.SetSceneCameraController(player, seat.viewCamera, nullptr);
  seat.cameraInUse = true;
}

}  // namespace

// The helicopter.

Vec3 zvHeliCopterPilotAvatarController::GetLookDirection() {
  const Ref<RigidBody> body = heli ? heli->GetBody() : nullptr;
  return body ? body->Owner()->Forward() : Base::GetLookDirection();
}

void zvHeliCopterPilotAvatarController::Init() {
  physicsDelta = Clock::kStep;
  Base::Init();
}

void zvHeliCopterPilotAvatarController::SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) {
  Base::SetRigManager(manager, useTransition);
  // Looked up here and not at each input step: a camera assigned later goes unnoticed until the
  // next call.
  hasViewCamera = static_cast<bool>(viewCamera);
}

void zvHeliCopterPilotAvatarController::ProcessInput(const Ref<zvPlayer>& player) {
  if (!player) return;
  TakeViewCamera(*this, player);
  const zvPlayerActions& actions = *player->Actions;
  const float v = actions.CopterThrottle.Value();
  // A latch: letting the control go, or pulling it negative, leaves the target at 1 until
  // Unsubscribe resets it.
  if (v > 0) _heliInput.throttleTarget = 1;
  const float m = Length(actions.Move.Value());
  // The stick's length adds to the push in the direction the throttle control already has, and
  // lifts when that control is at 0. A control of 0.5 with a half stick gives 0.5 + 0.8 * 0.5 =
  // 0.9; -0.3 with the same stick gives -0.7.
  _heliInput.collective = Clamp(v >= 0 ? v + kStickCollective * m : v - kStickCollective * m, -1.0f, 1.0f);
  _heliInput.roll = actions.CopterRoll.Value();
  _heliInput.pitch = actions.CopterPitch.Value();
  _heliInput.yaw = actions.CopterYaw.Value();
  Base::ProcessInput(player);
}

void zvHeliCopterPilotAvatarController::Frame() {
  const float rate = _heliInput.throttleTarget > 0 ? kSpinUpRate : kSpinDownRate;
  _heliInput.throttle += rate * (_heliInput.throttleTarget - _heliInput.throttle) * Clock::Delta();
}

void zvHeliCopterPilotAvatarController::PhysicsStep() {
  if (heli) heli->UpdatePhysics(_heliInput);
}

void zvHeliCopterPilotAvatarController::ProcessPhysics(const Ref<zvAvatar>& avatar) {
  physicsDelta = Clock::kStep;
  OnProcessPhysics(avatar);
}

// The reset comes before the update so that the helicopter gets level controls at once. The
// throttle survives the reset, and Frame then runs it down toward the target of 0.
void zvHeliCopterPilotAvatarController::Unsubscribe() {
  cameraInUse = false;
  _heliInput.Reset();
  if (heli) {
    heli->UpdatePhysics(_heliInput);
    heli->ResetVehicle();
  }
  Base::Unsubscribe();
}

void zvHeliCopterPilotAvatarController::Release() {
  // `physicsDelta` is the step length last noted by Init or ProcessPhysics.
  ReleaseFromVehicle(heli ? heli->GetBody() : nullptr, physicsDelta);
}

// The airship.

void zvBlimpPilotAvatarController::Init() {
  // Once `inited` is set, a further call neither zeroes the throttle nor touches the hull.
  if (!inited) {
    _blimpInput.throttle = 0;
    // A hull parked kinematic wakes at its first boarding.
    if (blimp && blimp->parentBody) blimp->parentBody->SetKinematic(false);
  }
  Base::Init();
}

void zvBlimpPilotAvatarController::SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) {
  Base::SetRigManager(manager, useTransition);
  hasViewCamera = static_cast<bool>(viewCamera);
  ShutDoors();
}

void zvBlimpPilotAvatarController::ProcessInput(const Ref<zvPlayer>& player) {
  if (!player) return;
  TakeViewCamera(*this, player);
  const zvPlayerActions& actions = *player->Actions;
  if (actions.CopterThrottle.Value() > 0) _blimpInput.throttleTarget = 1;
  _blimpInput.steer = actions.Steer.Value();
  // Taken straight from the pedal, with none of the helicopter's slow approach to a target.
  _blimpInput.throttle = actions.Accelerate.Value();
  _blimpInput.brake = actions.Reverse.Value();
  _blimpInput.ascend = actions.Ascend.Value();
  Base::ProcessInput(player);
}

void zvBlimpPilotAvatarController::PhysicsStep() {
  if (blimp) blimp->UpdatePhysics(_blimpInput);
}

// Unlike the helicopter's, this reset clears the throttle too, so the airship is sent all zeros
// before ResetVehicle. The doors are let go last, after the base class has ended the stay.
void zvBlimpPilotAvatarController::Unsubscribe() {
  cameraInUse = false;
  _blimpInput.Reset();
  if (blimp) {
    blimp->UpdatePhysics(_blimpInput);
    blimp->ResetVehicle();
  }
  Base::Unsubscribe();
  OpenDoors();
}

void zvBlimpPilotAvatarController::ShutDoors() {
  for (const Ref<zvBlimpDoor>& door : blimpDoors) {
    if (door) door->CloseDoor();
  }
}

void zvBlimpPilotAvatarController::OpenDoors() {
  for (const Ref<zvBlimpDoor>& door : blimpDoors) {
    if (door) door->ReleaseDoor();
  }
}

}  // namespace game
