/*
 * Runs three packs worn on an avatar's back, each fed by the passes its wearer goes through. The
 * input pass turns held or pressed actions into stored wishes, and the physics pass turns those
 * into forces or tied balloons through the wearer's active controller. For the two thrusting
 * packs, the late pass rests the thrust budget and eases the engine sound. Fields carry the state
 * from pass to pass. Without a controller in charge no force is applied and no balloon is tied.
 */
#include "game/wraps/worn/wraps_packs.h"

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/camera/camera_component.h"
#include "game/camera/camera_manager.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/players/player.h"

namespace game {

ZV_DESCRIBE(zvWRAPSJetpack, "zvWRAPS") {
  ZV_FIELDS(thrusters, isThrusting, thrustActive, power, maxThruster, audioSource, thrustersActivatedTime, volumeTarget,
            controlTransform, multiplier, jumpPower);
  ZV_OPERATIONS(StartThrusters, StopThrusters);
}

ZV_DESCRIBE(zvWRAPSFlyPack, "zvWRAPS") {
  ZV_FIELDS(thrusters, wings, isThrusting, thrustActive, power, maxThruster, audioSource, thrustersActivatedTime,
            volumeTarget, glideTime, col, bodyStabilization, upResistance, desiredUp, flap, controlTransform,
            multiplier, rate, flyPower, packUp, packRight, thrusterActive, pitch, worldFwd);
  ZV_OPERATIONS(StartThrusters, StopThrusters);
}

ZV_DESCRIBE(zvWRAPSBalloonJetpack, "zvWRAPS") {
  ZV_FIELDS(inflate, removeBalloon, attachmentPrefabs, fixlocations, currentLocation, balloonFixingLimit,
            addedBalloons);
  ZV_OPERATIONS(RemoveAllAttachments, PlayInflateSound, PlayRemoveSound);
}

namespace {

/// The wearer's controller that is in charge now, if any.
Ref<zvAvatarController> ActiveController(const Ref<zvAvatar>& wearer) {
  const Ref<zvAvatarControllerManager> manager = wearer ? wearer->controllerManager() : nullptr;
  return manager ? manager->activeController : nullptr;
}

void SetEmitting(const List<Ref<ParticleSystem>>& systems, bool emitting) {
  for (const Ref<ParticleSystem>& system : systems) {
    if (system) system->emitting = emitting;
  }
}

/// A tenth of the way toward the target, in each frame.
constexpr float kVolumeEasing = 0.1f;

}  // namespace

// zvWRAPSJetpack

void zvWRAPSJetpack::InitAsset(const Ref<zvWRAPSAsset>& piece) {
  zvWRAPSAssetBehaviour::InitAsset(piece);
  StartPack();
}

void zvWRAPSJetpack::StartPack() {
  audioSource = Get<AudioSource>();
  thrustersActivatedTime = Clock::Now();
  SetEmitting(thrusters, false);
  if (!controlTransform) controlTransform = Owner();
}

void zvWRAPSJetpack::ProcessInput(const Ref<zvPlayer>& player) {
  // Power is spent here, once per input pass with Jump held, not per physics step. Releasing Jump
  // or losing the player sets zero, which makes ProcessPhysics return at once.
  jumpPower = player && player->Actions && player->Actions->Jump.IsHeld() ? UpdateImpulse() : 0;
}

float zvWRAPSJetpack::UpdateImpulse() {
  const float left = zvThrustBudget::Spend(*this, kSpendRate);
  // Half the power left gives 0.3 + 0.7 * 0.5 = 0.65, and a share of 0.05 still gives 0.335. Below
  // that the target falls straight to 0, so a nearly empty pack goes quiet instead of humming at
  // 0.3.
  volumeTarget = left < kSilentBelow ? 0 : 0.3f + 0.7f * std::clamp(left, 0.0f, 1.0f);
  return left;
}

void zvWRAPSJetpack::ProcessPhysics(const Ref<zvAvatar>& wearer) {
  if (jumpPower <= 0) return;
  const Ref<zvAvatarController> controller = ActiveController(wearer);
  if (!controller) return;
  // The controller's own transform for this style wins, then controlTransform, then the pack
  // itself.
  const Ref<SceneObject> along = controller->GetControlTransform(kStyle);
  const Vec3 direction = along ? along->Up() : (controlTransform ? controlTransform : Owner())->Up();
  controller->StartAddingForce(direction * (jumpPower * multiplier), kPushSeconds, true);
}

void zvWRAPSJetpack::ProcessLateUpdate(const Ref<zvAvatar>& /*wearer*/) {
  const bool stepped = _budget.Rest(*this);
  if (audioSource && audioSource->IsPlaying()) {
    // Eased per frame, not per second: from 1 toward 0 the volume runs 0.9, 0.81, 0.729 and drops
    // below 0.1 on the 22nd frame.
    audioSource->volume += (volumeTarget - audioSource->volume) * kVolumeEasing;
    // The source stops only once the thrusters are off. StartThrusters returns early while
    // isThrusting is set, so it would not restart a sound stopped during thrust.
    if (audioSource->volume < 0.1f && !isThrusting) {
      audioSource->volume = 0;
      audioSource->Stop();
    }
  }
  if (stepped) thrustActive = false;
}

void zvWRAPSJetpack::StartThrusters() {
  if (isThrusting) return;
  if (audioSource && !audioSource->IsPlaying()) {
    audioSource->volume = volumeTarget = 1;
    audioSource->Play();
  }
  SetEmitting(thrusters, true);
  isThrusting = true;
}

void zvWRAPSJetpack::StopThrusters() {
  if (!isThrusting) return;
  // The sound isn't cut here; ProcessLateUpdate fades it and then stops the source.
  volumeTarget = 0;
  SetEmitting(thrusters, false);
  isThrusting = false;
}

// zvWRAPSFlyPack

void zvWRAPSFlyPack::InitAsset(const Ref<zvWRAPSAsset>& piece) {
  zvWRAPSAssetBehaviour::InitAsset(piece);
  StartPack();
}

void zvWRAPSFlyPack::StartPack() {
  audioSource = GetInChildren<AudioSource>();
  thrustersActivatedTime = glideTime = Clock::Now();
  for (const Ref<ParticleSystem>& thruster : thrusters) {
    if (thruster) thruster->Pause();
  }
  if (!controlTransform) controlTransform = Owner();
}

Vec3 zvWRAPSFlyPack::GetVector() const { return -(controlTransform ? controlTransform : Owner())->Forward(); }

void zvWRAPSFlyPack::ProcessInput(const Ref<zvPlayer>& player) {
  if (!player || !player->Actions) return;
  if (const Ref<zvCameraComponent> view = zvCameraManager::GetAvailableCameraComponentToPlayer(player)) {
    const Ref<Camera> camera = view->GetLeadCamera();
    Vec3 flat = camera ? camera->Owner()->Forward() : kForward;
    flat.y = 0;
    // A camera looking straight up or down leaves nothing on the ground plane, and the zero vector
    // avoids normalizing a length of zero.
    const Vec3 h = Length(flat) > 0.00001f ? Normalized(flat) : kZero;
    const Vec2 stick = player->GetPlayerMoveInput();
    if (player->Actions->Strafe.IsHeld()) {
      // Strafing faces the camera's way whatever the stick does. With Strafe up and the stick
      // centred neither branch runs, so the last heading stays.
      worldFwd = h;
    } else if (Length(stick) > 0) {
      // Both angles are measured from forward, so they add up: stick fully right is 90 degrees, a
      // camera facing +X is another 90, and the heading is 180, opposite kForward. A half-pushed
      // stick gives a heading of length 0.5.
      const float angle = Degrees(std::atan2(stick.x, stick.y) + std::atan2(h.x, h.z));
      worldFwd = Length(stick) * (AngleAxis(angle, kUp) * kForward);
    }
  }
  pitch = player->GetPlayerMoveInput().y * kMostPitch;
  thrusterActive = player->Actions->Jump.IsHeld();
}

void zvWRAPSFlyPack::ProcessPhysics(const Ref<zvAvatar>& wearer) {
  flyPower = 0;
  if (thrusterActive) {
    if (const Ref<zvAvatarControllerManager> manager = wearer ? wearer->controllerManager() : nullptr) {
      // Going limp comes before ActiveController is asked below, so the thrust and the stabilizing
      // go to the controller in charge after this call.
      manager->ForceLimp();
    }
    flyPower = UpdateImpulse();
  }
  // Cleared in each step, so on every early return below the wings come to rest in ProcessUpdate.
  flap = false;
  if (!col) return;
  const Ref<zvAvatarController> controller = ActiveController(wearer);
  if (!controller) {
    glideTime = Clock::Now();
    return;
  }
  const Ref<RigidBody> body = controller->GetControlBody(kStyle);
  desiredUp = kUp;
  const Ref<SceneObject> frame = controlTransform ? controlTransform : Owner();
  Vec3 up = frame->DirectionToWorld(packUp);
  if (!body) return;

  // A kinematic body isn't moved by forces, so it is neither steadied nor braked, and its glide
  // time starts afresh once it is released.
  if (body->IsKinematic()) {
    glideTime = Clock::Now();
  } else {
    const Ref<SceneObject> facing = controller->GetControlTransform(kStyle);
    Quat turn;
    Vec3 first;
    Vec3 second;
    if (facing) {
      up = facing->DirectionToWorld(packUp);
      turn = AngleAxis(pitch, facing->DirectionToWorld(packRight));
      first = body->Owner()->Up();
      second = body->Owner()->Forward();
    } else {
      turn = AngleAxis(pitch, frame->DirectionToWorld(packRight));
      first = body->Owner()->Forward();
      second = -body->Owner()->Right();
    }
    desiredUp = turn * kUp;
    bodyStabilization.Stabilize(body, worldFwd, desiredUp, second, first, ForceMode::Acceleration, -1);

    // This is the cosine of the tilt while packUp has length 1: 1 when it points straight up, 0
    // when it lies level. Turned over, the pack neither brakes nor flaps.
    const float rising = Dot(up, kUp);
    if (rising > 0) {
      const float fall = body->Velocity().y;
      if (fall < 0) {
        // The brake fades over kGlideSeconds. Two seconds into a fall at 10 down, with rising and
        // upResistance at 1, brake is 1 - 2 / 5 = 0.6 and the force is 6 up; from five seconds on
        // it is 0 and the wings stop.
        const float brake = std::clamp(1 - (Clock::Now() - glideTime) / kGlideSeconds, 0.0f, 1.0f);
        body->AddForce({0, -fall * rising * upResistance * brake, 0});
        flap = brake > 0;
      } else {
        // Any step without a fall renews the clock, so the next fall starts with the full brake.
        glideTime = Clock::Now();
        flap = true;
      }
    }
  }
  if (flyPower > 0) controller->StartAddingForce(up * (flyPower * multiplier), kPushSeconds, true);
}

float zvWRAPSFlyPack::UpdateImpulse() { return zvThrustBudget::Spend(*this, rate); }

void zvWRAPSFlyPack::StartThrusters() {
  if (isThrusting) return;
  SetEmitting(thrusters, true);
  isThrusting = true;
}

void zvWRAPSFlyPack::StopThrusters() {
  if (!isThrusting) return;
  SetEmitting(thrusters, false);
  isThrusting = false;
}

void zvWRAPSFlyPack::ProcessUpdate(const Ref<zvAvatar>& /*wearer*/) {
  if (flap) {
    for (zvFlyWing& wing : wings) wing.UpdateWing(Clock::Now());
    if (audioSource && !audioSource->IsPlaying()) {
      audioSource->volume = 1;
      audioSource->Play();
    }
    volumeTarget = 1;
  } else {
    volumeTarget = 0;
    for (zvFlyWing& wing : wings) wing.Reset();
  }
}

void zvWRAPSFlyPack::ProcessLateUpdate(const Ref<zvAvatar>& /*wearer*/) {
  const bool stepped = _budget.Rest(*this);
  if (audioSource && audioSource->IsPlaying()) {
    audioSource->volume += (volumeTarget - audioSource->volume) * kVolumeEasing;
  }
  if (stepped) thrustActive = false;
}

// zvWRAPSBalloonJetpack

zvHeliumCannisterInput& zvWRAPSBalloonJetpack::input() {
  if (!_input) _input.emplace().Reset();
  return *_input;
}

void zvWRAPSBalloonJetpack::ProcessInput(const Ref<zvPlayer>& player) {
  if (!player || !player->Actions) return;
  // A press waits for the next physics step, which may come some frames later.
  input().holstered = true;
  // Flags rather than counts: two presses before one physics step tie or release a single balloon.
  if (player->Actions->Stand.WasPressed()) input().remove = true;
  if (player->Actions->Jump.WasPressed()) input().add = true;
}

void zvWRAPSBalloonJetpack::ProcessPhysics(const Ref<zvAvatar>& wearer) {
  // exchange clears the flag even when nothing can be removed or tied, so a failed press isn't
  // retried. Removal goes first: with both flags set, the oldest balloon leaves before the new one
  // comes.
  if (std::exchange(input().remove, false) && RemoveAttachment()) PlayRemoveSound();
  if (std::exchange(input().add, false) && AddAttachment(wearer)) PlayInflateSound();
}

void zvWRAPSBalloonJetpack::PacifyCollision() {
  input().Reset();
  RemoveAllAttachments();
}

std::optional<zvAttachmentTarget> zvWRAPSBalloonJetpack::GetAttachmentTarget(const Ref<zvAvatar>& wearer) {
  Ref<RigidBody> body;
  List<Ref<SceneObject>> fixings;
  if (input().holstered) {
    if (const Ref<zvAvatarController> controller = ActiveController(wearer)) {
      body = controller->GetControlBody(kStyle);
      fixings = controller->GetControlFixings(kStyle);
    }
  }
  if (!body) return std::nullopt;
  Ref<SceneObject> point;
  if (!fixings.IsEmpty()) {
    // The controller, and with it the number of fixings, may change between calls, so the index is
    // checked first. Here it names the next fixing: three of them are used as 0, 1, 2, 0.
    if (!fixings.HasIndex(currentLocation)) currentLocation = 0;
    point = fixings[currentLocation];
    currentLocation = (currentLocation + 1) % fixings.Count();
  } else if (!fixlocations.IsEmpty()) {
    // Here the index names the last place used, so it moves on before it is read: starting from 0
    // with three places, the order is 1, 2, 0.
    ++currentLocation;
    if (!fixlocations.HasIndex(currentLocation)) currentLocation = 0;
    point = fixlocations[currentLocation];
  }
  if (!point) point = Owner();
  return zvAttachmentTarget{.location = point, .rb = body};
}

bool zvWRAPSBalloonJetpack::AddAttachment(const Ref<zvAvatar>& wearer) {
  const std::optional<zvAttachmentTarget> target = GetAttachmentTarget(wearer);
  if (!target) return false;
  ++addedBalloons;
  // At the limit the oldest balloon makes room: 50 tied become 49, and the new one brings them
  // back to 50.
  if (attachments.Count() >= balloonFixingLimit && RemoveAttachment()) PlayRemoveSound();
  if (attachmentPrefabs.IsEmpty()) return false;
  const Ref<SceneObject> prefab = attachmentPrefabs[RandomRange(0, attachmentPrefabs.Count())];
  if (!prefab) return false;
  const Ref<SceneObject> made = Instantiate(prefab, target->location->Position(), target->location->Rotation());
  const Ref<zvAttachment> rope = made->GetInChildren<zvAttachment>();
  if (!rope) return false;
  rope->AttachToBody(*target);
  attachments.Add(rope);
  return true;
}

void zvWRAPSBalloonJetpack::CheckAttachments() {
  // A balloon may be destroyed or released without this pack's doing, and such entries must not
  // count as tied.
  attachments.RemoveWhere([](const Ref<zvAttachment>& rope) { return !rope || rope->released; });
}

bool zvWRAPSBalloonJetpack::RemoveAttachment() {
  CheckAttachments();
  if (attachments.IsEmpty()) return false;
  attachments.RemoveAt(0)->ReleaseAttachment();
  return true;
}

void zvWRAPSBalloonJetpack::RemoveAllAttachments() {
  CheckAttachments();
  const bool any = !attachments.IsEmpty();
  for (const Ref<zvAttachment>& rope : attachments) rope->ReleaseAttachment();
  attachments.Clear();
  if (any) PlayRemoveSound();
}

void zvWRAPSBalloonJetpack::PlayInflateSound() {
  if (inflate.IsEmpty()) return;
  const Ref<AudioClip> clip = inflate[RandomRange(0, inflate.Count())];
  if (clip) zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), clip, kInflateVolume, 1);
}

void zvWRAPSBalloonJetpack::PlayRemoveSound() {
  if (removeBalloon.IsEmpty()) return;
  const Ref<AudioClip> clip = removeBalloon[RandomRange(0, removeBalloon.Count())];
  constexpr float kLowestPitch = 0.85f;
  constexpr float kHighestPitch = 1.15f;
  if (clip) {
    zvMusicChannelManager::SoundPlayOneTimeSpace(Owner()->Position(), clip, kRemoveVolume,
                                                 RandomRange(kLowestPitch, kHighestPitch));
  }
}

}  // namespace game
