/*
 * Steers boats from the helm and poses their riders. ProcessInput stores steering and pedals, and
 * ProcessPhysics sends them to the ship controller and turns the visible wheel. The dinghy and the
 * jet ski then read the first rudder's position back and move the rider by it, so the pose follows
 * the boat and not the stick. A crash plays a bail sound by its squared speed and releases the
 * rider, for helm and passenger alike.
 */
#include "game/vehicles/seats/boat_seat_avatar_controllers.h"

#include "engine/animation/ground_fitter.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/ship_controller.h"
#include "game/avatar/entities/look_at_focus.h"
#include "game/body/pose/rig_ik_controller.h"
#include "game/camera/avatar/avatar_camera_controller.h"
#include "game/camera/camera_component.h"
#include "game/camera/camera_manager.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/players/player.h"
#include "game/vehicles/seats/focus_ahead.h"
#include "game/vehicles/systems/ignition_tool.h"

namespace game {
namespace {

constexpr float kEngineRunOn = 3;             ///< Seconds that the engine runs on after the helmsman has gone.
// Reached at a speed of about 14.1, the root of 200.
constexpr float kFullBailSquaredSpeed = 200;  ///< A crash this hard or harder bails at full volume.

/// One bail sound in a crash, from a stream of its own so that crashes change nothing else that chance decides.
Random& BailChance() {
  static Static<Random> chance{Random(0xBA11)};
  return *chance;
}

/// Disables the IK's ground fitting, which would pull a seated rider's feet to the floor under the boat.
void StopGrounding(const Ref<zvRigIKController>& ik) {
  if (ik && ik->hasGrounding()) ik->grounder()->SetEnabled(false);
}

}  // namespace

ZV_DESCRIBE(zvBoatAvatarController, "zvCharacter") {
  ZV_FIELDS(shipController, flipSteering, steeringWheel, steerAxis);
  ZV_FIELDS_IN(kAngles, maxSteer);
  ZV_FIELDS(steerDirection, boatBody, ignitionTool, viewCamera, avatarFocusTarget);
  ZV_FIELDS_IN(kShares, maxVolume);
  ZV_FIELDS(bailSounds, useSteerFact, steerfactor, hasReverse, vehicleType, vEnabled, lastEmptyCheck);
}
ZV_DESCRIBE(zvMotorboatAvatarController, "zvCharacter") {}
ZV_DESCRIBE(zvDingyAvatarController, "zvCharacter") { ZV_FIELDS(animatorLeft, animatorRight); }
ZV_DESCRIBE(zvJetskiAvatarController, "zvCharacter") {
  ZV_FIELDS(jetSkiLever, shoulders);
  ZV_FIELDS_IN(kAngles, lean, turn, forwardTilt);
  ZV_FIELDS_IN(kOffsets, buttBob, coreDisplace, buttShift);
  ZV_FIELDS(core);
  ZV_FIELDS_IN(kFactors, bobSpeed);
}
ZV_DESCRIBE(zvBoatPassengerAvatarController, "zvCharacter") {
  ZV_FIELDS_IN(kShares, maxVolume);
  ZV_FIELDS(bailSounds);
}

// Volume grows with the square of the speed: a squared speed of 50 gives 50 / 200 = a quarter of
// `maxVolume`, and half the full speed gives that same quarter. An empty list returns before a
// random number is drawn.
void PlayBailSound(const List<Ref<AudioClip>>& bailSounds, const Vec3& position, float squaredSpeed, float maxVolume) {
  if (bailSounds.IsEmpty()) return;
  const Ref<AudioClip>& clip = bailSounds[BailChance().Range(0, bailSounds.Count())];
  const float volume = Clamp01(squaredSpeed / kFullBailSquaredSpeed) * maxVolume;
  zvMusicChannelManager::SoundPlayOneTimeSpace(position, clip, volume, 1);
}

// The helm.

void zvBoatAvatarController::Init() {
  if (inited) return;
  Base::Init();
}

void zvBoatAvatarController::CollectControllables() {
  Base::CollectControllables();
  // Found here so that SetRigManager and Unsubscribe need no search of their own; a tool set
  // beforehand is kept.
  if (!ignitionTool) ignitionTool = GetInChildren<zvIgnitionTool>();
}

void zvBoatAvatarController::SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) {
  Base::SetRigManager(manager, useTransition);
  if (ignitionTool) ignitionTool->StartEngine();
  hasViewCamera = static_cast<bool>(viewCamera);
  shipReady = true;
}

