/*
 * Each controlled physics step first probes the ground, then turns the input into wheel spin,
 * sound, an uprighting torque and a move of the body, and finally lets the riders go if it has
 * tipped too far. GroundCheck has to come before SendInput, which reads onGround to decide whether
 * currentRot follows the stick. Frame supplies carVolume, by which SendInput scales the motor
 * sound. Taking and leaving control switch the rider's collider and the sound.
 */
#include "game/vehicles/placement/segway_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "game/core/body_adjusters.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/frog/player/frog_placement.h"
#include "game/players/player.h"
#include "game/players/player_actions.h"
#include "game/vehicles/systems/blimp_camera.h"

namespace game {
namespace {

/// The step that the segway's figures were tuned at, in seconds: `speed` is metres in one such step. The figures
/// are scaled to the step that runs, so that it drives and turns as fast whatever the step.
constexpr float kTunedStep = 0.03f;
constexpr float kWheelTurn = 500;  ///< Degrees a second of each wheel for each unit of its drive.
constexpr float kTurnRate = 60;    ///< Degrees a second that `currentRot` follows the stick.
constexpr float kSoundRange = 90;  ///< Metres.

}  // namespace

ZV_DESCRIBE(zvSegwayController, "zvVehicleV2") {
  ZV_FIELDS(hostPlacement, playerNum, checkPassengers, body, groundLayers, flipSteering, blimpCamera, useCamera,
            currentRot, angleForce, com, riderCollider, forceCOM, leftWheel, rightWheel, carVolume, segwayAudio, speed,
            isExploded, onGround, groundHeight, hasGround, platformVelocity, stickyForce);
  ZV_OPERATIONS(GroundCheck, ReleasePeople);
}

void zvSegwayController::ApplyCenterOfMass() {
  if (forceCOM) forceCOM->SetCenterOfMass();
}

void zvSegwayController::Created() {
  if (riderCollider) riderCollider->SetActive(false);
  if (!forceCOM) forceCOM = Owner()->GetInChildren<zvForceCenterOfMass>();
  ApplyCenterOfMass();
  useCamera = static_cast<bool>(blimpCamera);
  checkPassengers = Owner()->GetAllInChildren<zvFrogPlacement>().Count() > 1;
}

void zvSegwayController::ActivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog,
                                               const Ref<zvFrogPlacement>& placement) {
  Base::ActivatePlayerControl(hostFrog, placement);
  if (riderCollider) riderCollider->SetActive(true);
  ApplyCenterOfMass();
  if (segwayAudio) segwayAudio->Play();
}

void zvSegwayController::DeactivatePlayerControl(const Ref<zvFrogPlayer>& hostFrog,
                                                 const Ref<zvFrogPlacement>& placement) {
  Base::DeactivatePlayerControl(hostFrog, placement);
  if (riderCollider) riderCollider->SetActive(false);
  ApplyCenterOfMass();
  if (segwayAudio) segwayAudio->Stop();
}

void zvSegwayController::Frame() {
  carVolume =
      isControlled && body ? zvMusicChannelManager::SoundCalculateSpaceVolume(body->Position(), kSoundRange) : 0;
}

void zvSegwayController::PhysicsStep() {
  if (!isControlled || !body) return;
  GroundCheck();
  ProcessInput(player);
}

void zvSegwayController::ProcessInput(const Ref<zvPlayer>& controls) { SendInput(controls); }

std::optional<RayHit> zvSegwayController::GetSpherecastHit() const {
  constexpr float kProbeRadius = 0.2f, kProbeRise = 0.3f, kProbeReach = 0.8f;
  return CastSphere(body->Position() + kUp * kProbeRise, kProbeRadius, kDown, kProbeReach, groundLayers,
                    QueryTriggers::Ignore, {.body = body});
}

void zvSegwayController::GroundCheck() {
  onGround = false;
  if (!body) return;
  const std::optional<RayHit> hit = GetSpherecastHit();
  hasGround = hit.has_value();
  // With groundHeight at 0.4, a hit at 0.6 m sets hasGround but not onGround; one at 0.3 m sets
  // both.
  if (hit && hit->distance < groundHeight) onGround = true;
}

