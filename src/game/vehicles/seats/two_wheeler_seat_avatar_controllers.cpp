/*
 * Seats riders on a bicycle, a moped and a segway, feeding the player's actions to the ride and
 * ending it on a crash or after too long under water. The bicycle and the moped share FillInput,
 * which sends its result straight to the vehicle; the segway stores its axes and passes them on in
 * the physics step. Collisions go through ClassifyKnock, and one that counts plays a bail sound
 * and calls Release. Release can leave the rider seated, so the late updates test `released`
 * before they skip the rest of the frame. Unsubscribe clears the input and stops the engine for
 * the next rider.
 */
#include "game/vehicles/seats/two_wheeler_seat_avatar_controllers.h"

#include "game/vehicles/seats/focus_ahead.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/avatar/controllers/avatar_collision_detection.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/entities/look_at_focus.h"
#include "game/body/pose/foot_steps.h"
#include "game/camera/avatar/avatar_camera_controller.h"
#include "game/camera/camera_component.h"
#include "game/camera/camera_manager.h"
#include "game/core/objects/object.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/environment/water/water_manager.h"
#include "game/players/player.h"
#include "game/vehicles/car/vehicle_visual_effects.h"
#include "game/vehicles/seats/car_seat_avatar_controllers.h"
#include "game/vehicles/seats/horn_avatar_controllable.h"
#include "game/vehicles/systems/ignition_tool.h"
#include "game/vehicles/twowheeler/bmx_vehicle.h"
#include "game/wraps/rigs/character_rig_manager.h"