void zvBoatAvatarController::ProcessInput(const Ref<zvPlayer>& player) {
  if (!player) return;
  updateKinematics = true;
  shipReady = true;
  if (!cameraInUse && hasViewCamera) {
    SetSceneCameraController(player, viewCamera, nullptr);
    cameraInUse = true;
  }
  const zvPlayerActions& actions = *player->Actions;
  _boatInput.steer = actions.Steer.Value();
  _boatInput.forward = actions.Accelerate.Value();
  // Stored as 0 to -1, so that ProcessPhysics can simply add it to the forward pedal.
  _boatInput.backward = -actions.Reverse.Value();
  // The seated step puts the camera into the look-at focus, asks for the way out and tells the controllables.
  Base::ProcessInput(player);
}

void zvBoatAvatarController::ProcessPhysics(const Ref<zvAvatar>& avatar) {
  // Without a ship controller the base class's physics step is skipped as well.
  if (!shipController) return;
  // `flipSteering` turns both the rudder and the wheel around, while `steerDirection` below turns
  // the wheel alone.
  const float steer = Clamp(flipSteering ? -_boatInput.steer : _boatInput.steer, -1.0f, 1.0f);
  shipController->SetSteering(steer);
  // Reverse alone is full astern, and both pedals together cancel.
  shipController->SetThrottle(Clamp(_boatInput.backward + Clamp01(_boatInput.forward), -1.0f, 1.0f));
  if (steeringWheel) {
    const float turned = (steerDirection < 0 ? -1.0f : 1.0f) * steer * maxSteer;
    // The angles are read first so that the two other axes keep their values. With a `maxSteer` of
    // 90, a positive `steerDirection` and half steering, `turned` is 45, which is written as -45
    // on x or z and as 45 on y.
    Vec3 angles = steeringWheel->LocalEuler();
    switch (steerAxis) {
      case zvBoatSteerAxis::X: angles.x = -turned; break;
      case zvBoatSteerAxis::Y: angles.y = turned; break;
      case zvBoatSteerAxis::Z: angles.z = -turned; break;
    }
    steeringWheel->SetLocalEuler(angles);
  }
  Base::ProcessPhysics(avatar);
}

void zvBoatAvatarController::UpdateLookAtPositioningTarget() {
  // Set before the base call, so that the base class works with this step's position.
  if (avatarFocusTarget && lookAtFocus()) lookAtFocus()->movementFocus = avatarFocusTarget->Position();
  Base::UpdateLookAtPositioningTarget();
}

void zvBoatAvatarController::Unsubscribe() {
  cameraInUse = false;
  Base::Unsubscribe();
  if (ignitionTool) ignitionTool->StopEngine(kEngineRunOn);
  _boatInput.Reset();
  if (shipController) {
    // ProcessPhysics has left the helmsman's last orders in the ship controller; these zeros take
    // them back.
    shipController->SetSteering(0);
    shipController->SetThrottle(0);
  }
}

void zvBoatAvatarController::Crash(float sqrMag) {
  // Played before the release, while the rider's position is still that of the seat.
  PlayBailSound(bailSounds, GetCorePosition(), sqrMag, maxVolume);
  // A helm never uses the exit point: every crash is limp.
  zvSeatedAvatarController::Release();
}

// Despite the name, the dinghy and the jet ski use this as a share from -1 to 1, not as 0 to 100.
// Without a rudder it is 0, which means straight ahead.
float zvBoatAvatarController::RudderPercent() const {
  if (!shipController || shipController->rudders.IsEmpty()) return 0;
  return shipController->rudders[0].AnglePercent;
}

// The dinghy.

void zvDingyAvatarController::ProcessIK() {
  if (iKController) {
    if (shipController && !shipController->rudders.IsEmpty() && animatorLeft && animatorRight &&
        seatedAnimatorPosition) {
      // Maps the rudder's -1 to 1 onto 0 to 1: -1 puts the seated pose at `animatorLeft`, 0 midway
      // and 1 at `animatorRight`. It moves before the base call so that the IK works from the new
      // place.
      const float t = (RudderPercent() + 1) / 2;
      seatedAnimatorPosition->SetPosition(Lerp(animatorLeft->Position(), animatorRight->Position(), t));
    }
    StopGrounding(iKController);
  }
  Base::ProcessIK();
}

// The jet ski.

void zvJetskiAvatarController::ActivateControls(const Ref<zvAvatar>& avatar) {
  Base::ActivateControls(avatar);
  // The rest position that each late update adds its offsets to; adding them to the current
  // position would let the core drift away.
  if (core) coreStart = core->LocalPosition();
}