void zvSegwayController::SendInput(const Ref<zvPlayer>& controls) {
  if (!controls || !controls->Actions || !body) return;
  const zvPlayerActions& actions = *controls->Actions;
  // Reverse counts half: alone it gives -0.5, and together with full Accelerate 1 - 0.5 = 0.5.
  const float drive = Clamp(actions.Accelerate.Value(), 0, 1) - 0.5f * Clamp(actions.Reverse.Value(), 0, 1);
  const float stick = actions.Move.Value().x;
  const float steer = Clamp(flipSteering ? -stick : stick, -1, 1);

  if (segwayAudio) {
    // Runs from 0.1 at rest to 1.1 at full drive and steer, so an idle motor is still heard, at
    // pitch 1.04.
    const float level = (std::abs(drive) + std::abs(steer)) * 0.5f + 0.1f;
    segwayAudio->volume = level * carVolume;
    segwayAudio->pitch = 1 + 0.4f * level;
  }

  const float step = Clock::Delta();
  const auto spin = [step](const Ref<SceneObject>& wheel, float share) {
    if (wheel) wheel->RotateAround(wheel->Position(), wheel->Right(), share * kWheelTurn * step);
  };
  // Steering in place turns the wheels against each other: drive 0 and steer 1 give 500 and -500
  // degrees a second.
  spin(leftWheel, 2 * drive + steer);
  spin(rightWheel, 2 * drive - steer);

  if (onGround) {
    currentRot += steer * kTurnRate * step;
    if (currentRot > 360) currentRot -= 360;
    // Zero becomes 360, so the range is above 0 and up to 360: 359.5 + 1.2 wraps to 0.7.
    if (currentRot <= 0) currentRot += 360;
    currentRot = Clamp(currentRot, 0, 360);
  }

  const SceneObject& frame = *body->Owner();
  const float tilt = Angle(frame.Forward(), kUp);
  // The cross product gives the axis back to upright and fades to zero there. The angle is the one
  // from the nose to world up, 90 when level: rolled 30 degrees with a level nose, the torque is 6
  // * 90 * 0.5 = 270.
  body->AddTorque(angleForce * tilt * Cross(frame.Up(), kUp));

  const Vec3 forward = frame.Forward();
  // Turning slows with drive: 150 at a standstill, 75 at full Accelerate.
  const float turnRate = 150 - 75 * std::abs(drive);  // degrees a second
  // At speed 0.1 and a step of 0.02 s, full drive on the level asks for 0.067 m, which Move turns
  // into 3.33 m/s.
  Move(body, drive * speed * (step / kTunedStep) * Vec3(forward.x, 0, forward.z),
       AngleAxis(steer * turnRate * step, kUp));

  // Up.y is the cosine of the lean, so the riders fall off beyond about 84 degrees.
  if (frame.Up().y < 0.1f) ReleasePeople();
}

void zvSegwayController::Move(const Ref<RigidBody>& target, const Vec3& deltaPosition, const Quat& deltaRotation) {
  if (!target) return;
  // A kinematic body isn't carried along by a velocity, so its object is placed directly.
  if (target->IsKinematic()) {
    SceneObject& object = *target->Owner();
    object.SetRotation(object.Rotation() * deltaRotation);
    object.SetPosition(object.Position() + deltaPosition);
    return;
  }
  target->SetRotation(target->Rotation() * deltaRotation);
  target->SetVelocity(deltaPosition / Clock::Delta());
}

bool zvSegwayController::ReleasePeople() {
  bool anyone = false;
  for (const Ref<zvFrogPlacement>& seat : Owner()->GetAllInChildren<zvFrogPlacement>()) {
    // Noted before the seat is released, so the answer tells whether anyone was on it beforehand.
    anyone = anyone || seat->occupied;
    seat->Release();
  }
  isControlled = false;
  return anyone;
}

}  // namespace game
