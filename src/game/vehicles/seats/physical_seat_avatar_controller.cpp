/*
 * Seats a rider inside a physics body that is driven through its torque and horn controllables.
 * ProcessInput passes the player on to both and keeps the stick's axes, from which ProcessUpdate
 * places a focus point ahead of the body for the rider to look at. Collisions are judged by
 * squared speed, and one that is hard enough goes through Crash to Release. Release either hands
 * over to the base seat or lets the rider out at the exit point with the body's velocity.
 */
#include "game/vehicles/seats/physical_seat_avatar_controller.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/avatar/controllers/avatar_collision_detection.h"
#include "game/avatar/entities/look_at_focus.h"
#include "game/core/objects/object.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/players/player.h"
#include "game/vehicles/seats/horn_avatar_controllable.h"
#include "game/vehicles/seats/torque_avatar_controllable.h"

namespace game {

ZV_DESCRIBE(zvPhysicalSeatAvatarController, "zvCharacter") {
  ZV_FIELDS(targetBody, avatarFocusTarget, horn, torque, steerInput, pitchInput, maxVolume, bailSounds);
}

namespace {

constexpr std::string_view kRiderCollider = "RiderCollider";
constexpr float kHardBlow = 225;  ///< Squared relative speed at which a body, creature or vehicle throws the rider off.

}  // namespace

void zvPhysicalSeatAvatarController::Init() {
  // A second call must not get past here: it would seed `_chance` afresh and restart its sequence.
  if (inited) return;
  Base::Init();
  // The label and the serial together make the seed, so seats that share a label can still draw
  // different sounds.
  _chance = Random(std::hash<std::string>{}(Owner()->Label()) ^ Serial());
  steerInput = pitchInput = 0;
}

void zvPhysicalSeatAvatarController::CollectControllables() {
  Base::CollectControllables();
  if (!horn) horn = Get<zvHornAvatarControllable>();
  if (!torque) torque = Get<zvTorqueAvatarControllable>();
}

void zvPhysicalSeatAvatarController::ProcessInput(const Ref<zvPlayer>& player) {
  Base::ProcessInput(player);
  // The base seat has already seen the null player. The stick values stay as they were, so the
  // focus point holds its place relative to the body.
  if (!player) return;
  // The seat calls them itself as well as through its input event.
  if (horn) horn->ProcessInput(player);
  if (torque) torque->ProcessInput(player);
  const Vec2 move = player->Actions->Move.Value();
  steerInput = move.x;
  pitchInput = move.y;
}

void zvPhysicalSeatAvatarController::ProcessPhysics(const Ref<zvAvatar>& avatar) {
  OnProcessPhysics(avatar);
  // The torque's step runs a second time: its push is given twice a step.
  if (torque) torque->ProcessPhysics(avatar);
}

void zvPhysicalSeatAvatarController::ProcessUpdate(const Ref<zvAvatar>& avatar) {
  constexpr float kPitch = -45;  // Degrees for a full stick.
  constexpr float kYaw = 50;
  constexpr float kAhead = 30;  // Metres.
  if (avatarFocusTarget && targetBody) {
    const SceneObject& body = *targetBody->Owner();
    // Pitch turns about the body's right axis first, then yaw about its up axis. With the stick at
    // (0.5, 1) that is -45 degrees of pitch and 25 of yaw, and the focus lands 30 metres along the
    // result.
    Vec3 direction = AngleAxis(pitchInput * kPitch, body.Right()) * body.Forward();
    direction = AngleAxis(steerInput * kYaw, body.Up()) * direction;
    avatarFocusTarget->SetPosition(targetBody->Position() + direction * kAhead);
  }
  Base::ProcessUpdate(avatar);
  if (torque) torque->ProcessUpdate(avatar);
}

void zvPhysicalSeatAvatarController::UpdateLookAtPositioningTarget() {
  if (!avatarFocusTarget) {
    Base::UpdateLookAtPositioningTarget();
    return;
  }
  // The focus point is stored before the look style is set, so that the MOVEMENT style finds this
  // frame's position.
  if (lookAtFocus()) lookAtFocus()->movementFocus = avatarFocusTarget->Position();
  SetLookAtFocus(zvLookFocusStyle::MOVEMENT, lookAtFocusMovementSettings(), headOnly());
}

void zvPhysicalSeatAvatarController::Release() {
  // Cleared even when the exit is refused below, so the focus point swings back to straight ahead
  // until input is read again.
  steerInput = pitchInput = 0;
  if (releaseToRagdoll || !exitVehiclePosition) {
    Base::Release();
    return;
  }
  // Refuses to let the rider out too soon after sitting down, or twice. A caller can't take it
  // that the rider has left once Release returns.
  if (placementTime->Seconds() < minimumExitInterval || released) return;
  LeaveAtExitPoint(targetBody ? targetBody->Velocity() : kZero);
}

void zvPhysicalSeatAvatarController::ForceLimp() {
  Base::ForceLimp();
  Release();
}

void zvPhysicalSeatAvatarController::OnCollisionEvent(const zvAvatarCollisionData& collision) {
  // Squared, which spares a square root: kHardBlow of 225 stands for 15 metres a second, and Crash
  // expects the squared value too.
  const float speed = Dot(collision.relativeVelocity, collision.relativeVelocity);
  switch (collision.collisionType) {
    case zvCollisionType::SURFACE:
      // No speed is asked for here. A touch of the rider's own collider on scenery is enough,
      // while scenery that meets another collider of the ride is ignored.
      if (collision.ownCollider && collision.ownCollider->Owner()->Name() == kRiderCollider) Crash(speed);
      return;
    case zvCollisionType::BODY:
      if (speed > kHardBlow) Crash(speed);
      return;
    case zvCollisionType::OBJECT:
      if (collision.obj && (collision.obj->IsCreature() || collision.obj->IsVehicle()) && speed > kHardBlow) {
        Crash(speed);
      }
      return;
  }
}

void zvPhysicalSeatAvatarController::Crash(float sqrMag) {
  // The squared speed at which a bail is at its loudest.
  constexpr float kLoudest = 200;
  if (!bailSounds.IsEmpty()) {
    const Ref<AudioClip> clip = bailSounds[_chance.Range(0, bailSounds.Count())];
    // Volume grows with the squared speed up to kLoudest: 10 m/s gives 100 / 200 = 0.5 of
    // maxVolume, or 0.4 at the default 0.8. Blows past kHardBlow are beyond that limit and play at
    // maxVolume, so quieter bails come from scenery.
    zvMusicChannelManager::SoundPlayOneTimeSpace(GetCorePosition(), clip, Clamp01(sqrMag / kLoudest) * maxVolume, 1);
  }
  Release();
}

}  // namespace game