void zvJetskiAvatarController::Unsubscribe() {
  // Puts the core back at rest, or the next ActivateControls would record a displaced position as
  // `coreStart`.
  if (core) core->SetLocalPosition(coreStart);
  Base::Unsubscribe();
}

void zvJetskiAvatarController::ProcessInput(const Ref<zvPlayer>& player) {
  constexpr float kLeverTravel = -40;  ///< Degrees that the lever turns with Reverse held.
  Base::ProcessInput(player);
  if (!player) return;
  const zvPlayerActions& actions = *player->Actions;
  if (jetSkiLever) {
    Vec3 angles = jetSkiLever->LocalEuler();
    // Accelerate wins over Reverse: with any of it the lever stands at 0, otherwise half Reverse
    // turns it 0.5 * -40 = -20 degrees.
    angles.x = actions.Accelerate.Value() > 0 ? 0 : actions.Reverse.Value() * kLeverTravel;
    jetSkiLever->SetLocalEuler(angles);
  }
  const Vec2 look = actions.Look.Value();
  boatInput().lookX = look.x;
  boatInput().lookY = look.y;
}

void zvJetskiAvatarController::ProcessUpdate(const Ref<zvAvatar>& avatar) {
  constexpr float kLookPitch = -45;  // Degrees for a full look: the other way from a car's.
  if (avatarFocusTarget && boatBody) {
    const zvBoatInput& in = boatInput();
    // The look values are those that ProcessInput stored last; a half look up or down gives 22.5
    // degrees of pitch against its sign.
    PlaceFocusAhead(avatarFocusTarget, boatBody->Owner(), in.lookY * kLookPitch, in.steer, in.lookX);
  }
  Base::ProcessUpdate(avatar);
}

void zvJetskiAvatarController::UpdateLookAtPositioningTarget() {
  // With a focus target the base class is passed over and the movement style is set in its place.
  if (!avatarFocusTarget) return Base::UpdateLookAtPositioningTarget();
  if (lookAtFocus()) lookAtFocus()->movementFocus = avatarFocusTarget->Position();
  SetLookAtFocus(zvLookFocusStyle::MOVEMENT, lookAtFocusMovementSettings(), headOnly());
}

float zvJetskiAvatarController::BobHeight(float speed) const {
  // The bob never dies out: its height grows from the share `kRestBob` of `buttBob` at rest to the
  // whole at `kFullBobSpeed` and beyond, and halfway there it is midway between the two.
  const float s = std::min(speed / kFullBobSpeed, 1.0f);
  return (s * (1 - kRestBob) + kRestBob) * buttBob * std::sin(sinH);
}

float zvJetskiAvatarController::BobRate(float speed) const {
  // In radians a second: twice `bobSpeed` at rest, three times at full speed. At a `bobSpeed` of 1
  // a full-speed bob takes about 2.1 seconds.
  return bobSpeed * (std::min(speed / kFullBobSpeed, 1.0f) + 2);
}

void zvJetskiAvatarController::ProcessLateUpdate(const Ref<zvAvatar>& avatar) {
  // Every frog has an IK controller; a rider without one skips the whole step, its way out too.
  if (!iKController) return;
  if (shipController && !shipController->rudders.IsEmpty()) {
    const float a = RudderPercent();
    // The forward tilt uses the size of the turn and the others its sign: at -0.5 the shoulders
    // tilt by half of `forwardTilt` but turn and lean by minus half.
    if (shoulders) shoulders->SetLocalEuler({std::abs(a) * forwardTilt, a * turn, a * lean});
    const float speed = shipController->Speed();
    // The phase is summed step by step, so a change of speed alters the pace without a jump in
    // height. It advances before BobHeight reads it.
    sinH += BobRate(speed) * Clock::Delta();
    if (core) {
      const float s = std::min(speed / kFullBobSpeed, 1.0f);
      // Three offsets from rest: `coreDisplace` grows with speed, the shift along the right
      // follows the rudder, and the bob moves up and down.
      core->SetLocalPosition(coreStart + coreDisplace * s + kRight * (a * buttShift) + kUp * BobHeight(speed));
    }
  }
  StopGrounding(iKController);
  Base::ProcessLateUpdate(avatar);
}

// The passenger.

void zvBoatPassengerAvatarController::Crash(float sqrMag) {
  PlayBailSound(bailSounds, GetCorePosition(), sqrMag, maxVolume);
  // Calls the passenger's own Release, where the helm goes straight to the seated base class's.
  Release();
}

}  // namespace game