namespace game {
namespace {

constexpr float kEngineRunOn = 3;  ///< Seconds that the engine runs on after the rider has gone.
constexpr float kTransitionSeconds = 0.75f;
constexpr float kCrashSquaredSpeed = 43.559998f;  ///< 6.6 m/s, squared.
constexpr float kSettledSeconds = 1;              ///< Before this the rider's collider only finds the saddle.
constexpr float kDrownSeconds = 1;
constexpr float kWaterProbeHeight = 0.2f;  ///< Metres above the seat's core.
constexpr float kFullBail = 200;           ///< Squared speed of a bail at full volume.
constexpr std::string_view kRiderCollider = "RiderCollider";
constexpr float kFlatAxis = 0.00001f;

// What a collision means for the rider. None is a contact that the ride goes on through.
enum class Knock { None, Rider, Body, Creature, Vehicle };

// Sorts a collision by what was hit and how hard. Bodies, creatures and vehicles count above the
// crash speed: 6 m/s squares to 36 and is ignored, 7 m/s squares to 49 and counts. Scenery counts
// at any speed, but only through the rider's collider and once the rider has settled.
Knock ClassifyKnock(const zvAvatarCollisionData& collision, const zvAvatarController& seat, float seatedSeconds,
                    bool exceptOwnAvatar) {
  const float q = Dot(collision.relativeVelocity, collision.relativeVelocity);
  switch (collision.collisionType) {
    case zvCollisionType::SURFACE:
      return collision.ownCollider && collision.ownCollider->Owner()->Name() == kRiderCollider &&
                     seatedSeconds > kSettledSeconds
                 ? Knock::Rider
                 : Knock::None;
    case zvCollisionType::BODY: return q > kCrashSquaredSpeed ? Knock::Body : Knock::None;
    case zvCollisionType::OBJECT: {
      if (!collision.obj) return Knock::None;
      if (collision.obj->IsCreature()) {
        // The rider is a creature too, found by looking upward from the controller manager.
        // Without this exception, contact with the rider's own body could end the ride. With no
        // manager `own` is null and matches nothing, as `collision.obj` is known to be set.
        const Ref<zvObject> own =
            seat.controllerManager ? zvObject::ScanUpwardForzvObject(seat.controllerManager->Owner()) : nullptr;
        if (exceptOwnAvatar && own == collision.obj) return Knock::None;
        return q > kCrashSquaredSpeed ? Knock::Creature : Knock::None;
      }
      if (collision.obj->IsVehicle()) return q > kCrashSquaredSpeed ? Knock::Vehicle : Knock::None;
      return Knock::None;
    }
  }
  return Knock::None;
}

// Reduces an axis to its vertical part or to its level part, at unit length. (3, 5, 4) becomes (0,
// 1, 0) when the vertical is kept and (0.6, 0, 0.8) when it isn't. A remainder of almost no length
// gives zero, so that nothing is divided by it.
Vec3 Flattened(Vec3 v, bool keepVertical) {
  if (keepVertical) {
    v.x = v.z = 0;
  } else {
    v.y = 0;
  }
  return Length(v) <= kFlatAxis ? kZero : Normalized(v);
}

void PlayBailSound(const List<Ref<AudioClip>>& sounds, const Vec3& at, float sqrMag, float maxVolume) {
  // Must come before the draw, which has no valid index to give for an empty list.
  if (sounds.IsEmpty()) return;
  const Ref<AudioClip>& clip = sounds[RandomRange(0, sounds.Count())];
  zvMusicChannelManager::SoundPlayOneTimeSpace(at, clip, BailVolume(sqrMag, maxVolume), 1);
}

/// Starts a watch as the point goes under, and answers whether it has been under for longer than `seconds`.
bool UnderWaterTooLong(const Vec3& point, bool& submerged, zvLazyStopWatch& watch, float seconds) {
  // The flag and the watch belong to the caller and carry over from frame to frame. The watch
  // restarts only on the frame the point goes under, and coming up clears the flag, so short dips
  // don't add up.
  const bool under = zvWaterManager::IsUnderWater(point);
  if (under && !submerged) {
    watch->Restart();
    submerged = true;
  } else if (!under) {
    submerged = false;
  }
  return submerged && watch->Seconds() > seconds;
}

}  // namespace

// Loudness follows the squared speed and levels off at kFullBail: 10 m/s gives 100 / 200, half of
// maxVolume, and from about 14.1 m/s on it is the full value.
float BailVolume(float sqrMag, float maxVolume) { return Clamp01(sqrMag / kFullBail) * maxVolume; }

// The result is the squared speed, in the form that BailVolume and the Crash methods take. Empty
// means that the contact doesn't end the ride.
std::optional<float> TwoWheelerCrashSpeed(const zvAvatarCollisionData& collision, const zvAvatarController& seat,
                                          float seatedSeconds) {
  if (ClassifyKnock(collision, seat, seatedSeconds, true) == Knock::None) return std::nullopt;
  return Dot(collision.relativeVelocity, collision.relativeVelocity);
}

ZV_DESCRIBE(zvBMXAvatarController, "zvIPACS") {
  ZV_FIELDS(bmx, horn, ignitionTool, restrictAxis, viewCamera, avatarFocusTarget, maxVolume, bailSounds, mimicsEnabled,
            mimics);
  ZV_OPERATIONS(AutoDetectMimics);
}

ZV_DESCRIBE(zvMopedAvatarController, "zvIPACS") { ZV_FIELDS(visuals); }

ZV_DESCRIBE(zvSegwayAvatarController, "zvIPACS") {
  ZV_FIELDS(ignitionTool, segway, avatarFocusTarget, maxVolume, bailSounds);
}

// The bicycle.

void zvBMXAvatarController::AutoDetectMimics() { mimics = GetAllInChildren<zvMimic>(Inactive::Include); }

Vec3 zvBMXAvatarController::GetLookDirection() {
  // Follows the bike's body axis when there is one, and otherwise looks where the base seat would.
  return bmx && bmx->bodyAxis ? bmx->bodyAxis->Forward() : Base::GetLookDirection();
}

void zvBMXAvatarController::Init() {
  physicsDelta = Clock::kStep;
  if (!horn) horn = Get<zvHornAvatarControllable>();
  Base::Init();
}

void zvBMXAvatarController::CollectControllables() {
  Base::CollectControllables();
  if (!ignitionTool) ignitionTool = GetInChildren<zvIgnitionTool>();
}

void zvBMXAvatarController::SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) {
  Base::SetRigManager(manager, useTransition);
  // The seated placement blends only when it is asked to; a rider always does.
  if (!enableTransition && rigManager) rigManager->StartRigTransition(mainRig, kTransitionSeconds);
  if (ignitionTool) ignitionTool->StartEngine();
  // A dive left over from the last ride must not count against the new rider.
  submerged = false;
  hasViewCamera = static_cast<bool>(viewCamera);
}

void zvBMXAvatarController::ProcessInput(const Ref<zvPlayer>& player) {
  if (!player) return;
  FillInput(player, /*readLockView=*/true);
  if (horn) horn->ProcessInput(player);
}

// Shared by the bicycle and the moped. The moped passes false for readLockView, which leaves
// `lockView` as it was.
void zvBMXAvatarController::FillInput(const Ref<zvPlayer>& player, bool readLockView) {
  // Hands the camera over once a ride: `cameraInUse` stays set until Unsubscribe, so later passes
  // don't claim the camera again.
  if (!cameraInUse && hasViewCamera) {
    SetSceneCameraController(player, viewCamera, nullptr);
    cameraInUse = true;
  }
  const zvPlayerActions& actions = *player->Actions;
  zvBMXInput& in = _input;
  const Vec2 look = actions.Look.Value();
  in.lookX = look.x;
  in.lookY = look.y;
  in.steer = actions.Steer.Value();
  in.pitch = actions.BMXPitch.Value();
  in.forward = actions.Accelerate.Value();
  // Negated here, so reverse is stored as the opposite of the action's value. The segway stores
  // its own reverse without the sign.
  in.reverse = -actions.Reverse.Value();
  in.frontbrake = actions.BMXFrontBrake.IsHeld();
  in.backbrake = actions.BMXBackBrake.IsHeld();
  // One action does two things: holding it ducks, and letting go hops in the pass that sees the
  // release.
  in.duck = actions.BMXHop.IsHeld();
  in.hop = actions.BMXHop.WasReleased();
  const Vec2 move = actions.Move.Value();
  in.torqueX = move.x;
  in.torqueY = move.y;
  if (readLockView) in.lockView = actions.Strafe.IsHeld();
  // Set but not cleared here, because the press is acted on later, in ProcessLateUpdate, and a
  // pass in between without a press must not lose it.
  if (actions.Collect.WasPressed()) in.dismount = true;
  if (!bmx) return;
  if (const auto camera = zvCameraManager::GetAvailableCameraComponentToPlayer(player)) {
    if (const Ref<SceneObject> view = camera->GetCameraTransform()) {
      // With restrictAxis the right axis is levelled and the up axis is made vertical, so a tilted
      // camera doesn't tilt the axes that the bike turns about.
      bmx->torqueYAxis = restrictAxis ? Flattened(view->Right(), false) : view->Right();
      bmx->torqueXAxis = restrictAxis ? Flattened(view->Up(), true) : view->Up();
      bmx->camForward = view->Forward();
      bmx->camRight = view->Right();
    }
  }
  // Comes after the camera axes are written, so the bike reads the stick together with the axes of
  // the same pass. If no view was found, it keeps the earlier axes.
  bmx->UpdateInput(in);
}

void zvBMXAvatarController::ProcessPhysics(const Ref<zvAvatar>& avatar) {
  physicsDelta = Clock::kStep;
  Base::ProcessPhysics(avatar);
}

void zvBMXAvatarController::PlaceFocusTarget(const Ref<SceneObject>& on, float lookX, float lookY) {
  constexpr float kLookPitch = -45;  // Degrees for a full look.
  // The look's y becomes degrees of pitch, so 0.5 gives -22.5. Steering and the look's x are
  // passed on as they are.
  if (avatarFocusTarget && on) PlaceFocusAhead(avatarFocusTarget, on, lookY * kLookPitch, _input.steer, lookX);
}

void zvBMXAvatarController::ProcessUpdate(const Ref<zvAvatar>& avatar) {
  if (bmx) PlaceFocusTarget(bmx->Owner(), _input.lookX, _input.lookY);
  Base::ProcessUpdate(avatar);
}

void zvBMXAvatarController::UpdateLookAtPositioningTarget() {
  // Both the target and the focus are needed; if either is missing, the base seat places the look.
  if (avatarFocusTarget && lookAtFocus()) {
    lookAtFocus()->movementFocus = avatarFocusTarget->Position();
    SetLookAtFocus(zvLookFocusStyle::MOVEMENT, lookAtFocusSettings(), headOnly());
    return;
  }
  Base::UpdateLookAtPositioningTarget();
}

void zvBMXAvatarController::ProcessIK() { Base::ProcessIK(); }

// Asks for release after more than a second under water and answers whether the rider really left.
// If not, the flag and the watch stand, so the next frame tries again at once.
bool zvBMXAvatarController::WatchUnderWater(std::string_view log) {
  if (!UnderWaterTooLong(GetCorePosition() + kUp * kWaterProbeHeight, submerged, submergeTime, kDrownSeconds)) {
    return false;
  }
  if (!log.empty()) LogError("{}", log);
  Release();
  return released;
}

void zvBMXAvatarController::ProcessLateUpdate(const Ref<zvAvatar>& avatar) {
  // The request isn't cleared on a refusal, so it is repeated each frame until the rider gets off.
  // Once released, the frame ends here, before the base could pose a rider who has gone.
  if (_input.dismount) {
    Release();
    if (released) return;
  }
  if (WatchUnderWater()) return;
  Base::ProcessLateUpdate(avatar);
}

void zvBMXAvatarController::Release() {
  // The test guards the division: physicsDelta has to be set, by Init or a physics step, before it
  // can be used. The velocity is stored ahead of the base call so that it is in place when the
  // release runs.
  if (bmx && physicsDelta > 0) targetRagdollVelocity = bmx->velocity() / physicsDelta;
  Base::Release();
}

void zvBMXAvatarController::Unsubscribe() {
  cameraInUse = false;
  _input.Reset();
  // The bike has been handed its input through UpdateInput, so clearing the seat's own copy isn't
  // enough to stop it acting on the last command.
  if (bmx) bmx->ClearInput();
  if (ignitionTool) ignitionTool->StopEngine(kEngineRunOn);
  Base::Unsubscribe();
}

void zvBMXAvatarController::ForceLimp() {
  Base::ForceLimp();
  Release();
}

void zvBMXAvatarController::OnCollisionEvent(const zvAvatarCollisionData& collision) {
  const float q = Dot(collision.relativeVelocity, collision.relativeVelocity);
  // Passing true leaves out the rider's own body. The time since placement gives the rider's
  // collider its second to settle on the saddle.
  switch (ClassifyKnock(collision, *this, placementTime->Seconds(), true)) {
    case Knock::None: return;
    case Knock::Rider: LogError("crash RIDER COLLIDER "); return Crash(q);
    case Knock::Body: LogError("crash body "); return Crash(q);
    case Knock::Creature: LogError("crash object "); return Crash(q);
    case Knock::Vehicle:
      Crash(q);
      LogError("crash vehicle ");
      return;
  }
}

void zvBMXAvatarController::PlayBail(float sqrMag) { PlayBailSound(bailSounds, GetCorePosition(), sqrMag, maxVolume); }

void zvBMXAvatarController::Crash(float sqrMag) {
  // Played first, so the sound comes from where the rider sat, before Release can move the rider.
  PlayBail(sqrMag);
  Release();
}

// The moped.

void zvMopedAvatarController::Init() {
  physicsDelta = Clock::kStep;
  // Calls the seated controller directly and so passes over the bicycle's Init. The horn is looked
  // up in CollectControllables instead.
  zvSeatedAvatarController::Init();
}

void zvMopedAvatarController::CollectControllables() {
  zvSeatedAvatarController::CollectControllables();
  if (!horn) horn = Get<zvHornAvatarControllable>();
  if (!visuals) visuals = Get<zvVehicleVisualEffects>();
  if (!ignitionTool) ignitionTool = GetInChildren<zvIgnitionTool>();
}

void zvMopedAvatarController::ProcessInput(const Ref<zvPlayer>& player) {
  if (!player) return;
  // Fills the input and updates the bike before the seated step below, which may end the ride.
  FillInput(player, /*readLockView=*/false);
  // GetOut and Menu end the ride too, and the horn hears the player through the input event.
  zvSeatedAvatarController::ProcessInput(player);
}

void zvMopedAvatarController::Unsubscribe() {
  // Done before the base lets the rider go, so the effects don't stay on an empty moped.
  if (visuals) visuals->ResetVisuals();
  Base::Unsubscribe();
}

// The segway.

Vec3 zvSegwayAvatarController::GetLookDirection() {
  // Prefers the segway's own heading, then the animator's position, then the base seat's answer.
  if (segway) return segway->Owner()->Forward();
  return animatorPosition ? animatorPosition->Forward() : Base::GetLookDirection();
}

void zvSegwayAvatarController::Init() {
  if (inited) return;
  physicsDelta = Clock::kStep;
  if (!segway) segway = GetInChildren<zvSegwaySystem>();
  Base::Init();
}

void zvSegwayAvatarController::CollectControllables() {
  Base::CollectControllables();
  if (!ignitionTool) ignitionTool = GetInChildren<zvIgnitionTool>();
}

void zvSegwayAvatarController::SetRigManager(const Ref<zvCharacterRigManager>& manager, bool useTransition) {
  Base::SetRigManager(manager, useTransition);
  if (!enableTransition && rigManager) rigManager->StartRigTransition(mainRig, kTransitionSeconds);
  if (ignitionTool) ignitionTool->StartEngine();
  submerged = false;
  // Starts out stable, because a fall that ended the last ride would otherwise still be on record
  // and throw off the new rider.
  stable = true;
}

void zvSegwayAvatarController::ProcessInput(const Ref<zvPlayer>& player) {
  Base::ProcessInput(player);
  if (!player) {
    // Zeroed because the physics step goes on using the stored input, and the last command would
    // otherwise keep driving the segway.
    _input.steer = _input.forward = _input.reverse = 0;
    return;
  }
  const zvPlayerActions& actions = *player->Actions;
  _input.steer = Clamp(actions.Move.Value().x, -1.0f, 1.0f);
  // Both triggers are held to 0..1 and reverse stays positive, with the direction told by the
  // field, not by a sign.
  _input.forward = Clamp01(actions.Accelerate.Value());
  _input.reverse = Clamp01(actions.Reverse.Value());
}

void zvSegwayAvatarController::ProcessPhysics(const Ref<zvAvatar>& avatar) {
  physicsDelta = Clock::kStep;
  Base::ProcessPhysics(avatar);
  // The segway's answer is kept for ProcessLateUpdate, which does the releasing, so the ride
  // doesn't end in the middle of a physics step.
  if (segway) stable = segway->ProcessPhysics(_input);
}

void zvSegwayAvatarController::ProcessUpdate(const Ref<zvAvatar>& avatar) {
  constexpr float kLookPitch = -45;
  if (avatarFocusTarget && segway) {
    PlaceFocusAhead(avatarFocusTarget, segway->Owner(), _input.lookY * kLookPitch, _input.steer, _input.lookX);
  }
  Base::ProcessUpdate(avatar);
}

void zvSegwayAvatarController::UpdateLookAtPositioningTarget() {
  if (avatarFocusTarget && lookAtFocus()) {
    lookAtFocus()->movementFocus = avatarFocusTarget->Position();
    SetLookAtFocus(zvLookFocusStyle::MOVEMENT, lookAtFocusSettings(), headOnly());
    return;
  }
  Base::UpdateLookAtPositioningTarget();
}

void zvSegwayAvatarController::ProcessIK() { Base::ProcessIK(); }

void zvSegwayAvatarController::ProcessLateUpdate(const Ref<zvAvatar>& avatar) {
  // A loss of balance in the first second is let pass, which gives the segway time to right itself
  // under its new rider. If it is still unstable after that, the rider is released.
  if (!stable && placementTime->Seconds() > kSettledSeconds) {
    Release();
    if (released) return;
  }
  if (UnderWaterTooLong(GetCorePosition() + kUp * kWaterProbeHeight, submerged, submergeTime, kDrownSeconds)) {
    LogError("RELEASE SEGWAY BECAUSE UNDERWATER ");
    Release();
    // A refused release falls through to the base step, so a rider who is still seated goes on
    // being updated.
    if (released) return;
  }
  Base::ProcessLateUpdate(avatar);
}

void zvSegwayAvatarController::Unsubscribe() {
  _input.Reset();
  // The engine sound is given three more seconds, so it doesn't break off as the rider leaves.
  if (ignitionTool) ignitionTool->StopEngine(kEngineRunOn);
  Base::Unsubscribe();
}

void zvSegwayAvatarController::OnCollisionEvent(const zvAvatarCollisionData& collision) {
  // The value is already squared, as Crash needs it for the volume. An empty result leaves the
  // ride alone.
  if (const auto q = TwoWheelerCrashSpeed(collision, *this, placementTime->Seconds())) Crash(*q);
}

void zvSegwayAvatarController::Crash(float sqrMag) {
  PlayBailSound(bailSounds, GetCorePosition(), sqrMag, maxVolume);
  Release();
}

}  // namespace game
